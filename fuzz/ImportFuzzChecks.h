// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "FuzzSupport.h"
#include "core/Categories.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "exchange/ImportSources.h"

#include <QDate>

// What every import of another program's file must give, whatever the
// file: rows of the vehicle's tables as the grid stores typed cells, lines
// refused for a table, and a plan that skips what is already there.

namespace odova::fuzz {

using namespace odova::exchange;

inline const QDate kImportToday(2024, 2, 29);

// One of three vehicles: miles and gallons, kilometres and litres, hours.
inline Settings importVehicle(int variant)
{
    Settings settings;
    settings.setEntry(entry::VehicleType, variant % 3 == 2 ? QStringLiteral("Hour") : QStringLiteral("Mile"));
    settings.setEntry(entry::UnitSystem, variant % 3 == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    return settings;
}

inline bool isNumberCell(const QString& cell)
{
    return isNumber(cell) && cell == cell.trimmed();
}

inline bool isNumberOrEmpty(const QString& cell)
{
    return cell.isEmpty() || isNumberCell(cell);
}

// A date cell is a valid date in the short date form, as the grid writes it.
inline bool isDateCell(const QString& cell)
{
    const std::optional<QDate> date = validDate(cell, kImportToday);
    return date && storedDateText(*date) == cell;
}

inline bool isTextCell(const QString& cell)
{
    return !cell.contains(u'"') && !cell.contains(u'\r') && !cell.contains(u'\n');
}

// Dates, readings and amounts in their columns; texts a data file can hold.
inline void checkRow(int category, const StoredRow& row)
{
    for (const QString& cell : row)
        require(isTextCell(cell), "a cell holds no double quote or line break");
    if (category == category::Alerts) {
        require((row[0].isEmpty() || isDateCell(row[0])) && isNumberOrEmpty(row[1]),
                "an alert has a due date or nothing, a due reading or nothing");
        require(!row[0].isEmpty() || !row[1].isEmpty(), "an alert falls due at a date or a reading");
        return;
    }
    require(isDateCell(row[0]), "a row has a date");
    if (category == category::Fuel) {
        require(isNumberOrEmpty(row[1]) && isNumberCell(row[2]) && isNumberOrEmpty(row[3]) &&
                    isNumberOrEmpty(row[4]),
                "a fill-up has an end reading, a start, cost and price when known");
    } else if (category == category::Maintenance || category == category::Repairs) {
        require(isNumberOrEmpty(row[1]) && isNumberOrEmpty(row[4]), "a job's reading and cost are numbers");
    } else {
        require(isNumberOrEmpty(row[2]) && row[3].isEmpty() && row[4].isEmpty() && row[5].isEmpty(),
                "an expense has a date, a description and a cost");
    }
}

// Each table gains its new rows but those met before; planned again over
// the rows it would then hold, it gains none.
inline void checkPlan(const ConvertedImport& converted)
{
    const ImportPlan plan = planImport(converted, ExistingRows(), kImportToday);
    std::size_t refused = 0;
    for (int category = 1; category <= category::Count; ++category) {
        const TablePlan& table = plan.tables[std::size_t(category)];
        const std::size_t candidates = converted.rows[std::size_t(category)].size();
        require(table.rowsToAdd.size() + std::size_t(table.duplicatesSkipped) == candidates,
                "every new row is added or skipped");
        require(table.overLimit == (table.rowsToAdd.size() > std::size_t(TablePlan::MostRows)),
                "a table over 1998 rows is marked");
        refused += table.refused.size();
    }
    const std::size_t unplaced =
        converted.leftPartials.size() - std::size_t(plan.partialsAdded + plan.partialsSkipped);
    require(plan.partialsAdded <= PfcSheet::CompleteRow - 1, "partial fill-ups go to rows 1 to 7 only");
    require(refused == converted.refused.size() + unplaced,
            "every refused line belongs to a table, and so does every partial fill-up without room");

    const ImportPlan again = planImport(
        converted, [&](int category) { return plan.tables[std::size_t(category)].rowsToAdd; }, kImportToday);
    for (int category = 1; category <= category::Count; ++category)
        require(again.tables[std::size_t(category)].rowsToAdd.empty(), "rows already there are not added");
}

inline void checkImport(const ImportSource& source, const Settings& settings)
{
    FuzzDataDir::instance();
    ConvertedImport converted = convertSources({source}, settings);
    // Every type of cost sent to Purchase goes there, whatever the file's words.
    CostTypeTables chosen;
    for (const CostType& type : converted.costTypes)
        chosen.insert(type.key, 6);
    if (!chosen.isEmpty()) {
        converted = convertSources({source}, settings, chosen);
        for (const CostType& type : converted.costTypes)
            require(type.table == 6 && type.rows > 0, "a type of cost goes to the table chosen for it");
    }
    // Lines end with CR LF, LF or CR, the same bytes in both encodings.
    const QByteArray& bytes = source.bytes;
    const int lines = int(bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n")) + 1;
    for (int category = 1; category <= category::Count; ++category) {
        for (const CandidateRow& row : converted.rows[std::size_t(category)]) {
            require(row.file == source.fileName && row.line >= 1 && row.line <= lines,
                    "a row names its line");
            checkRow(category, row.cells);
        }
    }
    for (const LineNote& line : converted.refused)
        require(line.file == source.fileName && line.line >= 1 && line.line <= lines &&
                    !line.reason.isEmpty(),
                "a refused line names its line and why");
    checkPlan(converted);
}

} // namespace odova::fuzz
