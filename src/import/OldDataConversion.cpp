// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/OldDataConversion.h"

#include "core/Alerts.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/DataFiles.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/Regional.h"
#include "import/OldFiles.h"

#include <QScopeGuard>

#include <cmath>

namespace odova {

namespace {

constexpr int kHeaderItems = 3;
// The earlier versions kept the fuel quantity where this one keeps the cost.
constexpr int kQuantity = fuelColumn::Cost;
constexpr int kLastMaintenanceRow = 1998;
constexpr int kBlankRunEndsTable = 3;

// Numbers stored as text count too, but the text is tested first so that other text is never
// converted.
bool isNonzeroNumber(const CellValue& cell)
{
    if (cell.kind() == CellValue::Number)
        return cell.toNumber() != 0;
    return cell.kind() == CellValue::Text && isNumber(cell.toText()) && cell.toNumber() != 0;
}

// Raises `row` before writing, so the caller starts it at 0 and afterwards holds the number of
// rows written.
void appendRow(CategoryTable& table, int& row, std::initializer_list<CellValue> cells)
{
    ++row;
    int column = 0;
    for (const CellValue& cell : cells)
        table.setCell(++column, row, cell);
}

} // namespace

void readOldRows(RecordReader& reader, CategoryTable& table, int itemsPerRecord, int& row)
{
    // Six-item records write over the previous table as a load does and
    // empty what they leave after; other records would leave cells of it
    // between theirs, so that table is emptied first.
    const bool overPrevious = itemsPerRecord == CategoryTable::StoredColumns;
    if (!overPrevious)
        table.clear();
    // These starting values mean that nothing was written, so an empty file leaves the whole
    // previous table to be cleared.
    int lastRow = 0;
    int lastColumn = CategoryTable::StoredColumns;
    // Runs on each way out, the early return and an exception from the reader included, so no old
    // cells remain behind a broken-off file.
    const auto clearRest = qScopeGuard([&] {
        if (overPrevious)
            table.clearAfter(lastRow, lastColumn);
    });
    table.setRowCount(0);
    row = 0;
    if (reader.atEnd())
        return;
    for (int item = 0; item < kHeaderItems; ++item)
        reader.next();
    // `row` belongs to the caller and tells where reading stopped. After three whole records it is
    // 4 with a count of 3; if the third breaks off, it is 3 with a count of 2.
    for (row = 1; row <= CategoryTable::Rows && !reader.atEnd(); ++row) {
        for (int column = 1; column <= itemsPerRecord; ++column) {
            setCellFromItem(table, column, row, reader.nextView());
            lastRow = row;
            lastColumn = column;
        }
        // Counted only once the record is complete.
        table.setRowCount(row);
    }
}

void convertFuelCosts(CategoryTable& table, int version)
{
    const QString note =
        QStringLiteral("***NOTE***: $/Gal. imported from %1 equalled zero, so cost could not "
                       "be calculated. Gallons in %1 = ")
            .arg(versionTag(version));
    for (int row = 1; row <= CategoryTable::Rows; ++row) {
        const CellValue& quantityCell = table.cell(kQuantity, row);
        const CellValue& priceCell = table.cell(fuelColumn::Price, row);
        if (quantityCell.isEmpty() && priceCell.isEmpty())
            continue;
        const double quantity = quantityCell.toNumber();
        const double price = priceCell.toNumber();
        // Beyond the number range a value would be written as no number at
        // all: the conversion fails as the arithmetic overflows.
        if (!std::isfinite(quantity) || !std::isfinite(price) ||
            (quantity != 0 && price != 0 && !std::isfinite(quantity * price)))
            throw OdovaError(OdovaError::Overflow);
        if (quantity != 0 && price != 0) {
            table.setCell(kQuantity, row, CellValue::fromNumber(quantity * price));
            continue;
        }
        if (quantity == 0 && price == 0)
            continue;
        QString notes = table.cell(fuelColumn::Notes, row).toText();
        if (price == 0) {
            notes.prepend(note + formatPattern(quantity, QStringLiteral("########0.000")) +
                          QStringLiteral(" ||"));
            table.setCell(kQuantity, row, CellValue());
        }
        table.setCell(fuelColumn::Notes, row, CellValue::fromText(notes));
    }
}

void rewriteFuelDates(CategoryTable& table, QDate today)
{
    // Every row holding a date cell, the last one of a file that broke off
    // (kept, but not counted) included.
    for (int row = 1; row <= CategoryTable::Rows; ++row) {
        if (table.cell(fuelColumn::Date, row).isEmpty())
            continue;
        const std::optional<QDate> date = validDate(table.cell(fuelColumn::Date, row), today);
        table.setCell(fuelColumn::Date, row, date ? CellValue::fromText(storedDateText(*date)) : CellValue());
    }
}

void splitV3Maintenance(const CategoryTable& old, CategoryTable& work, CategoryTable& alerts, QDate today)
{
    int workRows = 0;
    int alertRows = 0;
    int blankRun = 0;
    for (int row = 1; row <= kLastMaintenanceRow; ++row) {
        if (old.isRowBlank(row, 5)) {
            // Gaps of one or two blank rows are skipped and closed up in the new tables; the third
            // blank row in succession ends the reading, even if filled rows follow.
            if (++blankRun == kBlankRunEndsTable)
                break;
            continue;
        }
        blankRun = 0;
        const auto cell = [&](int column) { return old.cell(column, row); };
        // A valid date or a nonzero number in column 4 makes the row work done; one of them is
        // enough. Old columns 2 and 4 to 8 become 1 to 6 there, while an alert takes old columns
        // 1, 3 and 5 as 1 to 3.
        if (IsValidDate(cell(2), today) || isNonzeroNumber(cell(4)))
            appendRow(work, workRows, {cell(2), cell(4), cell(5), cell(6), cell(7), cell(8)});
        else
            appendRow(alerts, alertRows, {cell(1), cell(3), cell(5)});
    }
    work.setRowCount(workRows);
    alerts.setRowCount(alertRows);
}

} // namespace odova
