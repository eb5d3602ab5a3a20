#include "graphs/GraphLoader.h"

#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/SafeBaseName.h"
#include "graphs/GraphState.h"

#include <QScopeGuard>

namespace odova {

namespace {

constexpr int kHeaderItems = 3;
constexpr int kLastCategory = 8;

// As the main program reads cells: text when quoted, a number when unquoted
// and numeric.
CellValue cellFromItem(RecordItem item)
{
    if (!item.quoted && isNumber(item.text))
        return CellValue::fromNumber(leadingNumber(item.text));
    return CellValue::fromText(std::move(item.text));
}

QString fileOf(const GraphState& state, int category)
{
    return vehicleFileName(state.settings.entry(entry::BaseName), category);
}

void readRows(CategoryTable& table, RecordReader& reader, int& row)
{
    // Whatever the rows read do not overwrite is emptied after, also when a
    // short file ends the load.
    int lastRow = 0;
    int lastColumn = CategoryTable::StoredColumns;
    const auto clearRest = qScopeGuard([&] { table.clearAfter(lastRow, lastColumn); });
    for (row = 1; row <= CategoryTable::Rows && !reader.atEnd(); ++row) {
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
            table.setCell(column, row, cellFromItem(reader.next()));
            lastRow = row;
            lastColumn = column;
        }
    }
    table.setRowCount(lastRow);
}

} // namespace

bool graphFileExists(const GraphState& state, int category)
{
    return FileExists(fileOf(state, category));
}

bool LoadCategoryForGraph(GraphState& state, int category)
{
    if (category < 1 || category > kLastCategory)
        return true;
    int location = 0;
    int row = 0;
    try {
        location = 1;
        const QString fileName = fileOf(state, category);
        if (!FileExists(fileName)) {
            state.table.setRowCount(0);
            state.table.clear();
            state.loadedCategory = category;
            return true;
        }
        Hourglass hourglass;
        location = 2;
        RecordReader reader = RecordReader::fromFile(fileName);
        location = 3;
        for (int item = 0; item < kHeaderItems; ++item)
            reader.next();
        location = 4;
        readRows(state.table, reader, row);
        state.loadedCategory = category;
        return true;
    } catch (...) {
        ReportError(QStringLiteral("Error loading data from disk for graphing."), OdovaError::current(),
                    location, row, category);
        return false;
    }
}

} // namespace odova
