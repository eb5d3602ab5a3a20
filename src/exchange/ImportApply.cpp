// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportApply.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CommitJournal.h"
#include "core/DataFiles.h"
#include "core/OdovaError.h"
#include "core/SafeBaseName.h"
#include "core/Settings.h"

#include <memory>
#include <vector>

namespace odova::exchange {

namespace {

// Hands the cell values over as they are, without a detour through text, so kept rows are not
// reinterpreted. Columns count from 1.
void copyStoredCells(const CategoryTable& from, int fromRow, CategoryTable& to, int toRow)
{
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
        to.setCell(column, toRow, from.cell(column, fromRow));
}

// The rows a table's file keeps, closed up, with the new rows after them as
// the grid stores typed cells: as text.
CategoryTable mergedTable(const QString& fileName, const std::vector<StoredRow>& added)
{
    // Rows count from 1, so row is raised before each use and ends as the row count. If rows 1, 2
    // and 5 are kept and two are added, the kept ones land on 1 to 3 and the new ones on 4 and 5.
    CategoryTable read;
    readCategoryFile(fileName, read);
    CategoryTable merged;
    int row = 0;
    for (const int kept : writtenRows(read))
        copyStoredCells(read, kept, merged, ++row);
    for (const StoredRow& cells : added) {
        ++row;
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
            merged.setCell(column, row, CellValue::fromText(cells[std::size_t(column - 1)]));
    }
    merged.setRowCount(row);
    return merged;
}

// Entry 36 from a merged Fuel table, entries 37 and 38 from a merged Alerts
// table, by the routines Recalculate and Save use on the shown table.
void recomputeAlertSummary(Settings& summary, int category, const CategoryTable& merged, QDate today)
{
    // No other table feeds these entries, so the summary stays as it is.
    if (category != category::Fuel && category != category::Alerts)
        return;
    // The routines work on an AppState, so a scratch one is filled with the merged table and the
    // state on screen is left alone.
    const auto scratch = std::make_unique<AppState>();
    scratch->settings = summary;
    scratch->table = merged;
    scratch->currentCategory = category;
    if (category == category::Fuel)
        FindHighestReading(*scratch);
    else
        FindAlertLows(*scratch, today);
    // The scratch settings began as a copy of the summary, so copying all three entries back keeps
    // what an earlier table's pass put there.
    for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
        summary.setEntry(number, scratch->settings.entry(number));
}

// A table as it will be after the import, with the name of the file it replaces.
struct MergedFile {
    QString fileName;
    CategoryTable table;
};

StagedSave writeTemporary(const RecordWriter& records, const QString& fileName, const TableSaver& saver)
{
    return saver ? saver(records, fileName) : records.prepareSave(fileName);
}

RecordWriter tableRecords(const MergedFile& file, const Settings& summary)
{
    RecordWriter records;
    int row = 0;
    int column = 0;
    writeCategoryRecords(records, summary, file.table, row, column);
    return records;
}

QString partialsFileName(const Settings& settings)
{
    return vehicleFileName(settings.entry(entry::BaseName), QStringLiteral(".PFC"));
}

} // namespace

ExistingRows existingRowsOf(const Settings& settings)
{
    // Shared ownership lets the returned function outlive this call without reading the files
    // again. Slot 0 stays empty because categories count from 1.
    auto rows = std::make_shared<std::array<std::vector<StoredRow>, category::Count + 1>>();
    const QString base = settings.entry(entry::BaseName);
    for (int category = 1; category <= category::Count; ++category) {
        const QString fileName = vehicleFileName(base, category);
        CategoryTable table;
        onFile(fileName, [&] { readCategoryFile(fileName, table); });
        for (const int row : writtenRows(table)) {
            StoredRow cells;
            for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
                cells[std::size_t(column - 1)] = table.cell(column, row).toText();
            (*rows)[std::size_t(category)].push_back(std::move(cells));
        }
    }
    // at() throws for a number beyond category::Count instead of reading past the array.
    return [rows](int category) { return rows->at(std::size_t(category)); };
}

PfcSheet existingPartials(const Settings& settings, QDate today)
{
    return LoadPfcData(partialsFileName(settings), today).sheet;
}

QString overLimitText(const ImportPlan& plan, const Settings& settings)
{
    for (int category = 1; category <= category::Count; ++category) {
        const TablePlan& table = plan.tables[std::size_t(category)];
        if (!table.overLimit)
            continue;
        // The refused total, not the excess: 1990 existing rows and 20 to add are reported as
        // 2010.
        const qsizetype total = table.existingRows + qsizetype(table.rowsToAdd.size());
        return QStringLiteral("The %1 table would hold %2 rows, more than the %3 a table can hold.  "
                              "Nothing was imported.")
            .arg(categoryTitle(settings, category))
            .arg(total)
            .arg(TablePlan::MostRows);
    }
    return QString();
}

// Works in stages: merge every table in memory, stage every file, commit them together, and only
// then touch the caller's settings. Keep that order, since a throw in an earlier stage must leave
// both files and settings unchanged.
ImportResult applyImport(const ImportPlan& plan, Settings& settings, QDate today, const TableSaver& saver)
{
    if (const QString refusal = overLimitText(plan, settings); !refusal.isEmpty())
        throw OdovaError(OdovaError::OutOfRange, refusal);

    // Everything is read before anything is written.
    const QString base = settings.entry(entry::BaseName);
    // The recomputed entries collect in a copy, so a failure further down leaves the caller's
    // settings as they were.
    Settings summary = settings;
    std::vector<MergedFile> merged;
    ImportResult result;
    for (int category = 1; category <= category::Count; ++category) {
        const std::vector<StoredRow>& added = plan.tables[std::size_t(category)].rowsToAdd;
        // A table that gains nothing is neither read nor rewritten.
        if (added.empty())
            continue;
        const QString fileName = vehicleFileName(base, category);
        merged.push_back({fileName, onFile(fileName, [&] { return mergedTable(fileName, added); })});
        recomputeAlertSummary(summary, category, merged.back().table, today);
        result.rows += int(added.size());
        ++result.tables;
    }

    // Every table goes to its temporary file first; a failure drops the
    // pending saves, which removes their temporary files.
    std::vector<StagedSave> pending;
    // This cannot be joined with the loop above: each table's records are written with the
    // summary, which is complete only when the last table has been merged. A table staged earlier
    // could carry entries that a later one still changes.
    for (const MergedFile& file : merged)
        pending.push_back(onFile(file.fileName, [&] {
            return writeTemporary(tableRecords(file, summary), file.fileName, saver);
        }));
    if (plan.partialsAdded > 0) {
        const QString fileName = partialsFileName(settings);
        pending.push_back(onFile(
            fileName, [&] { return writeTemporary(pfcRecords(plan.partials, today), fileName, saver); }));
        result.partials = plan.partialsAdded;
    }
    // These point into pending, which still owns the saves, so nothing may be added to pending
    // from here on: growing it could move them.
    std::vector<StagedSave*> staged;
    for (StagedSave& save : pending)
        staged.push_back(&save);
    commitTogether(staged);

    // Reached only when the commit did not throw, so the settings match the files on disk.
    for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
        settings.setEntry(number, summary.entry(number));
    return result;
}

} // namespace odova::exchange
