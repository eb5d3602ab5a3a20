// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"
#include "exchange/ImportRecords.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>

namespace odova {
class Settings;
}

namespace odova::exchange {

// The table a cost of another program's category goes to, by the words of
// the category's name, without case: service or maintenance Maint., repair
// Repairs, insurance Insurance, registration, tax or licence License, wash
// or clean Cleaning, purchase Purchase, anything else Misc.
int costCategory(QStringView name);

// Dates in the data files' form as cells hold them; each day's text is made
// once for all the files of an import.
class DateCells {
public:
    QString text(QDate date);

private:
    QHash<qint64, QString> m_texts; // by Julian day
};

// Turns a file's records into rows of the vehicle's tables, appended to
// `converted`, and passes on the lines it refused.
// - Fill-ups, in the order of their dates and readings, become Fuel rows:
//   the start reading the previous fill-up's end (empty for the first and
//   after a missed fill-up) unless the file gives it; partial fill-ups are
//   combined into the next full one (costs summed, the price the total cost
//   over the total fuel); a cost missing is quantity x price, a price
//   missing cost / quantity. A partial fill-up with no full one after it is
//   refused.
// - Readings and fuel are converted to the vehicle's units (entries 20 and
//   81) when the file declares others; an hours vehicle's readings are
//   taken as they are.
// - The other rows go to their record's table in the order of their dates
//   (alerts in the file's order); an expense's notes follow its description.
void convertRecords(const SourceRecords& records, const Settings& settings, DateCells& dates,
                    ConvertedImport& converted);

} // namespace odova::exchange
