// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <QByteArray>
#include <QString>

namespace odova::exchange {

// The records of a Drivvo export. Its section lines are English
// ("##Refuelling", "##Service", "##Expense"; other sections are passed
// over), the header after each is in the user's language, and each
// section's columns are read by the names of its header (CsvHeader), as
// the sections differ (the expense section's "Payment method" stands where
// the service section's notes do):
// - refuelling: odometer, date, price per unit, total cost, volume, tank
//   filled (a yes of any language; anything else a partial fill-up), notes;
// - service (to Maint.) and expense (to the table its type fits):
//   odometer, date, total cost, type (the description), place (the
//   mechanic of a service), notes.
// The odometer's header may name its unit ("(km)", "(mi)"), the price's its
// fuel unit ("/ L", "/ gal"). Dates are read in the order the file's dates
// tell, numbers with the decimal mark its numbers tell.
SourceRecords readDrivvo(const QString& fileName, const QByteArray& bytes);

} // namespace odova::exchange
