// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/CountedEntries.h"
#include "statistics/StatsRange.h"

#include <array>

namespace odova {

// The annual history: 50 year slots (slot 1 the year of the end date, slot
// k the year k - 1 before it) by 10 rows (1 the slot's year, 0 when before
// the start year; 2 to 9 categories 1 to 8; 10 the total of the ticked
// categories) by 2 kinds (cost and number of entries). All 0 when made.
class AnnualFigures {
public:
    static constexpr int Slots = 50;
    static constexpr int Rows = 10;
    static constexpr int YearRow = 1;
    static constexpr int TotalRow = 10;
    enum Kind { Cost = 1, Quantity = 2 };

    double value(int slot, int row, int kind) const { return m_values.at(index(slot, row, kind)); }
    void setValue(int slot, int row, int kind, double value) { m_values.at(index(slot, row, kind)) = value; }
    void addValue(int slot, int row, int kind, double value) { m_values.at(index(slot, row, kind)) += value; }
    // A slot is in use when it holds a year.
    bool inUse(int slot) const { return value(slot, YearRow, Cost) != 0; }

private:
    static std::size_t index(int slot, int row, int kind);
    std::array<double, Slots * Rows * 2> m_values{};
};

enum class AnnualMode {
    Full,       // years and category figures from the entries, then the totals
    TotalsOnly, // the total row only, after the ticks changed
};

// Fills the annual history. In full mode the figures start from 0 and take
// every counted entry of each category, placed by its year; entries more
// than 49 years before the end year fall outside. Both modes end with the
// total row over the ticked categories.
void ComputeAnnualHistory(AnnualFigures& figures, AnnualMode mode, const CategoryTicks& ticked,
                          const StatsRange& range = {}, const CategoryEntries& entries = {});

} // namespace odova
