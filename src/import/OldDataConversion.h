// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>

namespace odova {

class CategoryTable;
class RecordReader;

// Reads the rows of an earlier version's category file into the table, as
// a load does: its header of three items is skipped, then records of
// itemsPerRecord items (6, or 8 in version 3) fill columns 1 onward, up to
// row 2000, and no cell of the previous table stays. A quoted item becomes
// text, an unquoted number a number. Throws OdovaError for a broken file;
// the cells read so far stay, and row tells the row reached.
void readOldRows(RecordReader& reader, CategoryTable& table, int itemsPerRecord, int& row);

// Old Fuel rows held the quantity in column 4 and the price in column 5;
// this version holds the cost there. Quantity and price both given: the
// cost is their product (a number). Price zero: the cost is emptied and a
// note in front of the notes keeps the quantity. Either way the notes end
// up as text. A quantity, price or cost beyond the number range throws
// OdovaError 6 (overflow); the rows before it are converted.
void convertFuelCosts(CategoryTable& table, int version);

// Version 4 kept Fuel dates in the date form of its day; those that are
// dates are written in the data files' form, the others emptied, in every
// row (also one a broken file left partly read).
void rewriteFuelDates(CategoryTable& table, QDate today);

// Version 3 kept maintenance work and alerts in one table of eight columns
// (due date, date done, due reading, reading done, description, mechanic,
// cost, notes). A row with a date done or a nonzero reading done is work
// done, appended to `work` as (date done, reading done, description,
// mechanic, cost, notes); any other is an alert, appended to `alerts` as
// (due date, due reading, description). Rows whose first five cells are
// empty are skipped; three of them in succession, or row 1999, end the table.
void splitV3Maintenance(const CategoryTable& old, CategoryTable& work, CategoryTable& alerts, QDate today);

} // namespace odova
