#include "core/CategoryTable.h"

#include "core/OdovaError.h"

namespace odova {

CategoryTable::CategoryTable() : m_cells(Columns * Rows) {}

void CategoryTable::throwOutOfRange()
{
    throw OdovaError(OdovaError::OutOfRange);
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
        for (auto cell = rowStart + keep; cell != rowStart + Columns; ++cell)
            if (!cell->isEmpty())
                *cell = CellValue();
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
