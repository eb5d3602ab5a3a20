// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace odova {

struct AppState;

// "Print Fuel Notebook": prints a blank, ruled log sheet for writing fill-ups
// down by hand, on the chosen printer in the printer font, scaled to a share
// of the page (settings entry 76, 50 to 100 percent).
//
// Controls by object name: "PrinterSUButton", "FontButton", "ScaleBox",
// "PrintButton", "CancelButton".
class PrintLog : public QDialog {
    Q_OBJECT
public:
    PrintLog(AppState& state, QWidget* parent = nullptr);

public slots:
    void printerClicked();
    void fontClicked();
    void scaleChanged(const QString& text);
    void printClicked();

private:
    void buildWidgets();
    void load();
    void place();
    void showPrinter();
    QString notebookTitle() const;

    AppState& m_state;
    QPushButton* m_printerButton = nullptr;
    QPushButton* m_fontButton = nullptr;
    QLineEdit* m_scaleBox = nullptr;
    QPushButton* m_printButton = nullptr;
};

// Entry 76 as the scale box shows it: the number from 50 to 100, else "75".
QString shownScale(const QString& entry);

} // namespace odova
