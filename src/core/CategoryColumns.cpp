// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryColumns.h"

#include "core/Categories.h"

namespace odova {

namespace {

using C = ColumnContent;
using S = SignRule;
// Holds the four fixed column layouts and answers questions about them. categoryColumns() picks
// the layout for a category number, and costColumn() and figureColumns() put their question to
// that layout, so a change in a table reaches every caller. A column's place in its table is its
// column number, so the order must agree with the column constants in the header. In each layout
// the print widths other than -1 add up to 1000, the whole printed line.
constexpr int D = ColumnConfig::DateValue;
constexpr int N = ColumnConfig::NumberValue;
constexpr int T = ColumnConfig::TextValue;
constexpr bool Figure = true;
constexpr bool NoFigure = false;

constexpr ColumnDescription unused(int screenWidth)
{
    return {C::Unused, 0, 0, 0, S::Any, NoFigure, screenWidth, -1};
}

// content, kind, title slot, format slot, sign, figure, screen, print
constexpr CategoryColumns kFuel{{{
    {C::Date, D, 1, 40, S::Any, Figure, 10, 100},
    {C::Reading, N, 2, 41, S::Refused, Figure, 10, 100},
    {C::Reading, N, 4, 41, S::Refused, Figure, 10, 100},
    {C::Cost, N, 6, 42, S::Adjustment, Figure, 7, 65},
    {C::Price, N, 7, 43, S::Refused, Figure, 7, 70},
    {C::Text, T, 8, 44, S::Any, NoFigure, 16, 355},
    {C::Distance, N, 9, 41, S::Any, NoFigure, 7, 70},
    {C::Quantity, N, 10, 42, S::Any, NoFigure, 7, 70},
    {C::Efficiency, N, 11, 41, S::Any, NoFigure, 7, 70},
}}};
// Six used columns: 100 + 90 + 300 + 170 + 90 + 250 fill the printed line. A column made wider
// must take its room from another.
constexpr CategoryColumns kWork{{{
    {C::Date, D, 1, 40, S::Any, Figure, 10, 100},
    {C::Reading, N, 21, 41, S::Refused, Figure, 10, 90},
    {C::Text, T, 18, 44, S::Any, NoFigure, 20, 300},
    {C::Text, T, 19, 44, S::Any, NoFigure, 17, 170},
    {C::Cost, N, 20, 42, S::Any, Figure, 9, 90},
    {C::Text, T, 8, 44, S::Any, NoFigure, 12, 250},
    unused(8),
    unused(14),
    unused(10),
}}};
constexpr CategoryColumns kExpense{{{
    {C::Date, D, 1, 40, S::Any, Figure, 10, 100},
    {C::Text, T, 18, 44, S::Any, NoFigure, 65, 770},
    {C::Cost, N, 20, 42, S::Any, Figure, 10, 130},
    unused(7),
    unused(7),
    unused(7),
    unused(7),
    unused(7),
    unused(7),
}}};
// No column is a figure, so figures() gives an empty set here. The forecast stands last among the
// used columns, where printedCount() can drop it.
constexpr CategoryColumns kAlerts{{{
    {C::Date, D, 12, 40, S::Any, NoFigure, 10, 100},
    {C::Reading, N, 14, 41, S::Refused, NoFigure, 10, 100},
    {C::Text, T, 18, 44, S::Any, NoFigure, 65, 800},
    {C::DueAbout, T, 15, 44, S::Any, NoFigure, 17, -1},
    unused(10),
    unused(10),
    unused(10),
    unused(10),
    unused(10),
}}};

} // namespace

int CategoryColumns::usedCount() const
{
    int count = 0;
    // Counting stops at the first unused column, so a used one placed after a gap would never be
    // seen. The bound ends the loop for Fuel, which uses all nine.
    while (count < CategoryTable::Columns && m_columns[std::size_t(count)].isUsed())
        ++count;
    return count;
}

int CategoryColumns::printedCount() const
{
    int count = usedCount();
    // Only columns at the end are taken off: Alerts goes from 4 to 3. A screen-only column
    // standing before a printed one would still be counted.
    while (count > 0 && m_columns[std::size_t(count - 1)].isShownOnly())
        --count;
    return count;
}

int CategoryColumns::find(ColumnContent content) const
{
    // The first match wins: a search for Reading in Fuel gives 2, the start reading, never 3.
    for (int column = 1; column <= CategoryTable::Columns; ++column)
        if (m_columns[std::size_t(column - 1)].content == content)
            return column;
    return 0;
}

StoredColumnSet CategoryColumns::figures() const
{
    StoredColumnSet set;
    // The set has a bit for the six stored columns only, so a figure mark on columns 7 to 9 would
    // have no effect. Maint. gives columns 1, 2 and 5, that is bits 0, 1 and 4.
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
        set[std::size_t(column - 1)] = m_columns[std::size_t(column - 1)].figure;
    return set;
}

const CategoryColumns& categoryColumns(int category)
{
    if (category == category::Fuel)
        return kFuel;
    if (category == category::Maintenance || category == category::Repairs)
        return kWork;
    if (category == category::Alerts)
        return kAlerts;
    return kExpense;
}

int costColumn(int category)
{
    return categoryColumns(category).find(ColumnContent::Cost);
}

StoredColumnSet figureColumns(int category)
{
    return categoryColumns(category).figures();
}

} // namespace odova
