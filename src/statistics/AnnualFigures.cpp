// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/AnnualFigures.h"

#include "core/OdovaError.h"
#include "statistics/StatsRange.h"

namespace odova {

namespace {

// Keeps yearly cost and count figures in one flat array and sums them over the ticked categories.
// A full run clears the figures, writes the years and adds up the entries before totalling. A
// totals-only run reuses the category rows of an earlier full run, so one must have come first.
constexpr int kCategories = 8;

void fillYearsAndCategories(AnnualFigures& figures, const StatsRange& range, const CategoryEntries& entries)
{
    figures = AnnualFigures();
    const int endYear = range.end.year();
    for (int slot = 1; slot <= AnnualFigures::Slots; ++slot) {
        const int year = endYear - (slot - 1);
        // A range from 2020 to 2023 fills slots 1 to 4 with 2023 down to 2020; later slots keep
        // year 0 and so count as not in use.
        if (year < range.start.year())
            break;
        figures.setValue(slot, AnnualFigures::YearRow, AnnualFigures::Cost, year);
        figures.setValue(slot, AnnualFigures::YearRow, AnnualFigures::Quantity, year);
    }
    for (int category = 1; category <= kCategories; ++category) {
        for (const CountedEntry& entry : entries.at(std::size_t(category - 1))) {
            // With end year 2023, an entry of 2021 goes to slot 3. Years outside the slots are
            // skipped here because index() would throw on them.
            const int slot = endYear - entry.year + 1;
            if (slot < 1 || slot > AnnualFigures::Slots)
                continue;
            figures.addValue(slot, category + 1, AnnualFigures::Cost, entry.cost);
            figures.addValue(slot, category + 1, AnnualFigures::Quantity, 1);
        }
    }
}

void computeTotals(AnnualFigures& figures, const CategoryTicks& ticked)
{
    for (int slot = 1; slot <= AnnualFigures::Slots; ++slot) {
        for (const int kind : {AnnualFigures::Cost, AnnualFigures::Quantity}) {
            double sum = 0;
            for (int category = 1; category <= kCategories; ++category)
                if (ticked.at(std::size_t(category - 1)))
                    sum += figures.value(slot, category + 1, kind);
            // Set rather than added, so a repeated run replaces the old total.
            figures.setValue(slot, AnnualFigures::TotalRow, kind, sum);
        }
    }
}

} // namespace

std::size_t AnnualFigures::index(int slot, int row, int kind)
{
    // Checked per dimension, since a bad row could otherwise land inside a neighbouring slot. Slot
    // 2, row 3, Quantity gives (10 + 2) * 2 + 1 = 25.
    if (slot < 1 || slot > Slots || row < 1 || row > Rows || (kind != Cost && kind != Quantity))
        throw OdovaError(OdovaError::OutOfRange);
    return std::size_t(((slot - 1) * Rows + (row - 1)) * 2 + (kind - 1));
}

void ComputeAnnualHistory(AnnualFigures& figures, AnnualMode mode, const CategoryTicks& ticked,
                          const StatsRange& range, const CategoryEntries& entries)
{
    if (mode == AnnualMode::Full)
        fillYearsAndCategories(figures, range, entries);
    computeTotals(figures, ticked);
}

} // namespace odova
