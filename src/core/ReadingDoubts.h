// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <optional>

namespace odova {

class CategoryTable;

// The median distance per fill-up over the Fuel rows above `row` that hold
// both readings; nothing from fewer than five such fill-ups.
std::optional<double> medianFillupDistance(const CategoryTable& fuel, int row);

// The question to ask about a reading typed into a Fuel row that looks
// mistyped: an end reading below the row's start reading, or a distance
// more than five times the median per fill-up. Nothing when it looks right.
std::optional<QString> fuelReadingDoubt(const CategoryTable& fuel, int row, int column, double value);

// The same for a Maint. or Repairs reading: above the highest Fuel reading
// by more than five times the median distance per fill-up.
std::optional<QString> workReadingDoubt(double value, double highestFuelReading,
                                        std::optional<double> medianDistance);

} // namespace odova
