// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <array>

namespace odova {

struct StatisticsUnits;

// The captions that follow the vehicle's units.
struct RangeCaptions {
    QString startReading;  // "Start Mile:"
    QString endReading;    // "End Mile:"
    QString totalDistance; // "Total Miles:"
    QString perYear;       // "Avg. Miles Per Year:"
    QString perMonth;
    QString perWeek;
};
RangeCaptions rangeCaptions(const StatisticsUnits& units);

// The captions GasLabel1 to GasLabel16 of the fuel view (at 0 to 15).
std::array<QString, 16> fuelCaptions(const StatisticsUnits& units);

// The end of the summary's per-distance heading: "/Hr", "/Km" or "/Mi".
QString perDistanceHeading(const StatisticsUnits& units);

} // namespace odova
