// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CellValue.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>
#include <vector>

namespace odova {

// The rows of one category of the current vehicle: columns 1 to 9 by rows 1
// to 2000. Columns 1 to 6 are stored in the data file; 7 to 9 are scratch.
class CategoryTable {
public:
    static constexpr int Columns = 9;
    static constexpr int StoredColumns = 6;
    static constexpr int Rows = 2000;

    const CellValue& cell(int column, int row) const
    {
        const std::vector<CellValue>& cells = partOf(column, row);
        const std::size_t at = offset(column, row);
        return at < cells.size() ? cells[at] : emptyCell();
    }
    void setCell(int column, int row, CellValue value)
    {
        std::vector<CellValue>& cells = partOf(column, row);
        const std::size_t at = offset(column, row);
        if (at < cells.size()) {
            cells[at] = std::move(value);
            return;
        }
        // Past the cells held every cell is empty: only a value makes room.
        if (value.isEmpty())
            return;
        if (at >= cells.capacity())
            makeRoom(cells, column, at);
        cells.resize(at);
        cells.push_back(std::move(value));
    }
    // setCell for a text, written into the cell's own text where it can
    // (CellValue::setText).
    void setCellText(int column, int row, QStringView text)
    {
        std::vector<CellValue>& cells = partOf(column, row);
        const std::size_t at = offset(column, row);
        if (at < cells.size())
            cells[at].setText(text);
        else if (!text.isEmpty())
            setCell(column, row, CellValue::fromText(text.toString()));
    }
    // setCell for a number, the cell's text keeping its room
    // (CellValue::setNumber).
    void setCellNumber(int column, int row, double number)
    {
        std::vector<CellValue>& cells = partOf(column, row);
        const std::size_t at = offset(column, row);
        if (at < cells.size())
            cells[at].setNumber(number);
        else
            setCell(column, row, CellValue::fromNumber(number));
    }
    void clear();
    // Empties every cell a load did not write when it wrote the stored
    // columns row by row up to (row, column): the stored cells after that one
    // and every scratch cell.
    void clearAfter(int row, int column);

    // A row is blank when its cells in columns 1 to lastColumn are all empty.
    bool isRowBlank(int row, int lastColumn = StoredColumns) const;

    // The first row whose stored cells differ from the other table's, 0 when
    // none does: where a tool's change begins.
    int firstChangedRow(const CategoryTable& before) const;

    // The number of rows read by the last load.
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }

private:
    static constexpr int ScratchColumns = Columns - StoredColumns;

    static void checkRange(int column, int row)
    {
        if (column < 1 || column > Columns || row < 1 || row > Rows)
            throwOutOfRange();
    }
    [[noreturn]] static void throwOutOfRange();
    static const CellValue& emptyCell();
    // Where a cell lies in the cells of its part, row by row.
    static std::size_t offset(int column, int row)
    {
        if (column <= StoredColumns)
            return std::size_t(row - 1) * StoredColumns + std::size_t(column - 1);
        return std::size_t(row - 1) * ScratchColumns + std::size_t(column - StoredColumns - 1);
    }
    // Room for the cell at `at` and more, as a vector grows, but never more
    // than the part's whole 2000 rows: a full table takes no spare room.
    static void makeRoom(std::vector<CellValue>& cells, int column, std::size_t at);
    const std::vector<CellValue>& partOf(int column, int row) const
    {
        checkRange(column, row);
        return column <= StoredColumns ? m_stored : m_scratch;
    }
    std::vector<CellValue>& partOf(int column, int row)
    {
        checkRange(column, row);
        return column <= StoredColumns ? m_stored : m_scratch;
    }

    // The stored and the scratch columns each hold their cells up to the
    // last one given a value, so a table takes room for the rows it uses: an
    // empty table none, and the scratch columns none until they are used.
    std::vector<CellValue> m_stored;
    std::vector<CellValue> m_scratch;
    int m_rowCount = 0;
};

// A choice among the stored columns of a table, column c at bit c - 1.
using StoredColumnSet = std::bitset<CategoryTable::StoredColumns>;
StoredColumnSet storedColumns(std::initializer_list<int> columns);
StoredColumnSet allStoredColumns();

} // namespace odova
