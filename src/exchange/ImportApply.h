// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/RecordWriter.h"
#include "exchange/ImportPlan.h"

#include <QDate>
#include <QString>
#include <functional>

namespace odova {
class Settings;
}

namespace odova::exchange {

// The rows each category file of the current vehicle (entry 16) holds, as
// the writer keeps them; all nine files are read here, once. Throws
// OdovaError naming the file that cannot be read.
ExistingRows existingRowsOf(const Settings& settings);
// The current vehicle's partial fill-ups sheet (base name + ".PFC"), as the
// partial fill-ups calculator loads it.
PfcSheet existingPartials(const Settings& settings, QDate today);

// Why an import must not start: the first table that would pass 1998 rows,
// with its title and the rows it would hold. Empty when every table fits.
QString overLimitText(const ImportPlan& plan, const Settings& settings);

struct ImportResult {
    int rows = 0;     // rows added in all
    int tables = 0;   // tables that gained rows
    int partials = 0; // partial fill-ups put in the calculator
};

// Writes one table's records to a temporary file beside its file; tests put
// a failing one in its place.
using TableSaver = std::function<StagedSave(const RecordWriter& records, const QString& fileName)>;

// Appends the planned rows to their tables, all or nothing: each table
// gaining rows is read, its kept rows and the new ones after them written to
// a temporary file beside it with the alert summary header (the Fuel highest
// reading and the Alerts lows recomputed as Save does), and only when all are
// written are they renamed into place. On success entries 36 to 38 hold the
// new summary. The partial fill-ups sheet, when it gains rows, is written
// with them. Throws OdovaError naming the table over the limit or the file
// that failed; the temporary files are then removed and no file changes.
ImportResult applyImport(const ImportPlan& plan, Settings& settings, QDate today,
                         const TableSaver& saver = TableSaver());

} // namespace odova::exchange
