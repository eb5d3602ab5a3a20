// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

class CategoryTable;
class Settings;

// One derived value of a Fuel row: nothing entered for it, entries that
// allow no result (the grid shows "---"), or the value itself.
struct DerivedValue {
    enum State { Empty, NoResult, Value };
    State state = Empty;
    double value = 0;
};

// What a Fuel row gives beyond its stored cells: the distance driven (or
// hours run), the fuel quantity and the fuel efficiency in the vehicle's
// unit (entries 20, 80 and 81).
struct FuelDerivation {
    DerivedValue distance;
    DerivedValue quantity;
    DerivedValue efficiency;
};

FuelDerivation deriveFuelRow(const Settings& settings, const CategoryTable& table, int row);

// The three one at a time, for the grid, which asks for one cell at a time.
DerivedValue fuelDistance(const CategoryTable& table, int row);
DerivedValue fuelQuantity(const CategoryTable& table, int row);
DerivedValue fuelEfficiency(const Settings& settings, const DerivedValue& distance,
                            const DerivedValue& quantity);

} // namespace odova
