// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <functional>
#include <vector>

namespace odova {

struct AppState;
class CategoryTable;
class Settings;

namespace sort {
enum Kind { None = 0, Date = 1, Number = 2, Text = 3 };
enum Direction { Ascending = 1, Descending = 2 };
// Columns that move with a row: the stored ones and the first scratch column.
constexpr int MovedColumns = 7;
// Keys of rows without a usable value, and of derived Fuel values with only
// part of their inputs: larger than every real key, so last both ways.
constexpr double NoValue = 3000000;
constexpr double PartialValue = 2999999;
} // namespace sort

// The kind of a column of a category: column 1 is a date everywhere; a
// column the category does not have is sort::None.
int sortKindOf(int category, int column);

// The key of every row 1 to the row count (at index row): days from
// 13 August 1872 for dates, values above 0 for numbers, both negated
// descending, and the sentinels for rows without a usable value. Each key
// is what its number text of 15 significant digits reads back as. Text
// sorts need no key. Today places a date typed without a year.
using SortKeys = std::vector<double>;
SortKeys buildSortKeys(const CategoryTable& table, int category, const Settings& settings, int kind,
                       int column, int direction, QDate today);

// The row order of a stable sort: by key for dates and numbers, by the
// column's text ignoring case for text. Rows 1-based.
std::vector<int> sortedRowOrder(const CategoryTable& table, const SortKeys& keys, int kind, int column,
                                int direction);

// Puts the rows (columns 1 to 7) in the given order.
using RowPermutation = std::function<void(CategoryTable& table, const std::vector<int>& order)>;
void permuteRows(CategoryTable& table, const std::vector<int>& order);

// Sorts the loaded table by one column, redisplays the grid and marks the
// table changed. A failure while the rows move reloads the table from its
// data file and leaves it unmarked.
void SortTable(AppState& state, int kind, int column, int direction, QDate today,
               const RowPermutation& permute = permuteRows);

} // namespace odova
