// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphCaptions.h"

#include "core/Categories.h"
#include "core/Settings.h"

namespace odova {

namespace {

// Words the captions of the graphs in the units of the current vehicle. graphCaption() reads the
// units from the settings at each call, so a changed setting shows in the next caption. Hours are
// tested before metric, and L/100Km counts only for a metric vehicle measured by distance.
QString efficiencyCaption(const GraphUnits& units)
{
    if (units.hours)
        return units.metric ? QStringLiteral("Liters per Hour") : QStringLiteral("Gallons per Hour");
    if (!units.metric)
        return QStringLiteral("MPG");
    return units.litresPer100Km ? QStringLiteral("L/100Km") : QStringLiteral("Km/L");
}

QString costPerDistanceCaption(const GraphUnits& units)
{
    if (units.hours)
        return QStringLiteral("Cost per Hour");
    return units.metric ? QStringLiteral("Cost per Km (estimated)")
                        : QStringLiteral("Cost per Mile (estimated)");
}

QString distancePerYearCaption(const GraphUnits& units)
{
    if (units.hours)
        return QStringLiteral("Hours per Year");
    return units.metric ? QStringLiteral("Kilometers per Year") : QStringLiteral("Miles per Year");
}

} // namespace

GraphUnits graphUnits(const Settings& settings)
{
    // The type must be exactly "Hour", capital included; any other text, an empty one too, counts
    // as distance.
    return {settings.entry(entry::VehicleType) == QLatin1String("Hour"), settings.flag(entry::UnitSystem),
            settings.flag(entry::MetricEfficiency)};
}

QString graphCaption(const Settings& settings, int graph)
{
    const GraphUnits units = graphUnits(settings);
    switch (graph) {
    case 0:
        return efficiencyCaption(units);
    case 1:
        return costPerDistanceCaption(units);
    case 2:
        return units.metric ? QStringLiteral("Cost per Liter") : QStringLiteral("Cost per Gallon");
    case 3:
        return QStringLiteral("Total Expenses Pie");
    case 4:
        return distancePerYearCaption(units);
    case 5:
        return QStringLiteral("Costs per Year");
    default:
        // Graphs 6 to 13 stand for categories 1 to 8, so graph 9 gets the title of category 4.
        return categoryTitle(settings, graph - 5);
    }
}

} // namespace odova
