// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <optional>

namespace odova {
class Settings;
}

namespace odova::exchange {

// From the units a file counts in to the vehicle's (entries 20 and 81): an
// hours vehicle's readings, and a file's that names no unit, stay as they
// are. A converted reading or price is rounded to the decimals its column
// shows (a reading to tenths, a price to thousandths).
class UnitConversion {
public:
    UnitConversion(const SourceUnits& from, const Settings& settings);

    double reading(double value) const;
    std::optional<double> reading(std::optional<double> value) const
    {
        return value ? std::optional(reading(*value)) : std::nullopt;
    }
    // How many of the vehicle's fuel units one of the file's is.
    double volumeFactor() const;
    // A price per one of the file's fuel units, per one of the vehicle's.
    double pricePerUnit(double price) const;

private:
    SourceUnits m_from;
    DistanceUnit m_distance;
    VolumeUnit m_volume;
};

} // namespace odova::exchange
