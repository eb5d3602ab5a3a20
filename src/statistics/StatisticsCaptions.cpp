// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/StatisticsCaptions.h"

#include "statistics/StatisticsUnits.h"

namespace odova {

namespace {

// The efficiency caption: "MPG", "Km/L", "L/100Km" or fuel per hour.
QString efficiencyName(const StatisticsUnits& units)
{
    // The first two rules decide the caption alone, whatever units.metric says: a fuel unit of
    // "Gal" gives "Gal/Hr". Distance per fuel unit leaves the switch, and there metric chooses
    // between the last two names.
    switch (units.rule) {
    case EfficiencyRule::FuelPerHour:
        return units.fuelUnit + QStringLiteral("/Hr");
    case EfficiencyRule::LitresPer100Km:
        return QStringLiteral("L/100Km");
    case EfficiencyRule::DistancePerFuelUnit:
        break;
    }
    return units.metric ? QStringLiteral("Km/L") : QStringLiteral("MPG");
}

} // namespace

// The fields are filled by position, so the order here must match the struct. setCaptions cuts the
// words "Start " and "End " off the first two by their length.
RangeCaptions rangeCaptions(const StatisticsUnits& units)
{
    const QString average = QStringLiteral("Avg. ") + units.distanceName;
    return {QStringLiteral("Start ") + units.unitName + QLatin1Char(':'),
            QStringLiteral("End ") + units.unitName + QLatin1Char(':'),
            QStringLiteral("Total ") + units.distanceName + QLatin1Char(':'),
            average + QStringLiteral(" Per Year:"),
            average + QStringLiteral(" Per Month:"),
            average + QStringLiteral(" Per Week:")};
}

QString perDistanceHeading(const StatisticsUnits& units)
{
    // Hours are tested before metric, so a vehicle counted in hours gets "/Hr" in either system.
    // The total distance caption in fuelCaptions keeps the same order.
    if (units.hours)
        return QStringLiteral("/Hr");
    return units.metric ? QStringLiteral("/Km") : QStringLiteral("/Mi");
}

std::array<QString, 16> fuelCaptions(const StatisticsUnits& units)
{
    const QString& fuel = units.fuelUnit;
    const QString& sym = units.currency;
    const QString perDistance = sym + perDistanceHeading(units);
    const QString efficiency = efficiencyName(units);
    const QString totalDistance = units.hours    ? QStringLiteral("Total Hrs:")
                                  : units.metric ? QStringLiteral("Total Kms:")
                                                 : QStringLiteral("Total Miles:");
    // The position in this array is what ties a caption to its place in buildFuelPanel: 0 to 6 are
    // the overall rows, 7 and 9 the fillup rows, 8 and 10 their column heads, 11 to 13 the
    // calculator's boxes and 14 and 15 its results. With "Gal", "$" and miles, entry 0 is "Total
    // Gal. Used:", entry 9 "$/Gal:" and entry 14 "$/Mi". Moving an entry would label the wrong
    // figure.
    return {QStringLiteral("Total ") + fuel + QStringLiteral(". Used:"),
            QStringLiteral("Avg. ") + fuel + QStringLiteral("./Yr:"),
            QStringLiteral("Avg. ") + fuel + QStringLiteral("./Mo:"),
            QStringLiteral("Avg. ") + fuel + QStringLiteral("./Wk:"),
            QStringLiteral("Avg. ") + efficiency + QLatin1Char(':'),
            QStringLiteral("Avg. ") + units.priceTitle + QLatin1Char(':'),
            QStringLiteral("Avg. ") + perDistance + QLatin1Char(':'),
            efficiency + QLatin1Char(':'),
            QStringLiteral("High"),
            sym + QLatin1Char('/') + fuel + QLatin1Char(':'),
            QStringLiteral("Low"),
            sym + QLatin1Char('/') + fuel + QLatin1Char(':'),
            efficiency + QLatin1Char(':'),
            totalDistance,
            perDistance,
            QStringLiteral("Total ") + sym};
}

} // namespace odova
