// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/CountedEntries.h"
#include "statistics/StatisticsUnits.h"

#include <QString>
#include <array>
#include <optional>

namespace odova {

class CategoryTable;

// The fuel figures of a run; a figure without a value stays empty (no
// fill-up gave one, or it cannot be computed).
struct FuelFigures {
    double fuel = 0;     // total fuel
    double cost = 0;     // total fuel cost, also of rows without a price
    int count = 0;       // Fuel rows in the range
    double distance = 0; // of the range
    std::optional<double> highEfficiency;
    std::optional<double> lowEfficiency;
    std::optional<double> highPrice;
    std::optional<double> lowPrice;
    std::optional<double> efficiency; // overall
    std::optional<double> averagePrice;
    std::optional<double> costPerDistance;
    std::optional<double> perYear;
    std::optional<double> perMonth;
    std::optional<double> perWeek;
};

// The figures from the counted rows of the loaded Fuel table over the
// range's distance and months. A row's fuel is its cost over its price.
FuelFigures ComputeFuelStatistics(const CategoryTable& fuelTable, const CountedEntries& rows,
                                  EfficiencyRule rule, double distance, double months);

// The texts of the value labels GS1 to GS11 (at 0 to 10); empty where a
// figure has no value, except the total fuel, always shown.
std::array<QString, 11> fuelTexts(const FuelFigures& figures);

// The expense calculator's price, efficiency and distance boxes to start
// with: each figure when above 0, else empty.
std::array<QString, 3> calculatorStart(const FuelFigures& figures);

} // namespace odova
