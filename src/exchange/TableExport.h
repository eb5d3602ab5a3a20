// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

namespace odova {
class CategoryTable;
class Settings;
} // namespace odova

namespace odova::exchange {

// How exported items are separated and numbers written: by default commas
// and a decimal point, as other programs read them; the local-spreadsheet
// form takes semicolons and a decimal comma, for spreadsheets of the
// decimal-comma locales, which would read "1.449" as 1449. (The program
// itself always runs with a decimal point, so that form cannot follow the
// user's own locale.)
struct CsvForm {
    QChar separator = u',';
    QChar decimalMark = u'.';
    // The spreadsheets that read semicolons decode UTF-8 only after a
    // byte order mark.
    bool byteOrderMark = false;
};
CsvForm localSpreadsheetForm();

// The column names of a table's export, in order. Fuel: "Date", "Odometer"
// (end reading), "Start Odometer", "Gallons" or "Liters", "Price", "Cost",
// "Distance", the efficiency in the vehicle's unit ("MPG", "L/100Km",
// "Km/L", "GPH" or "L/Hr"), "Notes". Every reading's name ends with its
// unit: "(mi)", "(km)" or "(h)".
QStringList exportHeader(const Settings& settings, int category);

// One table as CSV: the header line, then one line for each row the writer
// of the data files keeps (so empty rows are left out). Dates as
// yyyy-MM-dd (a first-column cell that is no date as its text), numbers in
// plain decimal notation, the derived Fuel values empty where the grid shows
// "---", and a text starting with "=", "+", "-" or "@" after an apostrophe,
// so a spreadsheet never runs it as a formula. The derived Fuel values are
// rounded as the grid shows them. Today places dates typed without a year.
QString exportTableText(const Settings& settings, int category, const CategoryTable& table,
                        const CsvForm& form, QDate today);
// The same in UTF-8, as the file holds it: after a byte order mark when the
// form asks for one.
QByteArray exportTableBytes(const Settings& settings, int category, const CategoryTable& table,
                            const CsvForm& form, QDate today);

// The file a table of the current vehicle is exported to: base name (entry
// 16), a blank, the category title (exportTitle) and ".csv"; a title an
// earlier table already has is followed by the category number ("CAR Other
// (8).csv"). Throws OdovaError when the base name is no safe file name.
QString exportFileName(const Settings& settings, int category);
// A category's title as the file names hold it: characters that cannot be
// in a file name here or on the disks such files are carried on (/ \ : * ?
// " < > | and control characters) as "_", points at its end left out.
QString exportTitle(const Settings& settings, int category);

} // namespace odova::exchange
