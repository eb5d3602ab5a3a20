// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/SortTable.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/OdovaError.h"
#include "core/Regional.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>

namespace odova {

namespace {

// Day number of 13 August 1872, ten thousand days before the day count starts.
constexpr double kFirstKeyDay = -10000;

// Both sentinels lie at or above PartialValue, so this one upper bound rules out either of them.
bool usable(double key)
{
    return key > 0 && key < sort::PartialValue;
}

// Readings of 12000 and 12350 give 350. With an end reading of 0 the difference is negative and
// the row gets PartialValue; when neither reading is above 0 it gets NoValue.
double distanceKey(const CategoryTable& table, int row)
{
    const double start = table.cell(fuelColumn::StartReading, row).toNumber();
    const double end = table.cell(fuelColumn::EndReading, row).toNumber();
    if (start <= 0 && end <= 0)
        return sort::NoValue;
    return end - start <= 0 ? sort::PartialValue : end - start;
}

// A cost of 30 at a price of 4 gives 7.5. If just one of the two is above 0 the row gets
// PartialValue, which also keeps a zero price out of the division.
double quantityKey(const CategoryTable& table, int row)
{
    const double cost = table.cell(fuelColumn::Cost, row).toNumber();
    const double price = table.cell(fuelColumn::Price, row).toNumber();
    if (cost <= 0 && price <= 0)
        return sort::NoValue;
    return cost <= 0 || price <= 0 ? sort::PartialValue : cost / price;
}

// The sentinels have to be sorted out before dividing, or 2999999 divided by a quantity would pass
// for a real efficiency. For a distance of 300 and a quantity of 10 the key is 30.
double efficiencyKey(const CategoryTable& table, const Settings& settings, int row)
{
    const double distance = distanceKey(table, row);
    const double quantity = quantityKey(table, row);
    if (!usable(distance) && !usable(quantity))
        return sort::NoValue;
    if (!usable(distance) || !usable(quantity))
        return sort::PartialValue;
    // Tested before the unit flags, so an "Hour" vehicle gets quantity per distance whatever they
    // say: 10 / 300 is about 0.033. With both flags set, other vehicles get that times 100, about
    // 3.33.
    if (settings.entry(entry::VehicleType) == QLatin1String("Hour"))
        return quantity / distance;
    if (settings.flag(entry::UnitSystem) && settings.flag(entry::MetricEfficiency))
        return quantity / distance * 100;
    return distance / quantity;
}

// The Fuel category's distance, quantity and efficiency are worked out from other cells of the
// row. The category is tested first because the same column number can mean something else
// elsewhere.
double numberKey(const CategoryTable& table, int category, const Settings& settings, int column, int row)
{
    if (category == category::Fuel) {
        if (column == fuelColumn::Distance)
            return distanceKey(table, row);
        if (column == fuelColumn::Quantity)
            return quantityKey(table, row);
        if (column == fuelColumn::Efficiency)
            return efficiencyKey(table, settings, row);
    }
    const double value = table.cell(column, row).toNumber();
    // Zero and negative values count as no value, so they go last in both directions.
    return value > 0 ? value : sort::NoValue;
}

double dateKey(const CategoryTable& table, int column, int direction, int row, QDate today)
{
    const auto date = validDate(table.cell(column, row), today);
    if (!date)
        return sort::NoValue;
    // Subtracting the negative constant adds 10000: day number 0 gets key 10000, and day numbers
    // down to -9999 still give a positive key.
    const double days = double(dayNumber(*date)) - kFirstKeyDay;
    // The direction is applied here, after rows without a date have left with NoValue, so those
    // stay last when descending.
    return direction == sort::Descending ? -days : days;
}

// A key counts as its number text of 15 significant digits reads back; one
// that is no finite number has no value.
double asNumberText(double key)
{
    if (!std::isfinite(key))
        return sort::NoValue;
    // Whole numbers of up to 15 digits (every date key) read back unchanged.
    if (std::fabs(key) < 1e15 && std::trunc(key) == key)
        return key;
    std::array<char, 32> text{};
    // 14 digits after the point make 15 significant digits: 100 / 3 becomes
    // "3.33333333333333e+01". Keys that differ only beyond that become equal, and the stable sort
    // then keeps their rows in place. The longest such text has 22 characters, so the buffer holds
    // it.
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), key, std::chars_format::scientific, 14);
    double value = 0;
    std::from_chars(text.data(), written.ptr, value);
    return value;
}

} // namespace

int sortKindOf(int category, int column)
{
    // The kind comes from the category's column configuration. Whatever is not a date, number or
    // text ends as sort::None, which SortTable returns on without sorting.
    switch (categoryColumns(category).column(column).kind) {
    case ColumnConfig::DateValue:
        return sort::Date;
    case ColumnConfig::NumberValue:
        return sort::Number;
    case ColumnConfig::TextValue:
        return sort::Text;
    default:
        return sort::None;
    }
}

