// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/FuelStatistics.h"

#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/FormatPattern.h"

namespace odova {

namespace {

// Sums fuel and cost over the counted Fuel rows, then derives averages and rates from those sums
// and formats them for display. Each row also offers its price and efficiency as a possible high
// or low. Figures that would need a division by zero stay empty optionals, which the text
// functions turn into empty strings.
constexpr double kWeeksPerMonth = 4.333;

// Keeps the highest and lowest of the values offered.
void mark(std::optional<double>& high, std::optional<double>& low, double value)
{
    // An empty optional takes the first value whatever it is, so one single offer becomes both the
    // highest and the lowest.
    if (!high || value > *high)
        high = value;
    if (!low || value < *low)
        low = value;
}

void addRow(FuelFigures& figures, const CategoryTable& table, int row, EfficiencyRule rule)
{
    const double start = table.cell(fuelColumn::StartReading, row).toNumber();
    const double end = table.cell(fuelColumn::EndReading, row).toNumber();
    const double cost = table.cell(fuelColumn::Cost, row).toNumber();
    const double price = table.cell(fuelColumn::Price, row).toNumber();
    // A cost of 42 at a price of 3.5 gives 12 units of fuel. Without a positive price and cost the
    // fuel is 0, which also avoids dividing by zero.
    const double fuel = price > 0 && cost > 0 ? cost / price : 0;
    // An end reading that is missing or not above the start gives 0, so the row offers no
    // efficiency but its price still counts.
    const double distance = (end > 0 || start > 0) && end > start ? end - start : 0;
    figures.fuel += fuel;
    figures.cost += cost;
    // The cost has already been added, so a row without a price still raises the total cost while
    // leaving the highs and lows alone.
    if (fuel == 0)
        return;
    mark(figures.highPrice, figures.lowPrice, price);
    if (distance > 0)
        mark(figures.highEfficiency, figures.lowEfficiency, efficiency(rule, fuel, distance));
}

QString shown(const std::optional<double>& value, const char* pattern)
{
    return value ? formatPattern(*value, QLatin1String(pattern)) : QString();
}

// A figure above 0 in a short pattern, without leading blanks.
QString startText(const std::optional<double>& value, const char* pattern)
{
    return value && *value > 0 ? formatPattern(*value, QLatin1String(pattern)).trimmed() : QString();
}

} // namespace

FuelFigures ComputeFuelStatistics(const CategoryTable& fuelTable, const CountedEntries& rows,
                                  EfficiencyRule rule, double distance, double months)
{
    FuelFigures figures;
    figures.distance = distance;
    figures.count = int(rows.size());
    for (const CountedEntry& entry : rows)
        addRow(figures, fuelTable, entry.row, rule);
    // Overall efficiency uses the distance passed in for the whole range, not the sum of the rows'
    // own distances, and is not a mean of the rows' efficiencies.
    if (distance != 0 && figures.fuel != 0)
        figures.efficiency = efficiency(rule, figures.fuel, distance);
    if (figures.cost != 0 && figures.fuel != 0)
        figures.averagePrice = figures.cost / figures.fuel;
    if (distance != 0)
        figures.costPerDistance = figures.cost / distance;
    // For 100 units of fuel over 2.5 months this gives 40 a month, 480 a year and about 9.23 a
    // week.
    if (months > 0) {
        figures.perMonth = figures.fuel / months;
        figures.perYear = *figures.perMonth * 12;
        figures.perWeek = *figures.perMonth / kWeeksPerMonth;
    }
    return figures;
}

std::array<QString, 11> fuelTexts(const FuelFigures& figures)
{
    // The position in this list decides which label gets the text, so the order must not change.
    return {formatPattern(figures.fuel, QStringLiteral("######0.00")),
            shown(figures.perYear, "######0.00"),
            shown(figures.perMonth, "######0.00"),
            shown(figures.perWeek, "######0.00"),
            shown(figures.efficiency, "######0.0"),
            shown(figures.averagePrice, "######0.000"),
            shown(figures.costPerDistance, "######0.000"),
            shown(figures.highEfficiency, "######0.0"),
            shown(figures.lowEfficiency, "######0.0"),
            shown(figures.highPrice, "######0.000"),
            shown(figures.lowPrice, "######0.000")};
}

std::array<QString, 3> calculatorStart(const FuelFigures& figures)
{
    return {startText(figures.averagePrice, "###0.000"), startText(figures.efficiency, "###0.0"),
            startText(figures.distance, "###0.0")};
}

} // namespace odova
