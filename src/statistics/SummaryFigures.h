// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/CountedEntries.h"

#include <array>

namespace odova {

// The summary table: 6 figure rows (entries, total cost, average cost per
// year, month, week and unit of distance) by 9 columns (categories 1 to 8
// and the total of the included ones). All 0 when made.
class SummaryFigures {
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 9;
    enum Row { Entries = 1, Total, PerYear, PerMonth, PerWeek, PerDistance };
    static constexpr int TotalColumn = 9;

    double figure(int row, int column) const { return m_figures.at(index(row, column)); }
    void setFigure(int row, int column, double value) { m_figures.at(index(row, column)) = value; }

    // Entries and total cost of one category from its counted entries.
    void setCategoryTotals(int category, const CountedEntries& entries);
    // The averages of categories 1 to 8 over M months and D units of distance.
    void computeRates(double months, double distance);
    // The total column over the ticked categories; its per-distance figure
    // is the total cost over D.
    void computeTotals(const CategoryTicks& ticked, double distance);

    // A category whose table could not be read counts nothing; its row says so.
    void setUnread(int category) { m_unread.at(std::size_t(category - 1)) = true; }
    bool isUnread(int category) const
    {
        return category >= 1 && category < TotalColumn && m_unread.at(std::size_t(category - 1));
    }

private:
    static std::size_t index(int row, int column);
    std::array<double, Rows * Columns> m_figures{};
    std::array<bool, TotalColumn - 1> m_unread{};
};

} // namespace odova
