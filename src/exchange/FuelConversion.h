// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"
#include "exchange/ImportRecords.h"

namespace odova::exchange {

class DateCells;
class UnitConversion;

// Turns a file's fill-ups, in the order of their dates and readings, into
// Fuel rows appended to `converted`:
// - the start reading is the previous fill-up's end, left for the plan to
//   join to the table (CandidateRow::startDerived), unless the file gives
//   it; a fill-up after a missed one, or after a line of the file that
//   gave no fill-up, starts at its own end: no distance is ever given to
//   fuel that was not counted;
// - partial fill-ups are combined into the next full one (costs summed,
//   the price the total cost over the total fuel); a cost missing is
//   quantity x price, a price missing cost / quantity; a fill-up without
//   a reading is carried on as a partial one is. Those with no full one
//   after them are left for the partial fill-ups calculator
//   (ConvertedImport::leftPartials), or refused when they have no cost.
void convertFillups(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
                    ConvertedImport& converted);

} // namespace odova::exchange
