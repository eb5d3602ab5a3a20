// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QRect>
#include <QString>
#include <array>

namespace odova {

// Where the vehicle list window's parts go, in pixels of its inner area: a
// top row with the current vehicle and the "Alerts" light, the grid, and the
// four buttons in one row along the bottom, one pixel apart.
struct VehicleListLayout {
    QRect label;
    QRect namePanel;
    QRect alertLight;
    QRect grid;
    std::array<QRect, 4> buttons;
};

VehicleListLayout layoutVehicleList(int innerWidth, int innerHeight, int rowHeight, int labelWidth);

// The window's fixed width and its height as entry 83 keeps it, in twips.
constexpr int kVehicleListWidthTwips = 6696;
int vehicleListHeightTwips(const QString& storedHeight);

} // namespace odova
