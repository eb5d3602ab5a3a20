#include "core/CategoryTable.h"

#include "core/OdovaError.h"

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
    m_cells[index(column, row)] = std::move(value);
}

void CategoryTable::clear()
{
    std::fill(m_cells.begin(), m_cells.end(), CellValue());
}

bool CategoryTable::isRowBlank(int row, int lastColumn) const
{
    for (int column = 1; column <= lastColumn; ++column)
        if (!cell(column, row).isEmpty())
            return false;
    return true;
}

} // namespace odova