SortKeys buildSortKeys(const CategoryTable& table, int category, const Settings& settings, int kind,
                       int column, int direction, QDate today)
{
    const double factor = direction == sort::Descending ? -1 : 1;
    // One element more than there are rows, so keys can be indexed by the 1-based row number;
    // element 0 is not used.
    SortKeys keys(static_cast<std::size_t>(table.rowCount()) + 1);
    for (int row = 1; row <= table.rowCount(); ++row) {
        double key = sort::NoValue;
        if (kind == sort::Date) {
            // dateKey has already applied the direction, so the factor is used for numbers alone.
            // Descending, the values 5, 20 and 0 get the keys -5, -20 and 3000000, which sorts
            // them as 20, 5, 0.
            key = dateKey(table, column, direction, row, today);
        } else if (kind == sort::Number) {
            key = numberKey(table, category, settings, column, row);
            // Descending negates the real keys; the sentinels stay last.
            if (key < sort::PartialValue)
                key *= factor;
        }
        keys[std::size_t(row)] = asNumberText(key);
    }
    return keys;
}

std::vector<int> sortedRowOrder(const CategoryTable& table, const SortKeys& keys, int kind, int column,
                                int direction)
{
    const int rows = table.rowCount();
    std::vector<int> order(static_cast<std::size_t>(rows));
    // Starts from the present row order. Since the sorts below are stable, rows that compare equal
    // keep that order in both directions.
    std::iota(order.begin(), order.end(), 1);
    if (kind == sort::Text) {
        // Upper-cased once per row here instead of in every comparison. The keys are not looked at
        // for text, so they may be empty.
        std::vector<QString> texts(std::size_t(rows) + 1);
        for (int row = 1; row <= rows; ++row)
            texts[std::size_t(row)] = table.cell(column, row).toText().toUpper();
        const bool descending = direction == sort::Descending;
        // Descending swaps the operands instead of reversing the result, which would turn ties
        // around as well. Text has no sentinels: an empty text comes first ascending and last
        // descending.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return descending ? texts[std::size_t(b)] < texts[std::size_t(a)]
                              : texts[std::size_t(a)] < texts[std::size_t(b)];
        });
        return order;
    }
    // The comparison needs keys without NaN to be a valid ordering; asNumberText ensures that by
    // turning non-finite keys into NoValue.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    return order;
}

// The order must hold each row number from 1 to its size exactly once, otherwise a walk may not
// get back to its first row. With {3, 1, 2}, row 1 is held aside, row 1 takes row 3, row 3 takes
// row 2, and row 2 takes the held row.
void permuteRows(CategoryTable& table, const std::vector<int>& order)
{
    // Row i + 1 takes row order[i]: each cycle of the permutation is walked
    // once, so every cell is copied once and one row is held aside per cycle.
    std::vector<bool> placed(order.size(), false);
    std::array<CellValue, sort::MovedColumns> held;
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == int(start) + 1)
            continue;
        const int first = int(start) + 1;
        for (int column = 1; column <= sort::MovedColumns; ++column)
            held[std::size_t(column - 1)] = table.cell(column, first);
        int to = first;
        while (order[std::size_t(to - 1)] != first) {
            const int from = order[std::size_t(to - 1)];
            for (int column = 1; column <= sort::MovedColumns; ++column)
                table.setCell(column, to, table.cell(column, from));
            placed[std::size_t(to - 1)] = true;
            to = from;
        }
        // The last row of the cycle needs the old first row, which was overwritten by the first
        // step, so it comes from the held copy.
        for (int column = 1; column <= sort::MovedColumns; ++column)
            table.setCell(column, to, std::move(held[std::size_t(column - 1)]));
        placed[std::size_t(to - 1)] = true;
    }
}

void SortTable(AppState& state, int kind, int column, int direction, QDate today,
               const RowPermutation& permute)
{
    CategoryTable& table = state.table;
    // Leaves before anything is redrawn or marked; Sorter::sortPressed redraws the grid itself for
    // such a table.
    if (table.rowCount() < 2)
        return;
    Hourglass hourglass;
    const bool keyed = kind == sort::Date || kind == sort::Number;
    if ((!keyed && kind != sort::Text) || (direction != sort::Ascending && direction != sort::Descending))
        return;
    std::vector<int> order;
    try {
        SortKeys keys;
        if (keyed)
            keys =
                buildSortKeys(table, state.currentCategory, state.settings, kind, column, direction, today);
        // Up to here the table has only been read, so on a failure its rows are still in their old
        // order.
        order = sortedRowOrder(table, keys, kind, column, direction);
    } catch (...) {
        state.unsavedChanges = false;
        ReportError(QStringLiteral("Error while preparing to sort table"), OdovaError::current(), 1,
                    table.rowCount(), column, 0, QStringLiteral("Table not sorted"));
        return;
    }
    try {
        permute(table, order);
    } catch (...) {
        // An exception midway can leave rows overwritten and one row existing only in the held
        // copy, so the table is loaded again. The error is captured first because the report
        // follows the reload and redraw.
        const OdovaError error = OdovaError::current();
        LoadCategory(state, state.currentCategory);
        state.unsavedChanges = false;
        if (state.mainWindow)
            state.mainWindow->redrawGrid();
        ReportError(QStringLiteral("Error during sorting"), error, 2, table.rowCount(), column, 0,
                    QStringLiteral("Will restore previous data."));
        return;
    }
    if (state.mainWindow)
        state.mainWindow->redrawGrid();
    // Reached after each completed sort, even one that found the rows in order already.
    state.unsavedChanges = true;
}

} // namespace odova
