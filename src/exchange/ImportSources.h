// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvFields.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportRecords.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace odova {
class Settings;
}

namespace odova::exchange {

// The files an import reads: a CSV with a header row (also a table this
// program exported), a Fuelio backup or a Drivvo export.
enum class SourceFormat { Csv, Fuelio, Drivvo };
enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };

// How a CSV writes its items; guessed from the file and confirmed by the user.
struct CsvLayout {
    QChar separator = u',';
    DateOrder dateOrder = DateOrder::YearMonthDay;
    QChar decimalMark = u'.';
    bool operator==(const CsvLayout&) const = default;
};

// One file to import, as the user confirmed it.
struct ImportSource {
    QString fileName; // without its folder, for the messages
    QByteArray bytes;
    SourceFormat format = SourceFormat::Csv;
    CsvLayout layout; // CSV only
    int category = 0; // CSV only: the table its rows go to, 1 to 9
    // The units its readings and fuel count in; none: those the file names.
    std::optional<SourceUnits> units;
    // CSV only: what each column is read as, when the user chose it for a
    // header the import does not know; empty: by the header's names.
    std::vector<ColumnChoice> columns;
};

SourceFormat detectSourceFormat(const QByteArray& bytes);
// The items of a CSV's first records (its header and first rows) in the
// layout.
QList<QStringList> firstCsvRecords(const QByteArray& bytes, const CsvLayout& layout, int count);
CsvLayout guessCsvLayout(const QByteArray& bytes);
// The table a CSV's rows fit: by the file name ending in a category's title
// (as the export names its files, exportFileName), else by its header;
// Misc. when nothing fits.
// A header the user chose the columns of is read as `columns` say.
int guessCsvCategory(const QByteArray& bytes, const QString& fileName, const Settings& settings,
                     const std::vector<ColumnChoice>& columns = {});

// The units a file names in its headers (or, in a Fuelio backup, its
// vehicle's units), read in the source's layout; Native where it names none.
SourceUnits guessSourceUnits(const ImportSource& source);

// Reads every source and turns its records into rows of the vehicle's
// tables, in the program's units (entries 20 and 81 of the settings), dates
// in the data files' form.
// A type of cost goes to the table `chosen` names for it, else to the one
// its file's words or numbers tell.
ConvertedImport convertSources(const std::vector<ImportSource>& sources, const Settings& settings,
                               const CostTypeTables& chosen = CostTypeTables());

// Which converted rows each table gains: duplicates of a row already there
// (or of an earlier new row) are skipped, a table that would pass 1998 rows
// is marked over the limit. Partial fill-ups left over go to the empty rows
// of the vehicle's partial fill-ups sheet (rows 1 to 7), those it already
// holds skipped; with no room left they are refused.
ImportPlan planImport(const ConvertedImport& converted, const ExistingRows& existing, QDate today,
                      const PfcSheet& partials = PfcSheet());

} // namespace odova::exchange
