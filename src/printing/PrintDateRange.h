// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <functional>

class QRadioButton;

namespace odova {

struct AppState;
class DateBox;

// "Dates to Include in Printing": all rows, or the rows from one date to
// another (settings entries 90 to 92). Set and Clear apply the choice at
// once and tell the print setup window the new range caption.
//
// Controls by object name: the options "DROB0" ("All") and "DROB1"
// ("From"), the boxes "DateFrom" and "DateTo", "SetButton", "ClearButton",
// "CloseButton".
class PrintDateRange : public QDialog {
    Q_OBJECT
public:
    using ShowRange = std::function<void(const QString& caption)>;

    PrintDateRange(AppState& state, ShowRange showRange, QWidget* parent = nullptr);

public slots:
    void setClicked();
    void clearClicked();

private:
    void buildWidgets();
    void load();
    void place();
    void applyRange();

    AppState& m_state;
    ShowRange m_showRange;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_from = nullptr;
    DateBox* m_dateFrom = nullptr;
    DateBox* m_dateTo = nullptr;
};

} // namespace odova
