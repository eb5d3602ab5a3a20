// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"
#include "exchange/ImportSources.h"

namespace odova::exchange {

// The records of a CSV with a header row (CsvHeader), read in the source's
// confirmed layout, for the table the source names:
// - Fuel: date, odometer (the end reading), start odometer, quantity, cost,
//   price, notes, a partial or a fill-to-full flag (1, true, yes of any
//   language or "full"; "partial" in either column means partial), a missed
//   fill-up flag;
// - Maint. and Repairs: date, odometer, description, mechanic, cost, notes;
// - the expense tables: date, description, cost, notes;
// - Alerts: due date (or date), due odometer (or odometer), description;
//   each alert needs a due date or a due reading.
// A description left out is taken from a category or type column. The
// columns are read by their names, or as the source's column choices say.
SourceRecords readGenericCsv(const ImportSource& source);

} // namespace odova::exchange
