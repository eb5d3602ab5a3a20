// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintedWidths.h"

#include "core/CategoryColumns.h"
#include "core/ColumnConfig.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace odova {

namespace {

// Keeps the widths of a category's printed columns as shares of a line of 1000 and turns them into
// positions on the page. ColumnConfig counts columns from 1, the vectors here from 0. Moving a
// divider gives one neighbour what it takes from the other, so the total does not change;
// restoreUnusableWidths() replaces a set that is out of bounds.
constexpr int kWholeLine = 1000;

int width(const ColumnConfig& config, int category, int column)
{
    return config.value(category, column, ColumnConfig::PrintWidth);
}

// A positive step moves the divider right: widths 200 and 300 with step 10 become 210 and 290.
// Callers check the limits first.
void shift(ColumnConfig& config, int category, int divider, int step)
{
    config.set(category, divider, ColumnConfig::PrintWidth, width(config, category, divider) + step);
    config.set(category, divider + 1, ColumnConfig::PrintWidth, width(config, category, divider + 1) - step);
}

} // namespace

int printedColumnCount(const ColumnConfig& config, int category)
{
    // A forecast column is the screen's only: the paper has no room for it.
    return std::min(config.value(category, 1, ColumnConfig::VisibleColumns),
                    categoryColumns(category).printedCount());
}

std::vector<int> printedWidths(const ColumnConfig& config, int category)
{
    std::vector<int> widths;
    for (int column = 1; column <= printedColumnCount(config, category); ++column)
        widths.push_back(width(config, category, column));
    return widths;
}

bool restoreUnusableWidths(ColumnConfig& config, int category, int tolerance)
{
    const std::vector<int> widths = printedWidths(config, category);
    // Checked apart from the total, because widths of 1000 and 0 add up correctly and are still
    // unusable.
    const bool outOfRange = std::any_of(widths.begin(), widths.end(), [](int w) { return w < 1 || w > 999; });
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (!outOfRange && std::abs(total - kWholeLine) <= tolerance)
        return false;
    SetDefaultPrintWidths(config, category);
    return true;
}

std::vector<int> columnLefts(const std::vector<int>& widths, int pageWidth)
{
    std::vector<int> lefts{0};
    // Each edge starts from the rounded one before it: widths 250, 250 and 500 on a page of 1002
    // give 0, 250, 500 and 1002.
    for (std::size_t column = 1; column < widths.size(); ++column)
        lefts.push_back(
            int(roundHalfEven(lefts.back() + double(widths[column - 1]) / kWholeLine * pageWidth)));
    lefts.push_back(pageWidth);
    return lefts;
}

bool moveDividerLeft(ColumnConfig& config, int category, int divider, int step)
{
    if (divider < 1 || divider >= printedColumnCount(config, category))
        return false;
    // With step 5 an inner column must be wider than 10 to give up 5, the first column only wider
    // than 5.
    const int left = width(config, category, divider);
    // A column between two dividers keeps room for the next move of its other divider.
    if ((divider > 1 && left <= 2 * step) || (divider == 1 && left <= step))
        return false;
    shift(config, category, divider, -step);
    return true;
}

bool moveDividerRight(ColumnConfig& config, int category, int divider, int step)
{
    const int count = printedColumnCount(config, category);
    if (divider < 1 || divider >= count)
        return false;
    const int right = width(config, category, divider + 1);
    if ((divider + 1 < count && right <= 2 * step) || (divider + 1 == count && right <= step))
        return false;
    shift(config, category, divider, step);
    return true;
}

} // namespace odova
