// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"
#include "exchange/ImportRecords.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace odova {
class Settings;
}

namespace odova::exchange {

class DateCells;

// The key a type of cost is chosen by (CostTypeTables): its name folded.
QString costTypeKey(QStringView kind);

// Turns a file's records into rows of the vehicle's tables, appended to
// `converted`, and passes on the lines it refused and its warnings.
// - Fill-ups become Fuel rows (convertFillups).
// - Readings and fuel are converted to the vehicle's units (entries 20 and
//   81) when the file declares others; an hours vehicle's readings are
//   taken as they are.
// - The other rows go to the table chosen for their type of cost, else to
//   their record's, in the order of their dates (alerts in the file's
//   order); an expense's notes follow its description. Each type of cost
//   is listed in `converted` with its tables and rows.
void convertRecords(const SourceRecords& records, const Settings& settings, const CostTypeTables& chosen,
                    DateCells& dates, ConvertedImport& converted);

} // namespace odova::exchange
