// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvRecords.h"
#include "exchange/ImportSources.h"

#include <QStringList>
#include <vector>

namespace odova::exchange {

// Guesses of how a file writes its dates and numbers, from the items
// themselves; each gives `fallback` when nothing in the file tells.

// By the dates' fields: a four-digit first field means year first, a first
// field above 12 day first, a second one above 12 month first; the order
// most dates tell wins.
DateOrder guessDateOrder(const QStringList& dates, DateOrder fallback);

// By the items that are numbers with a "." or ",": one with both has its
// decimal mark last; one with the same mark twice groups with it; a single
// mark with other than three digits after it is the decimal mark. Items
// with other characters (dates, words) tell nothing.
QChar guessDecimalMark(const std::vector<CsvRecord>& records, QChar fallback);

// The order of a date pattern's fields ("dd.MM.yyyy", "MM/dd/yyyy"), by
// its letters without case; month, day, year when it has none of them.
DateOrder dateOrderOfPattern(const QString& pattern);
// The order of the user's short date form.
DateOrder regionalDateOrder();

} // namespace odova::exchange
