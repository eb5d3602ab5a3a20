// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryTable.h"

#include "core/OdovaError.h"

namespace odova {

// Does the less frequent work of the category table: growing and cutting its cell vectors,
// comparing tables and building column sets. Both vectors stop at the last cell needed, and cell()
// reads anything beyond as empty, so clearing means shortening rather than overwriting.
void CategoryTable::throwOutOfRange()
{
    throw OdovaError(OdovaError::OutOfRange);
}

const CellValue& CategoryTable::emptyCell()
{
    // cell() hands out a reference, so the empty cell must outlive the call.
    static const CellValue empty{};
    return empty;
}

void CategoryTable::makeRoom(std::vector<CellValue>& cells, int column, std::size_t at)
{
    // The offset of the part's last cell plus one: 12,000 stored cells or 6,000 scratch cells.
    const std::size_t whole = offset(column <= StoredColumns ? StoredColumns : Columns, Rows) + 1;
    cells.reserve(std::min(std::max(at + 1, 2 * cells.capacity()), whole));
}

void CategoryTable::clear()
{
    clearAfter(0, StoredColumns);
}

void CategoryTable::clearAfter(int row, int column)
{
    // With row 3 and column 2, two full rows of six and two more cells stay, 14 in all. Row 0
    // keeps nothing, whatever the column.
    row = std::clamp(row, 0, Rows);
    column = std::clamp(column, 0, StoredColumns);
    // Past the cells held every cell is empty: the stored cells after
    // (row, column) are let go.
    const std::size_t kept = row == 0 ? 0 : std::size_t(row - 1) * StoredColumns + std::size_t(column);
    if (m_stored.size() > kept)
        m_stored.resize(kept);
    m_scratch.clear();
}

bool CategoryTable::isRowBlank(int row, int lastColumn) const
{
    for (int column = 1; column <= lastColumn; ++column)
        if (!cell(column, row).isEmpty())
            return false;
    return true;
}

StoredColumnSet storedColumns(std::initializer_list<int> columns)
{
    StoredColumnSet set;
    for (const int column : columns)
        set.set(std::size_t(column - 1));
    return set;
}

StoredColumnSet allStoredColumns()
{
    return StoredColumnSet().set();
}

int CategoryTable::firstChangedRow(const CategoryTable& before) const
{
    // Cells compare by kind too, so a number and a text that reads the same count as a change.
    for (int row = 1; row <= Rows; ++row)
        for (int column = 1; column <= StoredColumns; ++column)
            if (!(cell(column, row) == before.cell(column, row)))
                return row;
    return 0;
}

} // namespace odova
