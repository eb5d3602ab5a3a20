// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CategoryTable.h"
#include "core/CellValue.h"
#include "core/RecordReader.h"

#include <vector>

namespace odova {

struct AppState;
class RecordWriter;
class Settings;

// Stores a data file item in a cell: text when quoted, a number when
// unquoted and numeric. A number beyond the double range stays its text: as
// infinity it would be saved as "inf", which reads back as no number at all.
void setCellFromItem(CategoryTable& table, int column, int row, const RecordItemView& item);

// The header of a vehicle data file: the alert summary (entries 36 to 38)
// at the time it was saved.
struct CategoryHeader {
    QString highestReading;
    QString lowestDueReading;
    QString earliestDueDate;
};

// Reads the three header items, each no longer than its kind allows.
// Throws OdovaError as the reader does.
CategoryHeader readCategoryHeader(RecordReader& reader);
// The header of a data file, read from the file's first bytes alone: the
// same items and errors as readCategoryHeader over RecordReader::fromFile.
CategoryHeader readCategoryFileHeader(const QString& fileName);

// Reads the rows after a data file's header into the table, six items a
// row, up to row 2000 or the end of the file, and sets the row count.
// Whatever the rows read do not overwrite is emptied, also when a short
// file ends the read with an error. `row` tells where a failure came. The
// items of the columns not kept are read past and their cells left empty.
void readCategoryRows(CategoryTable& table, RecordReader& reader, int& row,
                      StoredColumnSet kept = allStoredColumns());

// Reads a data file of the vehicle into a table of its own (header
// skipped), leaving the program's category table alone. A missing or empty
// file gives an empty table. Throws OdovaError when the file cannot be read.
void readCategoryFile(const QString& fileName, CategoryTable& table);

// The last row a save writes: a table keeps at most 1998 rows across a
// save, although the grid offers 2000.
constexpr int kLastRowWritten = 1998;

// The rows the writer keeps of a table: the non-blank rows up to the first
// run of three blank rows, at most row 1998, in their order.
std::vector<int> writtenRows(const CategoryTable& table);

// True when a row after the last one a save writes holds data, which the
// save would drop.
bool holdsRowsPastLastWritten(const CategoryTable& table);

// The records of a category file as SaveCategory writes them: the alert
// summary header (entries 36 to 38), then the rows the writer keeps, six
// items each. `row` and `column` tell where a failure came.
void writeCategoryRecords(RecordWriter& writer, const Settings& settings, const CategoryTable& table,
                          int& row, int& column);

// Replaces the category table with the rows of the current vehicle's file
// for the category (base name + ".V-" + digit) and makes it the current
// category. A missing file gives an empty table and leaves the current
// category as it was. False when nothing was loaded: the category is not
// one of 1 to 9, or the file could not be read (reported; the rows read so
// far stay, the row count and the current category keep their values).
// Only the columns kept are filled; a table loaded in part is for reading
// figures from, never for showing or saving.
bool LoadCategory(AppState& state, int category, StoredColumnSet kept = allStoredColumns());

// Writes the category table to the current category's file: the alert
// summary header, then the non-blank rows up to the first run of three blank
// rows (at most row 1998). Clears the unsaved-change flag when it succeeds.
// A file changed on disk since it was loaded is not written without asking
// (resolveChangedFile); after a reload or keeping both, the table is the
// file's.
void SaveCategory(AppState& state);

// Loads the table shown again when its file changed on disk since it was
// loaded and the table holds no unsaved edits.
void ReloadChangedCategory(AppState& state);

} // namespace odova
