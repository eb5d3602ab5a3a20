#pragma once

#include <QString>

namespace odova {

class RegionalSettings;

// Formats a value with a display pattern:
//   "#" optional digit, "0" required digit, "," thousands grouping,
//   "." decimal point, "%" percent (value times 100), any other character
//   literal ("$#,###,###.00", "##0.0%", "######0.00", "0.000").
// Named forms: "Standard" (two decimals with thousands separators, "#,##0.00"),
// "Short Date" (the value is a day number, shown in the short date form) and
// "yyyy" (the year of that day number). An empty pattern gives plain number
// text. Rounds halves away from zero. Output uses the settings' decimal point
// and thousands separator.
QString formatPattern(double value, const QString& pattern);
QString formatPattern(double value, const QString& pattern, const RegionalSettings& regional);

} // namespace odova
