// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/StatisticsUnits.h"

#include "core/ColumnTitles.h"
#include "core/Settings.h"

namespace odova {

// Chooses the unit words, number format and efficiency rule for a vehicle, and computes an
// efficiency by such a rule. statisticsUnits picks the rule from the settings and keeps it in the
// struct; efficiency then applies it to a fuel quantity and a distance, neither of which may be 0,
// as each is the divisor under some rule.
double efficiency(EfficiencyRule rule, double fuel, double distance)
{
    switch (rule) {
    case EfficiencyRule::FuelPerHour:
        return fuel / distance;
    case EfficiencyRule::LitresPer100Km:
        // 40 litres over 500 km give 40 / 500 * 100 = 8.
        return fuel / distance * 100;
    case EfficiencyRule::DistancePerFuelUnit:
        break;
    }
    return distance / fuel;
}

StatisticsUnits statisticsUnits(const Settings& settings, const ColumnTitles& titles)
{
    StatisticsUnits units;
    units.hours = settings.entry(entry::VehicleType) == QLatin1String("Hour");
    units.metric = settings.flag(entry::UnitSystem);
    // An hours vehicle counts hours whatever the unit system.
    const QString word = units.hours    ? QStringLiteral("hour")
                         : units.metric ? QStringLiteral("Km")
                                        : QStringLiteral("mile");
    units.startWord = QStringLiteral("starting ") + word;
    units.endWord = QStringLiteral("ending ") + word;
    units.readingFormat = units.hours ? QStringLiteral("######0.00") : QStringLiteral("######0.0");
    units.unitName = titles.slot(21);
    units.distanceName = titles.slot(9);
    units.fuelUnit = titles.slot(10);
    units.priceTitle = titles.slot(7);
    units.currency = currencySymbol(settings);
    // Hours are tested first. A metric vehicle without the MetricEfficiency flag keeps the
    // struct's default, DistancePerFuelUnit.
    if (units.hours)
        units.rule = EfficiencyRule::FuelPerHour;
    else if (units.metric && settings.flag(entry::MetricEfficiency))
        units.rule = EfficiencyRule::LitresPer100Km;
    return units;
}

} // namespace odova
