// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ReferenceSort.h"

#include "core/CategoryTable.h"
#include "tools/SortTable.h"

#include <utility>
#include <vector>

namespace odova::test {

namespace {

// What each row is compared by, read once and moved with its row: the key
// read back as a number, or the text in upper case.
struct Compared {
    double key = 0;
    QString text;
};

std::vector<Compared> comparedValues(const CategoryTable& table, const std::vector<double>& keys, int kind,
                                     int column)
{
    // Slot 0 stays unused so that indexes equal row numbers; for numeric kinds, keys must reach
    // index rowCount() too.
    std::vector<Compared> values(std::size_t(table.rowCount()) + 1);
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (kind == sort::Text)
            values[std::size_t(row)].text = table.cell(column, row).toText().toUpper();
        else
            values[std::size_t(row)].key = keys[std::size_t(row)];
    }
    return values;
}

bool comesFirst(const Compared& next, const Compared& here, int kind, int direction)
{
    // Numeric kinds ignore the direction; a smaller key comes first either way.
    if (kind != sort::Text)
        return next.key < here.key;
    // Strict comparison leaves equal rows in place, which also lets the walk end.
    return direction == sort::Ascending ? next.text < here.text : next.text > here.text;
}

} // namespace

void referenceSort(CategoryTable& table, const std::vector<double>& keys, int kind, int column, int direction)
{
    std::vector<Compared> values = comparedValues(table, keys, kind, column);
    int row = 1;
    while (row + 1 <= table.rowCount()) {
        if (!comesFirst(values[std::size_t(row + 1)], values[std::size_t(row)], kind, direction)) {
            ++row;
            continue;
        }
        std::swap(values[std::size_t(row)], values[std::size_t(row + 1)]);
        for (int c = 1; c <= sort::MovedColumns; ++c) {
            CellValue value = table.cell(c, row);
            table.setCell(c, row, table.cell(c, row + 1));
            table.setCell(c, row + 1, std::move(value));
        }
        // Keys 3, 1, 2 become 1, 3, 2, then 1, 2, 3, with a restart after each exchange.
        row = 1;
    }
}

} // namespace odova::test
