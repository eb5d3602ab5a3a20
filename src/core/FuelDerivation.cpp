// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FuelDerivation.h"

#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/Numbers.h"
#include "core/Settings.h"

namespace odova {

namespace {

constexpr DerivedValue kEmpty{DerivedValue::Empty, 0};
constexpr DerivedValue kNoResult{DerivedValue::NoResult, 0};

DerivedValue valueOf(double value)
{
    return {DerivedValue::Value, value};
}

// The efficiency is worked out from the distance and quantity as their
// number texts give them (15 significant digits), the way the grid reads
// its own columns; no result reads 0.
double asShown(const DerivedValue& derived)
{
    return derived.state == DerivedValue::Value ? leadingNumber(plainNumber(derived.value)) : 0;
}

} // namespace

// The start reading counts as 0 when empty.
DerivedValue fuelDistance(const CategoryTable& table, int row)
{
    const double start = table.cell(fuelColumn::StartReading, row).toNumber();
    const double end = table.cell(fuelColumn::EndReading, row).toNumber();
    if (end <= 0 && start <= 0)
        return kEmpty;
    if (end <= start)
        return kNoResult;
    return valueOf(end - start);
}

// A negative cost is an adjustment, not a fill-up: no quantity.
DerivedValue fuelQuantity(const CategoryTable& table, int row)
{
    const double cost = table.cell(fuelColumn::Cost, row).toNumber();
    const double price = table.cell(fuelColumn::Price, row).toNumber();
    if (cost <= 0 && price <= 0)
        return kEmpty;
    if (cost <= 0 || price <= 0)
        return kNoResult;
    return valueOf(cost / price);
}

DerivedValue fuelEfficiency(const Settings& settings, const DerivedValue& distanceValue,
                            const DerivedValue& quantityValue)
{
    const double distance = asShown(distanceValue);
    const double quantity = asShown(quantityValue);
    if (distance == 0 && quantity == 0)
        return kEmpty;
    if (distance == 0 || quantity == 0)
        return kNoResult;
    if (settings.entry(entry::VehicleType) == QLatin1String("Hour"))
        return valueOf(quantity / distance);
    if (settings.flag(entry::UnitSystem) && settings.flag(entry::MetricEfficiency))
        return valueOf(quantity / distance * 100);
    return valueOf(distance / quantity);
}

FuelDerivation deriveFuelRow(const Settings& settings, const CategoryTable& table, int row)
{
    FuelDerivation derived;
    derived.distance = fuelDistance(table, row);
    derived.quantity = fuelQuantity(table, row);
    derived.efficiency = fuelEfficiency(settings, derived.distance, derived.quantity);
    return derived;
}

} // namespace odova
