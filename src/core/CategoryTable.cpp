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
    const auto emptyCells = [this](int r, int firstColumn, int lastColumn) {
        const auto rowStart = m_cells.begin() + (r - 1) * Columns;
        for (auto cell = rowStart + firstColumn - 1; cell != rowStart + lastColumn; ++cell)
            if (!cell->isEmpty())
                *cell = CellValue();
    };
    for (int r = std::max(row, 1); r <= m_storedRows; ++r)
        emptyCells(r, r == row ? column + 1 : 1, StoredColumns);
    for (int r = 1; r <= m_scratchRows; ++r)
        emptyCells(r, StoredColumns + 1, Columns);
    m_storedRows = std::min(m_storedRows, row);
    m_scratchRows = 0;
}

bool CategoryTable::isRowBlank(int row, int lastColumn) const
{
    for (int column = 1; column <= lastColumn; ++column)
        if (!cell(column, row).isEmpty())
            return false;
    return true;
}

} // namespace odova
