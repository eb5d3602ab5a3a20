// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova::exchange {

// What the stored columns of a table hold, by the fixed layouts: a date, a
// number or a text (ColumnConfig::DateValue, NumberValue, TextValue; 0 for
// a column the table does not show).
int storedColumnKind(int category, int column);

// A number as a column of the table shows it: rounded to the decimals of
// the column's display format ("######0.0" one), "." as decimal point.
QString shownColumnNumber(double value, int category, int column);
// The value that text reads as.
double roundedAsShown(double value, int category, int column);

} // namespace odova::exchange
