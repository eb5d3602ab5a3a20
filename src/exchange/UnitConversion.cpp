#include "exchange/UnitConversion.h"

#include "core/Settings.h"

namespace odova::exchange {

namespace {

constexpr double kKilometresPerMile = 1.609344;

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
    const bool metric = settings.isOn(entry::UnitSystem);
    m_distance = hours ? DistanceUnit::Native : metric ? DistanceUnit::Kilometre : DistanceUnit::Mile;
    m_volume = metric ? VolumeUnit::Litre : VolumeUnit::UsGallon;
}

double UnitConversion::reading(double value) const
{
    if (m_from.distance == DistanceUnit::Native || m_distance == DistanceUnit::Native ||
        m_from.distance == m_distance)
        return value;
    return m_distance == DistanceUnit::Kilometre ? value * kKilometresPerMile : value / kKilometresPerMile;
}

double UnitConversion::volumeFactor() const
{
    return m_from.volume == VolumeUnit::Native ? 1 : litresPer(m_from.volume) / litresPer(m_volume);
}

} // namespace odova::exchange
