// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>

namespace odova {

struct AppState;
class CategoryTable;
class Settings;

// What the table filler's boxes hold.
struct FillerInput {
    QString date;        // first date
    QString months;      // months between dates
    QString quantity;    // number of rows
    QString description; // of every row
    QString mileCost;    // cost of every row; for Alerts the first due reading
    QString incMile;     // Alerts: reading step
};

// The rows a save keeps: rows after this one never reach the data file.
constexpr int kRowsKeptBySave = 1998;

// The last row with a stored cell in use, typed since the load included.
int lastRowInUse(const CategoryTable& table);

// "Hour", "Km" or "Mile": the unit of the vehicle's readings.
QString unitWord(const Settings& settings);

// Checks a fill before it is made, with the program's messages and
// questions; in test mode a passed check says "Test O.K.". False when the
// fill is not to go ahead.
bool FillerTest(const AppState& state, int rowsOffered, const FillerInput& input, bool testMode, QDate today);

// Appends the rows after the last row in use, through the main grid, and
// marks the table changed. A failure while writing puts the table, its row
// count and the unsaved-change flag back as they were. True when filled.
bool FillTable(AppState& state, const FillerInput& input, QDate today);

} // namespace odova
