// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"

#include <QDate>
#include <QString>
#include <optional>

namespace odova {

struct AppState;
class CellValue;

// True when the value holds a valid stored date (see validDate in
// core/Regional.h). Today (for dates written without a year) is read once by
// the caller's operation.
bool IsValidDate(const CellValue& value, QDate today);
bool IsValidDate(const QString& text, QDate today);

// The earliest-due-date sentinel: day number 2,900,000, later than any date.
inline const char* kNoDueDate = "2900000";
constexpr double kNoDueReading = 9999999;

// Entries 36 to 38 from the headers of the current vehicle's ".V-1" and
// ".V-9" files; a missing file leaves its entries empty. False when a
// header could not be read (reported): then no entry changes.
bool LoadAlertSummary(AppState& state);
// Entry 36: the highest start or end reading of the loaded Fuel table.
void FindHighestReading(AppState& state);
// Entries 37 and 38: the lowest positive due reading and the earliest due
// date of the loaded Alerts table.
void FindAlertLows(AppState& state, QDate today);

// Entry 39 from entries 36 to 38 and 69 to 71: "0" none, "1" due, "2" early
// warning. Returns the colours of the "Alerts" category button, which the
// main window applies; selected tells whether that button is the shown one.
ColourPair SetAlerts(AppState& state, bool alertsButtonSelected, QDate today);

// The colours of an Alerts table cell (columns 1 and 2) by its own due date
// and reading; nothing when the cell keeps the grid's colours.
std::optional<ColourPair> AlertCellColours(AppState& state, int row, int column, QDate today);

} // namespace odova
