// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/SummaryFigures.h"

#include "core/OdovaError.h"

namespace odova {

namespace {

// Fills a table of cost figures in three steps that build on one another. setCategoryTotals stores
// counts and costs, computeRates divides those costs by months and distance, and computeTotals
// adds up the ticked categories, so they must run in that order.
constexpr double kWeeksPerMonth = 4.333;
constexpr int kCategories = 8;

} // namespace

std::size_t SummaryFigures::index(int row, int column)
{
    if (row < 1 || row > Rows || column < 1 || column > Columns)
        throw OdovaError(OdovaError::OutOfRange);
    // Figures lie row after row: row 2, column 3 is (2 - 1) * 9 + (3 - 1) = 11.
    return std::size_t((row - 1) * Columns + (column - 1));
}

void SummaryFigures::setCategoryTotals(int category, const CountedEntries& entries)
{
    double cost = 0;
    for (const CountedEntry& entry : entries)
        cost += entry.cost;
    setFigure(Entries, category, double(entries.size()));
    setFigure(Total, category, cost);
}

void SummaryFigures::computeRates(double months, double distance)
{
    for (int column = 1; column <= kCategories; ++column) {
        const double total = figure(Total, column);
        // With no months the averages become 0 instead of a division by zero.
        setFigure(PerMonth, column, months != 0 ? total / months : 0);
        setFigure(PerYear, column, months != 0 ? total / months * 12 : 0);
        setFigure(PerWeek, column, months != 0 ? total / months / kWeeksPerMonth : 0);
        setFigure(PerDistance, column, distance != 0 ? total / distance : 0);
    }
}

void SummaryFigures::computeTotals(const CategoryTicks& ticked, double distance)
{
    for (int row = 1; row <= Rows; ++row) {
        double sum = 0;
        // Categories count from 1 and the ticks from 0; an unticked category keeps its own figures
        // but adds nothing.
        for (int column = 1; column <= kCategories; ++column)
            if (ticked.at(std::size_t(column - 1)))
                sum += figure(row, column);
        setFigure(row, TotalColumn, sum);
    }
    setFigure(PerDistance, TotalColumn, distance != 0 ? figure(Total, TotalColumn) / distance : 0);
}

} // namespace odova
