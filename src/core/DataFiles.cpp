// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFiles.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"
#include "core/SaveConflict.h"
#include "core/TextCodec.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>

namespace odova {

namespace {

constexpr int kBlankRunEndsTable = 3;

// Numbers go out as number items; text and date cells (as their date text)
// as text items, so date text in column 1 is written unchanged.
void writeCell(RecordWriter& writer, const CellValue& cell)
{
    switch (cell.kind()) {
    case CellValue::Number:
        writer.number(cell.toNumber());
        break;
    case CellValue::Text:
        writer.text(cell.text());
        break;
    case CellValue::Date:
        writer.text(cell.toText());
        break;
    }
}

// Each text of a table lies on its own on the heap: those of a row a few
// ahead are asked for while a row is written, so the memory is not waited
// for cell by cell.
constexpr int kRowsFetchedAhead = 4;

void fetchTexts(const CategoryTable& table, int row)
{
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
        __builtin_prefetch(table.cell(column, row).text().constData());
}

// The header is the first line of a file a save wrote, a few dozen bytes;
// the rows after it would only be decoded to be dropped.
constexpr qsizetype kHeaderBytes = 1024;

// The header from the lines a file starts with, when they tell it for sure:
// they are ASCII, so that they decode alike as part of the whole file in
// either of its encodings, and the header's last item ends before the last
// whole line does, so that no item can run on past them. Nothing otherwise.
std::optional<CategoryHeader> headerOfStart(const QByteArray& start)
{
    if (std::any_of(start.begin(), start.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return std::nullopt;
    const qsizetype lines = start.lastIndexOf('\n') + 1;
    RecordReader reader(QString::fromLatin1(start.first(lines)));
    try {
        CategoryHeader header = readCategoryHeader(reader);
        if (reader.atEnd())
            return std::nullopt;
        return header;
    } catch (const OdovaError&) {
        return std::nullopt; // the whole file tells which error, if any
    }
}

} // namespace

void setCellFromItem(CategoryTable& table, int column, int row, const RecordItemView& item)
{
    if (!item.quoted && isNumber(item.text)) {
        const double number = leadingNumber(item.text);
        if (std::isfinite(number)) {
            table.setCellNumber(column, row, number);
            return;
        }
    }
    table.setCellText(column, row, item.text);
}

CategoryHeader readCategoryHeader(RecordReader& reader)
{
    CategoryHeader header;
    header.highestReading = reader.nextText(ItemKind::Number);
    header.lowestDueReading = reader.nextText(ItemKind::Number);
    header.earliestDueDate = reader.nextText(ItemKind::Date);
    return header;
}

CategoryHeader readCategoryFileHeader(const QString& fileName)
{
    const QByteArray start = RecordReader::fileStart(fileName, kHeaderBytes);
    if (start.size() < kHeaderBytes) {
        RecordReader reader(decodeFileText(start));
        return readCategoryHeader(reader);
    }
    if (std::optional<CategoryHeader> header = headerOfStart(start))
        return *std::move(header);
    RecordReader reader = RecordReader::fromFile(fileName);
    return readCategoryHeader(reader);
}

void readCategoryRows(CategoryTable& table, RecordReader& reader, int& row, StoredColumnSet kept)
{
    int lastRow = 0;
    int lastColumn = CategoryTable::StoredColumns;
    const auto clearRest = qScopeGuard([&] { table.clearAfter(lastRow, lastColumn); });
    for (row = 1; row <= CategoryTable::Rows && !reader.atEnd(); ++row) {
        // Freeing the texts a load writes over reads them: they are fetched
        // ahead as well.
        if (row + kRowsFetchedAhead <= CategoryTable::Rows)
            fetchTexts(table, row + kRowsFetchedAhead);
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
            if (kept.test(std::size_t(column - 1))) {
                setCellFromItem(table, column, row, reader.nextView());
            } else {
                reader.skip();
                table.setCellText(column, row, QStringView());
            }
            lastRow = row;
            lastColumn = column;
        }
    }
    table.setRowCount(lastRow);
}

void readCategoryFile(const QString& fileName, CategoryTable& table)
{
    // The rows are read over the table, as a load reads them, so its texts
    // take the new ones in place; until they are reached it is emptied
    // whatever ends the read.
    table.setRowCount(0);
    auto emptied = qScopeGuard([&] { table.clear(); });
    if (!DataFileExists(fileName))
        return;
    RecordReader reader = RecordReader::fromFile(fileName);
    if (reader.atEnd())
        return;
    readCategoryHeader(reader);
    emptied.dismiss();
    int row = 0;
    readCategoryRows(table, reader, row);
}

// The characters the records of these rows take, numbers counted at their
// longest plain text, so that the writer takes its room once.
qsizetype recordsSize(const CategoryTable& table, const std::vector<int>& rows)
{
    constexpr qsizetype kLongestNumber = 24;
    constexpr qsizetype kQuotesAndComma = 3;
    constexpr qsizetype kLineEnd = 2;
    qsizetype size = 0;
    for (const int row : rows) {
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
            const CellValue& cell = table.cell(column, row);
            size += cell.kind() == CellValue::Text ? cell.text().size() + kQuotesAndComma : kLongestNumber;
        }
        size += kLineEnd;
    }
    return size;
}

std::vector<int> writtenRows(const CategoryTable& table)
{
    std::vector<int> rows;
    int blankRun = 0;
    for (int row = 1; row <= kLastRowWritten; ++row) {
        if (table.isRowBlank(row)) {
            if (++blankRun == kBlankRunEndsTable)
                break;
            continue;
        }
        blankRun = 0;
        rows.push_back(row);
    }
    return rows;
}

bool holdsRowsPastLastWritten(const CategoryTable& table)
{
    for (int row = kLastRowWritten + 1; row <= CategoryTable::Rows; ++row)
        if (!table.isRowBlank(row))
            return true;
    return false;
}

void writeCategoryRecords(RecordWriter& writer, const Settings& settings, const CategoryTable& table,
                          int& row, int& column)
{
    for (int header = entry::HighestReading; header <= entry::EarliestDueDate; ++header)
        writer.text(settings.entry(header));
    writer.endRecord();
    const std::vector<int> rows = writtenRows(table);
    writer.reserve(recordsSize(table, rows));
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (at + kRowsFetchedAhead < rows.size())
            fetchTexts(table, rows[at + kRowsFetchedAhead]);
        row = rows[at];
        for (column = 1; column <= CategoryTable::StoredColumns; ++column)
            writeCell(writer, table.cell(column, row));
        writer.endRecord();
    }
}

