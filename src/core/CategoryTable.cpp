#include "core/CategoryTable.h"

#include "core/OdovaError.h"

#include <algorithm>

namespace odova {

CategoryTable::CategoryTable() : m_cells(Columns * Rows) {}

int CategoryTable::index(int column, int row)
{
    if (column < 1 || column > Columns || row < 1 || row > Rows)
        throw OdovaError(OdovaError::OutOfRange);
    return (row - 1) * Columns + (column - 1);
}

const CellValue& CategoryTable::cell(int column, int row) const
{
    return m_cells[index(column, row)];
}

void CategoryTable::setCell(int column, int row, CellValue value)
{
    const int at = index(column, row);
    if (!value.isEmpty())
        m_usedRows = std::max(m_usedRows, row);
    m_cells[at] = std::move(value);
}

void CategoryTable::clear()
{
    clearAfter(0, StoredColumns);
}

void CategoryTable::clearAfter(int row, int column)
{
    row = std::clamp(row, 0, Rows);
    column = std::clamp(column, 0, StoredColumns);
    const auto first = m_cells.begin();
    for (int r = 1; r <= m_usedRows; ++r) {
        const auto rowStart = first + (r - 1) * Columns;
        const int keep = r < row ? StoredColumns : r == row ? column : 0;
        std::fill(rowStart + keep, rowStart + Columns, CellValue());
    }
    m_usedRows = std::min(m_usedRows, row);
}

bool CategoryTable::isRowBlank(int row, int lastColumn) const
{
    for (int column = 1; column <= lastColumn; ++column)
        if (!cell(column, row).isEmpty())
            return false;
    return true;
}

} // namespace odova
