// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <optional>

namespace odova {

// Fill-ups combined into one Fuel row, as the partial fill-ups calculator
// and the import from other programs combine them: the costs and the fuel
// quantities summed, the price per unit the total cost over the total fuel.
struct FillupTotals {
    double cost = 0;
    double fuel = 0;

    void add(double fillCost, double fillFuel)
    {
        cost += fillCost;
        fuel += fillFuel;
    }
    // Nothing unless both totals are above 0.
    std::optional<double> pricePerUnit() const
    {
        if (cost <= 0 || fuel <= 0)
            return std::nullopt;
        return cost / fuel;
    }
};

} // namespace odova
