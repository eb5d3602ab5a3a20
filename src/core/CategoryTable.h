#pragma once

#include "core/CellValue.h"

#include <algorithm>
#include <vector>

namespace odova {

// The rows of one category of the current vehicle: columns 1 to 9 by rows 1
// to 2000. Columns 1 to 6 are stored in the data file; 7 to 9 are scratch.
class CategoryTable {
public:
    static constexpr int Columns = 9;
    static constexpr int StoredColumns = 6;
    static constexpr int Rows = 2000;

    CategoryTable();

    const CellValue& cell(int column, int row) const { return m_cells[index(column, row)]; }
    void setCell(int column, int row, CellValue value)
    {
        const int at = index(column, row);
        if (!value.isEmpty()) {
            int& used = column <= StoredColumns ? m_storedRows : m_scratchRows;
            used = std::max(used, row);
        }
        m_cells[at] = std::move(value);
    }
    void clear();
    // Empties every cell a load did not write when it wrote the stored
    // columns row by row up to (row, column): the stored cells after that one
    // and every scratch cell. Only the rows that may hold a value are visited.
    void clearAfter(int row, int column);

    // A row is blank when its cells in columns 1 to lastColumn are all empty.
    bool isRowBlank(int row, int lastColumn = StoredColumns) const;

    // The number of rows read by the last load.
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }

private:
    static int index(int column, int row)
    {
        if (column < 1 || column > Columns || row < 1 || row > Rows)
            throwOutOfRange();
        return (row - 1) * Columns + (column - 1);
    }
    [[noreturn]] static void throwOutOfRange();
    std::vector<CellValue> m_cells;
    int m_rowCount = 0;
    // Every row after these is empty in the stored and in the scratch columns;
    // a table whose scratch columns were never used is not read there.
    int m_storedRows = 0;
    int m_scratchRows = 0;
};

} // namespace odova
