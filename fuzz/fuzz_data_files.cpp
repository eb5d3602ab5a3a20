// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "core/Numbers.h"
#include "core/RecordWriter.h"

#include <algorithm>
#include <cmath>

// A vehicle data file, read by LoadCategory and by LoadAlertSummary (the
// headers of the ".V-1" and ".V-9" files). A short input can stand for a
// long file (dataFileBytes), an empty one for no file (placeFile).

using namespace odova;
using namespace odova::fuzz;

namespace {

constexpr int kHeaderItems = 3;
constexpr int kStored = CategoryTable::StoredColumns;
const QString kBase = QStringLiteral("FZ");
const QString kFuelFile = QStringLiteral("FZ.V-1");
const QString kAlertsFile = QStringLiteral("FZ.V-9");

// An item loads as text when quoted and as a number when unquoted and
// numeric, unless that number is beyond the double range.
bool loadedAs(const CellValue& cell, const RecordItem& item)
{
    if (!item.quoted && isNumber(item.text) && std::isfinite(leadingNumber(item.text)))
        return cell.kind() == CellValue::Number && cell.toNumber() == leadingNumber(item.text);
    return cell.kind() == CellValue::Text && cell.toText() == item.text;
}

// The states are kept from one input to the next (a table of 2000 rows is
// costly to make); each check starts from an empty table and settings.
AppState& freshState(AppState& state)
{
    state.settings = Settings();
    state.settings.setEntry(entry::BaseName, kBase);
    state.table.clear();
    state.table.setRowCount(0);
    state.currentCategory = category::None;
    state.unsavedChanges = false;
    return state;
}

// Rows that held cells in the previous input: beyond them and the rows of
// this input every cell must be empty already.
int g_rowsUsedBefore = 0;

// Entries 36 to 38 are the first header item of the ".V-1" file and the
// second and third of the ".V-9" file (here the same file), empty without
// the files; a header that does not read is reported once and leaves the
// entries as they were.
void checkAlertSummary(const QList<RecordItem>& items, bool missing)
{
    static AppState kept;
    AppState& state = freshState(kept);
    const QString held = QStringLiteral("held");
    for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
        state.settings.setEntry(number, held);
    const bool reads = missing || headerReads(items);
    require(LoadAlertSummary(state) == reads && FuzzDataDir::instance().takeReports() == (reads ? 0 : 1),
            "a header that does not read is reported once");
    const auto expected = [&](int item) { return missing ? QString() : reads ? items[item].text : held; };
    require(state.settings.entry(entry::HighestReading) == expected(0) &&
                state.settings.entry(entry::LowestDueReading) == expected(1) &&
                state.settings.entry(entry::EarliestDueDate) == expected(2),
            "entries 36 to 38 are header items 1 of the Fuel file and 2 and 3 of the Alerts file");
}

// Without the file the table is emptied and the grid goes to its first row;
// the current category stays. A category outside 1 to 9 loads nothing.
void checkMissing(AppState& state)
{
    int moves = 0;
    state.moveGridToFirstRow = [&] { ++moves; };
    state.table.setCell(1, 1, CellValue::fromText(QStringLiteral("left")));
    state.table.setRowCount(1);
    require(LoadCategory(state, category::Fuel) && FuzzDataDir::instance().takeReports() == 0,
            "a missing file is no error");
    require(state.currentCategory == category::None && state.table.rowCount() == 0 &&
                state.table.cell(1, 1).isEmpty() && moves == 1,
            "a missing file gives an empty table");
    require(!LoadCategory(state, 0) && !LoadCategory(state, category::Count + 1) &&
                state.table.rowCount() == 0,
            "a category outside 1 to 9 loads nothing");
    state.moveGridToFirstRow = nullptr;
}

// Loads the Fuel file and checks every cell against the items. A file is
// whole when it is empty, or holds a header that reads and a whole number of
// rows, or at least 2000 rows (the items after them are ignored). Any other
// load is reported and keeps the cells read so far (none when the header
// does not read), but neither the row count nor the category.
bool checkLoad(AppState& state, const QList<RecordItem>& items)
{
    LoadCategory(state, category::Fuel);
    const bool header = headerReads(items);
    const qsizetype rowItems = header ? items.size() - kHeaderItems : 0;
    const qsizetype rows = std::min<qsizetype>(rowItems / kStored, CategoryTable::Rows);
    const bool whole =
        items.isEmpty() || (header && (rowItems % kStored == 0 || rows == CategoryTable::Rows));
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1), "a load is reported when not whole");
    require(state.currentCategory == (whole ? category::Fuel : category::None),
            "only a whole load makes the category current");
    require(state.table.rowCount() == (whole ? int(rows) : 0), "the row count is the rows read");

    const qsizetype cellsRead = std::min<qsizetype>(rowItems, qsizetype(CategoryTable::Rows) * kStored);
    const int rowsUsed = int((cellsRead + kStored - 1) / kStored);
    const int lastChecked = std::min(std::max(rowsUsed, g_rowsUsedBefore) + 1, CategoryTable::Rows);
    g_rowsUsedBefore = rowsUsed;
    for (int row = 1; row <= lastChecked; ++row) {
        for (int column = 1; column <= CategoryTable::Columns; ++column) {
            const qsizetype k = qsizetype(row - 1) * kStored + column - 1;
            const CellValue& cell = state.table.cell(column, row);
            if (column <= kStored && k < cellsRead)
                require(loadedAs(cell, items[kHeaderItems + k]), "each cell holds its item");
            else
                require(cell.isEmpty(), "a cell without an item is empty");
        }
    }
    return whole;
}

