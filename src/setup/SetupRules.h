// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace odova {

// The rules behind the Setup and Advanced Setup windows, apart from the
// widgets that show them.

// The option marked for the start category (settings entry 61): 1 to 8 that
// category, 10 "Last Selected", 11 "None"; any other value, Alerts (9)
// included, marks "Last Selected".
int defaultCategoryOption(const QString& entry);
// The option marked for the start vehicle (entry 60): 1 "Last Selected",
// 2 "Show Vehicle List", anything else 0 "None".
int defaultVehicleOption(const QString& entry);
// A whole number with a blank before its digits, as the settings store an
// option's index and as messages show some numbers.
QString leadingBlankNumber(int number);

// A character typed or pasted into a category title: a double quote becomes
// an apostrophe (the settings file quotes its texts), a code above 127 is
// dropped (0); others pass unchanged.
int titleKey(int code);
constexpr int kTitleLength = 25;
// "Print " + title + " Notebook...", the title's ampersands kept as text.
QString printLogCaption(const QString& title);

// Early-warning boxes take digits only, up to their length. `keptLength` is
// the length the box keeps when the character replaces its selection.
bool acceptsDigit(int code, int keptLength, int maxDigits);
// What an early-warning entry shows, and holds, when the window loads: the
// entry when it is a number, else empty text.
QString earlyWarningText(const QString& entry);
// The distance label of the early-warning margins.
QString distanceLabel(bool metric);

// A colour as settings entry 68 stores it: red + 256 * green + 65536 * blue,
// with a blank before the digits.
QString colourEntryText(const QColor& colour);

// The grid's row count offered in every category.
constexpr int kFewestRows = 12;
constexpr int kMostRows = 2000;
constexpr int kRowDigits = 4;
// The message refusing a row count; nothing when it is accepted.
std::optional<QString> rowCountRefusal(double rows);

} // namespace odova
