// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QFrame;
class QToolButton;

namespace odova {

struct AppState;
class WidthBar;

// "Printed Column Width Adjustment": a white bar standing for the printed
// page width, divided among the current category's columns, each with its
// title and share in percent. The arrow pair under each divider moves it by
// 0.1 % of the page (left click, Space) or 1 % (right click). Every move is
// written to the printed widths at once.
//
// Controls by object name: "WhiteBar", "Percent1" to "Percent8" holding
// "Minus1"... and "Plus1"..., "DefaultButton", "InfoButton", "CloseButton".
class ColumnAdjust : public QDialog {
    Q_OBJECT
public:
    static constexpr int Dividers = 8;

    ColumnAdjust(AppState& state, QWidget* parent = nullptr);

    // The share of each column as the bar shows it ("10.0%").
    QStringList shownPercents() const;

public slots:
    void minusClicked(int divider, int step);
    void plusClicked(int divider, int step);
    void defaultClicked();
    void infoClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void place();
    void draw();
    void placePanels();
    QToolButton* makeArrow(int divider, bool left);

    AppState& m_state;
    int m_category;
    WidthBar* m_bar = nullptr;
    QWidget* m_panelRow = nullptr;
    std::array<QFrame*, Dividers> m_panels{};
};

// A share of the page in thousandths as the window shows it: "6.5%".
QString widthPercent(int thousandths);

} // namespace odova
