// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "graphs/GraphLoader.h"
#include "graphs/GraphState.h"

#include <algorithm>

// The input as a vehicle's Fuel file, read by the graphs program's
// LoadCategoryForGraph and by readCategoryFile (the CSV export and the
// import from other programs), each held against the main program's
// LoadCategory. A short input can stand for a long file (dataFileBytes), an
// empty one for no file (placeFile).

using namespace odova;
using namespace odova::fuzz;

namespace {

constexpr int kHeaderItems = 3;
constexpr int kStored = CategoryTable::StoredColumns;
const QString kFuelFile = QStringLiteral("FZ.V-1");
// What a failed graph load must leave alone.
constexpr int kRowsBefore = 17;
constexpr int kCategoryBefore = 5;

// The loaders' tables are kept from one input to the next (a table of 2000
// rows is costly to make), so each load also shows that it empties what the
// previous file left.
struct Loaders {
    Loaders()
    {
        FuzzDataDir::instance();
        main.settings.setEntry(entry::BaseName, QStringLiteral("FZ"));
        graph.settings.setEntry(entry::BaseName, QStringLiteral("FZ"));
    }
    AppState main;
    GraphState graph;
    CategoryTable read;
    // Rows of the graph table that may still hold cells of earlier inputs.
    int graphRowsUsed = 0;
};

Loaders& loaders()
{
    static Loaders kept;
    return kept;
}

// The cells of the columns kept are those expected; the other stored
// columns are empty.
bool sameCells(const CategoryTable& table, const CategoryTable& expected, int lastRow,
               StoredColumnSet kept = allStoredColumns())
{
    for (int row = 1; row <= lastRow; ++row)
        for (int column = 1; column <= CategoryTable::Columns; ++column) {
            const bool dropped = column <= kStored && !kept.test(std::size_t(column - 1));
            if (dropped ? !table.cell(column, row).isEmpty()
                        : !(table.cell(column, row) == expected.cell(column, row)))
                return false;
        }
    return true;
}

// Without the file a graph has an empty table of the category, and so has
// readCategoryFile; a category that has no graph is nothing to load.
void checkMissing(Loaders& l)
{
    l.graph.table.setCell(1, 1, CellValue::fromText(QStringLiteral("left")));
    l.graph.table.setRowCount(kRowsBefore);
    l.graph.loadedCategory = kCategoryBefore;
    require(LoadCategoryForGraph(l.graph, category::Fuel) && l.graph.table.rowCount() == 0 &&
                l.graph.table.cell(1, 1).isEmpty() && l.graph.loadedCategory == category::Fuel,
            "a missing file gives an empty graph table");
    l.graphRowsUsed = 0;
    require(LoadCategoryForGraph(l.graph, category::Alerts) && l.graph.loadedCategory == category::Fuel,
            "the Alerts table has no graph");
    l.read.setCell(1, 1, CellValue::fromText(QStringLiteral("left")));
    readCategoryFile(kFuelFile, l.read);
    require(l.read.rowCount() == 0 && l.read.cell(1, 1).isEmpty(), "readCategoryFile gives an empty table");
    require(FuzzDataDir::instance().takeReports() == 0, "a missing file is no error");
}

} // namespace

// The graphs program loads what the main program loads, with two differences:
// only the columns graphs use are kept, and a file without a header that
// reads, an empty one included, is a reported failure. A failed graph
// load keeps the cells read so far, as the main program's does, and the row
// count and loaded category it had before. readCategoryFile gives the table
// of a whole load and throws for any other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Loaders& l = loaders();
    const QByteArray bytes = dataFileBytes(bytesOf(data, size));
    const QList<RecordItem> fileItems = itemsOf(bytes);
    const qsizetype items = fileItems.size();
    placeFile(kFuelFile, bytes);
    if (bytes.isEmpty()) {
        checkMissing(l);
        return 0;
    }

    l.main.currentCategory = category::None;
    LoadCategory(l.main, category::Fuel);
    const bool whole = l.main.currentCategory == category::Fuel;
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1),
            "the main program reports a broken file");

    l.graph.table.setRowCount(kRowsBefore);
    l.graph.loadedCategory = kCategoryBefore;
    const bool headerRead = headerReads(fileItems);
    const bool loaded = LoadCategoryForGraph(l.graph, category::Fuel);
    require(loaded == (whole && headerRead), "the graphs program loads what the main program loads");
    require(FuzzDataDir::instance().takeReports() == (loaded ? 0 : 1), "a failed graph load is reported");
    require(l.graph.table.rowCount() == (loaded ? l.main.table.rowCount() : kRowsBefore) &&
                l.graph.loadedCategory == (loaded ? category::Fuel : kCategoryBefore),
            "only a whole graph load sets the row count and the category");

    const qsizetype cellsRead = std::min<qsizetype>(std::max<qsizetype>(items - kHeaderItems, 0),
                                                    qsizetype(CategoryTable::Rows) * kStored);
    const int rowsUsed = int((cellsRead + kStored - 1) / kStored);
    const int lastRow = std::min(std::max(rowsUsed, l.graphRowsUsed) + 1, CategoryTable::Rows);
    if (headerRead) {
        require(sameCells(l.graph.table, l.main.table, lastRow, figureColumns(category::Fuel)),
                "the graph table holds the cells read of the columns graphs use");
        l.graphRowsUsed = rowsUsed;
    }

    bool read = true;
    try {
        readCategoryFile(kFuelFile, l.read);
    } catch (...) {
        read = false;
    }
    require(read == whole, "readCategoryFile reads a whole file and throws for any other");
    if (read)
        require(l.read.rowCount() == l.main.table.rowCount() && sameCells(l.read, l.main.table, lastRow),
                "readCategoryFile gives the table LoadCategory gives");
    require(FuzzDataDir::instance().takeReports() == 0, "readCategoryFile reports nothing itself");
    return 0;
}