// The rows a save writes: the non-blank ones before the first run of three
// blank rows, up to row 1998.
QList<int> savedRows(const CategoryTable& table)
{
    QList<int> rows;
    int blankRun = 0;
    for (int row = 1; row <= 1998 && blankRun < 3; ++row) {
        if (table.isRowBlank(row)) {
            ++blankRun;
        } else {
            blankRun = 0;
            rows << row;
        }
    }
    return rows;
}

// The bytes SaveCategory writes of a table.
QByteArray savedBytes(const AppState& state)
{
    RecordWriter writer;
    int row = 0;
    int column = 0;
    writeCategoryRecords(writer, state.settings, state.table, row, column);
    return encodeFileText(writer.contents());
}

// A whole load saved and read again gives the rows written, each cell with
// the same text (double quotes turned into apostrophes), and saving that
// gives the same bytes again. The saved bytes are read in memory, as the
// load reads a file's text.
void checkRoundTrip(AppState& state)
{
    const QByteArray saved = savedBytes(state);
    static AppState kept;
    AppState& again = freshState(kept);
    RecordReader reader(decodeFileText(saved));
    readCategoryHeader(reader);
    int row = 0;
    readCategoryRows(again.table, reader, row);
    const QList<int> rows = savedRows(state.table);
    require(again.table.rowCount() == rows.size(), "every row written is read back");
    for (int i = 0; i < rows.size(); ++i)
        for (int column = 1; column <= kStored; ++column)
            require(again.table.cell(column, i + 1).toText() ==
                        asSaved(state.table.cell(column, rows[i]).toText()),
                    "a saved cell reads back");
    require(savedBytes(again) == saved, "a saved file saves again unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const QByteArray bytes = dataFileBytes(bytesOf(data, size));
    const QList<RecordItem> items = itemsOf(bytes);
    placeFile(kFuelFile, bytes);
    placeFile(kAlertsFile, bytes);
    checkAlertSummary(items, bytes.isEmpty());
    static AppState kept;
    AppState& state = freshState(kept);
    if (bytes.isEmpty()) {
        checkMissing(state);
        return 0;
    }
    // Saving rounds off what loading read: tried on tables of up to 100
    // rows, where it is quick (whether a save writes beyond row 1998 does
    // not depend on the items).
    if (checkLoad(state, items) && state.table.rowCount() <= 100)
        checkRoundTrip(state);
    return 0;
}
