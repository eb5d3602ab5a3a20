// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

class ColumnTitles;
class Settings;

// How fuel efficiency is figured from a fuel quantity and a distance (or an
// hour count).
enum class EfficiencyRule {
    FuelPerHour,         // engine hours: fuel / hours
    LitresPer100Km,      // fuel / distance x 100
    DistancePerFuelUnit, // miles per gallon, kilometres per litre
};

// The efficiency by the rule; the caller makes sure both are above 0.
double efficiency(EfficiencyRule rule, double fuel, double distance);

// The words and formats of the vehicle's units, chosen once per run.
struct StatisticsUnits {
    QString startWord;     // "starting mile", "starting Km", "starting hour"
    QString endWord;       // "ending mile", ...
    QString readingFormat; // "######0.0", or "######0.00" for hours
    QString unitName;      // "Mile", "Km", "Hour"
    QString distanceName;  // "Miles", "Km", "Hours"
    QString fuelUnit;      // "Gal", "Lit"
    QString priceTitle;    // "$/Gal", "$/L"
    QString currency;      // one character
    bool hours = false;
    bool metric = false;
    EfficiencyRule rule = EfficiencyRule::DistancePerFuelUnit;
};

StatisticsUnits statisticsUnits(const Settings& settings, const ColumnTitles& titles);

} // namespace odova
