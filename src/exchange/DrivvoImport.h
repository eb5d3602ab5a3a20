// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <QByteArray>
#include <QString>

namespace odova::exchange {

// The records of a Drivvo export. Its section lines are English
// ("##Refuelling", "##Service", "##Expense"; other sections are passed
// over), the header after each is in the user's language, so items are read
// by their place:
// - refuelling: 0 odometer, 1 date, 3 price per unit, 4 total cost,
//   5 volume, 6 tank filled (a yes of any language; anything else a partial
//   fill-up), 27 notes;
// - service (to Maint.) and expense (to the table its type fits): 0
//   odometer, 1 date, 2 total cost, 3 type (the description), 4 place (the
//   mechanic of a service), 7 notes.
// The odometer's header may name its unit ("(km)", "(mi)"), the price's its
// fuel unit ("/ L", "/ gal"). Dates are read in the order the file's dates
// tell, numbers with the decimal mark its numbers tell.
SourceRecords readDrivvo(const QString& fileName, const QByteArray& bytes);

} // namespace odova::exchange
