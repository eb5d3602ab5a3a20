// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/CountedEntries.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "statistics/StatsRange.h"

namespace odova {

CountedEntries countedEntries(const CategoryTable& table, int category, const StatsRange& range, QDate today)
{
    CountedEntries entries;
    const int cost = costColumn(category);
    // Rows mostly run in date order: the year of the entry before is tried
    // first, which spares working out the year of most dates.
    int year = 0;
    QDate yearStart;
    QDate yearEnd;
    for (int row = 1; row <= table.rowCount(); ++row) {
        const std::optional<QDate> date = DateInStatsRange(table.cell(DateColumn, row), range, today);
        if (!date)
            continue;
        if (*date < yearStart || *date > yearEnd) {
            year = date->year();
            yearStart = QDate(year, 1, 1);
            yearEnd = QDate(year, 12, 31);
        }
        entries.push_back({row, year, table.cell(cost, row).toNumber()});
    }
    return entries;
}

} // namespace odova
