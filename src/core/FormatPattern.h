// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// Formats a value with a display pattern:
//   "#" optional digit, "0" required digit, "," thousands grouping,
//   "." decimal point, "%" percent (value times 100), any other character
//   literal ("$#,###,###.00", "##0.0%", "######0.00", "0.000").
// Named forms: "Standard" (two decimals with thousands separators, "#,##0.00"),
// "Short Date" (the value is a day number, in the user's short date form) and
// "yyyy" (the year of that day number). An empty pattern gives plain number
// text. Rounds halves away from zero. Numbers are in the program's own form,
// whatever the regional settings: "," groups thousands, "." marks decimals.
QString formatPattern(double value, const QString& pattern);

// Whether the pattern is the named date form "Short Date".
bool isDatePattern(const QString& pattern);

} // namespace odova
