// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace odova {

struct AppState;

// The "Print Setup" window every printout passes through: the printer, the
// printer font and, for a category printout, the printed date range, the
// column widths and the ruled lines. Print confirms the printout (with the
// printer font applied); Cancel, Escape or closing do not. Settings change
// at once, whatever the outcome.
//
// Controls by object name: "PrinterSUButton", "FontButton",
// "DateRangeButton", "CWButton", "HLinesCB", "VLinesCB", "PrintButton",
// "CancelButton".
class PrintSetup : public QDialog {
    Q_OBJECT
public:
    // Full for a category printout; reduced (printer and font) otherwise.
    enum class Form { Full, Reduced };

    PrintSetup(AppState& state, Form form, QWidget* parent = nullptr);

    bool printConfirmed() const { return m_confirmed; }
    // Shows the date range chosen ("All" when none).
    void showDateRange(const QString& caption);

public slots:
    void printerClicked();
    void fontClicked();
    void dateRangeClicked();
    void columnWidthsClicked();
    void horizontalLinesClicked(bool ticked);
    void verticalLinesClicked(bool ticked);
    void printClicked();
    void cancelClicked();

private:
    void buildWidgets();
    void load();
    void place();
    void enablePrinting(bool printer);
    void showPrinter();

    AppState& m_state;
    Form m_form;
    bool m_confirmed = false;
    QPushButton* m_printerButton = nullptr;
    QPushButton* m_fontButton = nullptr;
    QLabel* m_dateRangeLabel = nullptr;
    QPushButton* m_dateRangeButton = nullptr;
    QPushButton* m_columnWidthsButton = nullptr;
    QCheckBox* m_horizontalLines = nullptr;
    QCheckBox* m_verticalLines = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// The caption of the date range button: the range of entries 90 to 92 when
// it applies ("3/1/1995 - 3/31/1995"), else "All".
QString dateRangeCaption(const AppState& state, QDate today);

} // namespace odova
