// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CellValue.h"

#include <QDate>

namespace odova {

struct AppState;
class CategoryTable;
class GridActions;

// Filters one character typed into the main grid, moving or editing: the
// editing shortcuts ("*" clears, the double quote copies the cell above,
// "x" enters today's date or a reading) and the keys each column accepts.
// Returns the character to pass on, or 0 to swallow it.
int FilterKey(AppState& state, GridActions& grid, int keyCode, bool editing, QDate today);

// Checks an edited cell before it is stored, with the program's messages;
// a refused value comes back empty. A date becomes a date value.
CellValue ValidateCell(const AppState& state, int row, int column, const QString& text, QDate today);

// Asks once about an accepted reading that looks mistyped (see
// ReadingDoubts.h); true when the value is kept, false when the user
// answers No. Only the grid's own edits ask: tools write without it.
bool KeepDoubtfulReading(const AppState& state, int row, int column, const CellValue& value);

// Puts a value into the category table, unless the display is stopped.
void StoreCell(AppState& state, int row, int column, const CellValue& value);

// Moves the rows below one row up by one place; the last row becomes blank.
void deleteTableRow(CategoryTable& table, int row);

} // namespace odova
