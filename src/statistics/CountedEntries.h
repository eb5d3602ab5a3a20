// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <array>
#include <vector>

namespace odova {

class CategoryTable;
struct StatsRange;

// One entry of a category that counts in the range.
struct CountedEntry {
    int row = 0;
    int year = 0;
    double cost = 0;
};
using CountedEntries = std::vector<CountedEntry>;
// The counted entries of categories 1 to 8, at 0 to 7.
using CategoryEntries = std::array<CountedEntries, 8>;
// Whether each category 1 to 8 (at 0 to 7) is included in the totals.
using CategoryTicks = std::array<bool, 8>;

// The rows of the loaded category that count in the range, in row order,
// each date read once; a cost that does not begin with a number counts 0.
CountedEntries countedEntries(const CategoryTable& table, int category, const StatsRange& range, QDate today);

} // namespace odova
