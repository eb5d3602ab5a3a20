// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ColumnTitles.h"

#include "core/OdovaError.h"
#include "core/Settings.h"

namespace odova {

// Slots count from 1 and the array from 0, so slot 50 is m_slots[49], and 0 or 51 throws. A column
// layout uses 0 for no title or format, so that value has to be tested for before asking here. The
// reference points into this object: a later setSlot of the same number changes what it shows.
const QString& ColumnTitles::slot(int number) const
{
    if (number < 1 || number > Count)
        throw OdovaError(OdovaError::OutOfRange);
    return m_slots[number - 1];
}

void ColumnTitles::setSlot(int number, const QString& text)
{
    if (number < 1 || number > Count)
        throw OdovaError(OdovaError::OutOfRange);
    m_slots[number - 1] = text;
}

// The size counts UTF-16 units, so an empty entry, "Kr" or a symbol stored as a surrogate pair
// gives the default.
QString currencySymbol(const Settings& settings)
{
    const QString& symbol = settings.entry(entry::CurrencySymbol);
    return symbol.size() == 1 ? symbol : settingDefault(entry::CurrencySymbol);
}

namespace {

struct UnitTitles {
    const char* start;    // slot 2
    const char* end;      // slot 4
    const char* distance; // slot 9
    const char* due;      // slot 14
    const char* unit;     // slot 21
};

constexpr UnitTitles kMiles{"Start Mi", "End Mi", "Miles", "Mi Due", "Mile"};
constexpr UnitTitles kKilometres{"Start Km", "End Km", "Km", "Km Due", "Km"};
constexpr UnitTitles kHours{"Start Hr", "End Hr", "Hours", "Hour Due", "Hour"};

void setUnitTitles(ColumnTitles& titles, const UnitTitles& units)
{
    titles.setSlot(2, QString::fromLatin1(units.start));
    titles.setSlot(4, QString::fromLatin1(units.end));
    titles.setSlot(9, QString::fromLatin1(units.distance));
    titles.setSlot(14, QString::fromLatin1(units.due));
    titles.setSlot(21, QString::fromLatin1(units.unit));
}

// The efficiency text comes apart from the litres flag because litres go with several of them,
// "L/Hr", "L/100Km" and "Km/L". With "$" and litres, slot 7 becomes "$/L" and slot 10 "Lit".
void setFuelTitles(ColumnTitles& titles, const QString& currency, bool litres, const char* efficiency)
{
    titles.setSlot(7, currency + (litres ? QStringLiteral("/L") : QStringLiteral("/Gal")));
    titles.setSlot(10, litres ? QStringLiteral("Lit") : QStringLiteral("Gal"));
    titles.setSlot(11, QString::fromLatin1(efficiency));
}

} // namespace

// Each unit branch fills the same eight slots (2, 4, 7, 9, 10, 11, 14 and 21), so a rebuild after
// a change of units leaves no title of the old ones. A new branch has to fill them all too.
void BuildColumnTitles(const Settings& settings, ColumnTitles& titles)
{
    const QString currency = currencySymbol(settings);
    titles.setSlot(1, QStringLiteral("Date"));
    titles.setSlot(6, QStringLiteral("Cost"));
    titles.setSlot(8, QStringLiteral("Notes"));
    titles.setSlot(12, QStringLiteral("Date Due"));
    titles.setSlot(15, QStringLiteral("Due About"));
    titles.setSlot(18, QStringLiteral("Description"));
    titles.setSlot(19, QStringLiteral("Mechanic"));
    titles.setSlot(20, QStringLiteral("Cost"));
    titles.setSlot(22, QStringLiteral("Service Performed"));

    const bool metric = settings.flag(entry::UnitSystem);
    // The vehicle type is tested before the unit system, which for hours picks only the fuel
    // units: a metric vehicle counted in hours gets "Hours" with "$/L" and "L/Hr", and the metric
    // efficiency entry is not read.
    if (settings.entry(entry::VehicleType) == QLatin1String("Hour")) {
        setUnitTitles(titles, kHours);
        setFuelTitles(titles, currency, metric, metric ? "L/Hr" : "GPH");
    } else if (metric) {
        setUnitTitles(titles, kKilometres);
        const bool per100 = settings.flag(entry::MetricEfficiency);
        setFuelTitles(titles, currency, true, per100 ? "L/100Km" : "Km/L");
    } else {
        setUnitTitles(titles, kMiles);
        setFuelTitles(titles, currency, false, "MPG");
    }

    // From here on the slots hold display formats, 41 to 43 with one to three decimals; 44 is
    // emptied in case it held a text.
    titles.setSlot(40, QStringLiteral("Short Date"));
    titles.setSlot(41, QStringLiteral("######0.0"));
    titles.setSlot(42, QStringLiteral("######0.00"));
    titles.setSlot(43, QStringLiteral("######0.000"));
    titles.setSlot(44, QString());
}

} // namespace odova
