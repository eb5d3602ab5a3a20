// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/UnitConversion.h"

#include "core/Categories.h"
#include "core/Settings.h"
#include "exchange/StoredColumns.h"

namespace odova::exchange {

namespace {

// Converts readings and fuel prices from a file's units to the vehicle's. The constructor settles
// the target units once, so a later change of the settings does not reach an existing object.
// Prices are converted through volumeFactor(), and results are rounded with the Fuel table's
// column formats only when a conversion took place.
constexpr double kKilometresPerMile = 1.609344;
// Every table shows its readings as the Fuel table its end readings.
constexpr int kEndReadingColumn = 3;
constexpr int kPriceColumn = 5;

double litresPer(VolumeUnit unit)
{
    switch (unit) {
    case VolumeUnit::UsGallon:
        return 3.785411784;
    case VolumeUnit::ImperialGallon:
        return 4.54609;
    default:
        return 1;
    }
}

} // namespace

UnitConversion::UnitConversion(const SourceUnits& from, const Settings& settings) : m_from(from)
{
    const bool hours = settings.entry(entry::VehicleType) == QLatin1String("Hour");
    const bool metric = settings.flag(entry::UnitSystem);
    // Hours win over the unit system for readings, while the volume below follows the unit system
    // even then.
    m_distance = hours ? DistanceUnit::Native : metric ? DistanceUnit::Kilometre : DistanceUnit::Mile;
    m_volume = metric ? VolumeUnit::Litre : VolumeUnit::UsGallon;
}

double UnitConversion::reading(double value) const
{
    // Returned as given, without rounding, so an unconverted reading keeps its decimals.
    if (m_from.distance == DistanceUnit::Native || m_distance == DistanceUnit::Native ||
        m_from.distance == m_distance)
        return value;
    // The units differ here, so the target alone tells the direction: 100 miles become 160.9344
    // and, rounded, 160.9 kilometres.
    const double converted =
        m_distance == DistanceUnit::Kilometre ? value * kKilometresPerMile : value / kKilometresPerMile;
    return roundedAsShown(converted, category::Fuel, kEndReadingColumn);
}

double UnitConversion::volumeFactor() const
{
    return m_from.volume == VolumeUnit::Native ? 1 : litresPer(m_from.volume) / litresPer(m_volume);
}

double UnitConversion::pricePerUnit(double price) const
{
    const double factor = volumeFactor();
    // A price is divided where a quantity would be multiplied: 1.50 per litre with a factor of 1 /
    // 3.785411784 gives 5.678 per US gallon. Equal units divide to exactly 1, so the comparison is
    // reliable.
    return factor == 1 ? price : roundedAsShown(price / factor, category::Fuel, kPriceColumn);
}

} // namespace odova::exchange
