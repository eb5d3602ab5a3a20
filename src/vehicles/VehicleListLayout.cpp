// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/VehicleListLayout.h"

#include "core/Numbers.h"
#include "core/SettingsTable.h"

#include <cmath>

namespace odova {

namespace {

constexpr int kGap = 1;
// Must equal the size of VehicleListLayout::buttons, which the loop fills by index and whose last
// entry places the alert light.
constexpr int kButtons = 4;

} // namespace

VehicleListLayout layoutVehicleList(int innerWidth, int innerHeight, int rowHeight, int labelWidth)
{
    VehicleListLayout layout;
    // Three gaps between the buttons and one at each side.
    const int buttonWidth = (innerWidth - (kButtons + 1) * kGap) / kButtons;
    const int buttonTop = innerHeight - kGap - rowHeight;
    for (int i = 0; i < kButtons; ++i) {
        const int left = kGap + i * (buttonWidth + kGap);
        // The last button runs to the right edge and takes up the division's remainder. With an
        // inner width of 446 the others are 110 wide, and the last starts at 334 and is 112 wide.
        const int width = i == kButtons - 1 ? innerWidth - left : buttonWidth;
        layout.buttons.at(std::size_t(i)) = QRect(left, buttonTop, width, rowHeight);
    }
    const QRect& last = layout.buttons.back();
    layout.label = QRect(kGap, kGap, labelWidth, rowHeight);
    layout.alertLight = QRect(last.left(), kGap, last.width(), rowHeight);
    // QRect::right() is the last pixel inside, hence the + 1. A label 60 wide ends at pixel 60, so
    // the panel starts at 62.
    const int panelLeft = layout.label.right() + 1 + kGap;
    layout.namePanel =
        QRect(panelLeft, kGap, std::max(0, layout.alertLight.left() - kGap - panelLeft), rowHeight);
    const int gridTop = layout.label.bottom() + 1 + kGap;
    layout.grid = QRect(0, gridTop, innerWidth, std::max(0, buttonTop - kGap - gridTop));
    return layout;
}

int vehicleListHeightTwips(const QString& storedHeight)
{
    // A height outside the range gives the default, not the nearer limit; a fraction is cut off.
    const double height = leadingNumber(storedHeight);
    return height >= 2300 && height <= 14000 ? int(height)
                                             : int(settingDefaultNumber(entry::VehicleListHeight));
}

} // namespace odova