bool LoadCategory(AppState& state, int category, StoredColumnSet kept)
{
    if (category < 1 || category > CategoryTable::Columns)
        return false;
    int row = 0;
    Operation load(QStringLiteral("Error loading data"));
    load.naming(row, category);
    return load.run([&] {
        load.at(1);
        // The report names the table and, once known, its file, so a damaged
        // file can be found.
        const QString title = categoryTitle(state.settings, category);
        load.setExtra(title);
        const QString fileName = vehicleFileName(state.settings.entry(entry::BaseName), category);
        load.setExtra(title + QStringLiteral(" (") + fileName + QLatin1Char(')'));
        // A statistics run's tables are only counted, never saved, and the
        // table shown is loaded again after the run: they keep no fingerprint.
        const bool held = !state.statisticsRunning;
        FileFingerprint taken = statusBeforeRead(fileName);
        if (held)
            state.categoryFile = taken;
        if (!DataFileExists(fileName)) {
            if (!state.statisticsRunning && state.mainWindow)
                state.mainWindow->moveGridToFirstRow();
            state.table.setRowCount(0);
            state.table.clear();
            return;
        }
        Hourglass hourglass;
        load.at(2);
        RecordReader reader = readHeldFile(fileName, taken);
        if (held)
            state.categoryFile = std::move(taken);
        if (reader.atEnd()) {
            state.table.clear();
            state.table.setRowCount(0);
        } else {
            load.at(3);
            readCategoryHeader(reader);
            load.at(4);
            readCategoryRows(state.table, reader, row, kept);
        }
        state.currentCategory = category;
    });
}

namespace {

// The table again as its file now holds it; the edits are given up.
void reloadCategory(AppState& state)
{
    if (LoadCategory(state, state.currentCategory))
        state.unsavedChanges = false;
    if (state.mainWindow)
        state.mainWindow->redrawGrid();
}

} // namespace

void ReloadChangedCategory(AppState& state)
{
    if (state.currentCategory == 0 || state.unsavedChanges || state.statisticsRunning)
        return;
    const QString fileName = vehicleFileName(state.settings.entry(entry::BaseName), state.currentCategory);
    if (state.categoryFile.path == fileName && !unchangedSince(state.categoryFile, fileName))
        reloadCategory(state);
}

void SaveCategory(AppState& state)
{
    int row = 0;
    int column = 0;
    Operation save(QStringLiteral("Error saving data to disk"));
    save.naming(row, column);
    const bool saved = save.run([&] {
        Hourglass hourglass;
        save.at(1);
        const QString fileName =
            vehicleFileName(state.settings.entry(entry::BaseName), state.currentCategory);
        RecordWriter writer;
        save.at(2);
        writeCategoryRecords(writer, state.settings, state.table, row, column);
        save.at(3);
        if (!unchangedSince(state.categoryFile, fileName) &&
            !resolveChangedFile(writer, fileName, [&state] { reloadCategory(state); }))
            return;
        state.categoryFile = savedFingerprint(fileName, writer.save(fileName));
        state.unsavedChanges = false;
    });
    if (!saved && state.mainWindow)
        state.mainWindow->redrawGrid();
}

} // namespace odova
