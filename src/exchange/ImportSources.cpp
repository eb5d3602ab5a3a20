// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportSources.h"

#include "exchange/CsvFile.h"
#include "exchange/DrivvoImport.h"
#include "exchange/FuelioImport.h"
#include "exchange/GenericCsvImport.h"
#include "exchange/ImportCells.h"
#include "exchange/ImportConversion.h"

#include <QStringTokenizer>

namespace odova::exchange {

namespace {

SourceRecords recordsOf(const ImportSource& source)
{
    switch (source.format) {
    case SourceFormat::Fuelio:
        return readFuelio(source.fileName, source.bytes);
    case SourceFormat::Drivvo:
        return readDrivvo(source.fileName, source.bytes);
    // The CSV reader takes the whole source because the layout, category and chosen columns apply
    // to that format alone.
    default:
        return readGenericCsv(source);
    }
}

} // namespace

// By the first line that is not blank: a section line "## Vehicle" opens a
// Fuelio backup, one without the blank ("##Refuelling") a Drivvo export.
SourceFormat detectSourceFormat(const QByteArray& bytes)
{
    const QString text = decodeImportText(bytes).text;
    for (QStringView line : qTokenize(text, u'\n')) {
        line = line.trimmed();
        // One leading quote is dropped so that a section line written in quotes is still
        // recognised; a line holding nothing else then counts as blank.
        if (line.startsWith(u'"'))
            line = line.mid(1);
        if (line.isEmpty())
            continue;
        if (!line.startsWith(QLatin1String("##")))
            return SourceFormat::Csv;
        return line.mid(2).startsWith(u' ') ? SourceFormat::Fuelio : SourceFormat::Drivvo;
    }
    // Reached when no line holds any text, so an empty file counts as a CSV.
    return SourceFormat::Csv;
}

SourceUnits guessSourceUnits(const ImportSource& source)
{
    // Reads the whole source and keeps only the units, so each call costs a full read.
    return recordsOf(source).units;
}

QList<QStringList> firstCsvRecords(const QByteArray& bytes, const CsvLayout& layout, int count)
{
    QList<QStringList> items;
    for (const CsvRecord& record :
         readCsvRecords(decodeImportText(bytes).text, layout.separator, std::size_t(count)))
        items << record.fields;
    return items;
}

ConvertedImport convertSources(const std::vector<ImportSource>& sources, const Settings& settings,
                               const CostTypeTables& chosen)
{
    ConvertedImport converted;
    DateCells dates;
    for (const ImportSource& source : sources) {
        SourceRecords records = recordsOf(source);
        // Set before the conversion, while the numbers are still in the file's units. The choice
        // replaces distance and volume together, even with Native: a reading of 100 in a file
        // naming miles counts as 100 km once the user picks Kilometre.
        if (source.units)
            records.units = *source.units;
        convertRecords(records, settings, chosen, dates, converted);
    }
    return converted;
}

} // namespace odova::exchange
