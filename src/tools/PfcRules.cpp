// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/PfcRules.h"

#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/FillupTotals.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SaveConflict.h"

namespace odova {

namespace {

// Turns a sheet of partial fill-ups into one combined fill-up and carries the sheet to and from
// its file. Cells are kept as text, and RecalculatePfc parses them afresh on each call, so its
// result goes stale when a cell changes. LoadPfcData converts the file's dates and numbers to
// display form; pfcRecords converts them back, and SavePfcData writes its records. The fingerprint
// taken while loading is meant to come back as SavePfcData's last argument, which is how a change
// made to the file in between is noticed.
constexpr int kFileLines = 10;
const QString kNoFuel = QStringLiteral("---");

// A cost of 30 at a price of 4 gives 7.5 units, shown with two decimals. The two tests before the
// division keep a zero price out of it.
QString rowFuel(double cost, double price)
{
    if (cost == 0 && price == 0)
        return QString();
    if (cost == 0 || price == 0)
        return kNoFuel;
    return formatPattern(cost / price, QStringLiteral("#######.00"));
}

// Some row's cost has no fuel beside it: an average over the known fuel
// would come out too high, so none is offered.
bool costWithoutFuel(const PfcSheet& sheet)
{
    for (int row = 1; row <= PfcSheet::Rows; ++row)
        if (leadingNumber(sheet.cell(row, 2)) > 0 && leadingNumber(sheet.cell(row, 3)) == 0)
            return true;
    return false;
}

// The average of the totals as they are shown.
QString averagePrice(const PfcSheet& sheet, const PfcTotals& totals)
{
    // Uses the formatted totals instead of the raw sums, so the average agrees with the two
    // figures displayed beside it.
    const FillupTotals shown{leadingNumber(totals.cost), leadingNumber(totals.fuelTotal)};
    if (shown.fuel <= 0 && shown.cost <= 0)
        return QString();
    // The completing row needs fuel of its own: without it the average is "---", however many
    // partial rows are filled in.
    const double completeFuel = leadingNumber(totals.fuel[PfcSheet::CompleteRow - 1]);
    const std::optional<double> price = shown.pricePerUnit();
    if (!price || completeFuel <= 0 || costWithoutFuel(sheet))
        return kNoFuel;
    return formatPattern(*price, QStringLiteral("#######0.000"));
}

// The sheet shows a date in the user's form, the file holds it in its own.
QString sheetDate(const QString& fileText, QDate today)
{
    const auto date = validDate(fileText, today);
    return date ? shownDateText(*date) : QString();
}

// A text that shownDate does not accept is written as an empty field.
QString fileDate(const QString& sheetText, QDate today)
{
    const auto date = shownDate(sheetText, today);
    return date ? storedDateText(*date) : QString();
}

// A text that is no number becomes an empty field, not a zero.
QString fileNumber(const QString& text)
{
    return isNumber(text) ? pfcNumberText(leadingNumber(text)) : QString();
}

QString shownNumber(const QString& text, const QString& pattern)
{
    return isNumber(text) ? formatPattern(leadingNumber(text), pattern) : QString();
}

} // namespace

PfcTotals RecalculatePfc(const PfcSheet& sheet)
{
    PfcTotals totals;
    FillupTotals sum;
    bool anyFuel = false;
    bool anyCost = false;
    for (int row = 1; row <= PfcSheet::Rows; ++row) {
        QString& shown = totals.fuel[std::size_t(row - 1)];
        shown = rowFuel(leadingNumber(sheet.cell(row, 2)), leadingNumber(sheet.cell(row, 3)));
        // "---" is not empty, so a row with just a cost or just a price is enough to make the fuel
        // total appear.
        anyFuel = anyFuel || !shown.isEmpty();
        // Tests the text and not the value: a cost typed as 0 still brings up the cost total.
        anyCost = anyCost || !sheet.cell(row, 2).isEmpty();
        // The total fuel is the sum of the quantities as shown.
        sum.add(leadingNumber(sheet.cell(row, 2)), leadingNumber(shown));
    }
    totals.fuelTotal = anyFuel ? formatPattern(sum.fuel, QStringLiteral("#######.00")) : QString();
    totals.cost = anyCost ? formatPattern(sum.cost, QStringLiteral("######.00")) : QString();
    // averagePrice reads the row fuels, the fuel total and the cost from totals, so those must be
    // filled in first.
    totals.pricePerUnit = averagePrice(sheet, totals);
    totals.date = sheet.cell(PfcSheet::CompleteRow, 1);
    return totals;
}

QString pfcNumberText(double value)
{
    QString text = plainNumber(value);
    // The sign is set aside so that the leading zero is found in negative values too: "-0.5"
    // becomes "0.5", then ".5", then "-.5". A plain "0" has no point after it and stays.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

PfcLoad LoadPfcData(const QString& fileName, QDate today)
{
    PfcLoad load;
    // Declared outside the try block so that the report can name the row being read; 0 means the
    // failure came before the first row.
    int row = 0;
    try {
        load.file = statusBeforeRead(fileName);
        if (!DataFileExists(fileName)) {
            // A missing file counts as a complete load of an empty sheet, and the fingerprint
            // taken above is returned with it.
            load.complete = true;
            return load;
        }
        RecordReader reader = readHeldFile(fileName, load.file);
        for (row = 1; row <= PfcSheet::Rows; ++row) {
            // All three fields are read before the first is stored, so a row that breaks off
            // midway leaves its cells empty.
            const QString date = reader.nextText(ItemKind::Date);
            const QString cost = reader.nextText(ItemKind::Number);
            const QString price = reader.nextText(ItemKind::Number);
            load.sheet.cell(row, 1) = sheetDate(date, today);
            load.sheet.cell(row, 2) = shownNumber(cost, QStringLiteral("#######.00"));
            load.sheet.cell(row, 3) = shownNumber(price, QStringLiteral("#######0.000"));
        }
        load.complete = true;
    } catch (...) {
        // The error is reported and not passed on; the caller learns of it from complete, which is
        // still false.
        ReportError(QStringLiteral("Error loading PFC data"), OdovaError::current(), 1, row);
    }
    return load;
}

void SavePfcData(const QString& fileName, const PfcSheet& sheet, QDate today, const FileFingerprint& loaded)
{
    const RecordWriter records = pfcRecords(sheet, today);
    // The sheet is saved as its window closes: a reload leaves the file to
    // be shown next time.
    if (!unchangedSince(loaded, fileName) && !resolveChangedFile(records, fileName, [] {}))
        return;
    records.save(fileName);
}

RecordWriter pfcRecords(const PfcSheet& sheet, QDate today)
{
    RecordWriter writer;
    for (int line = 1; line <= kFileLines; ++line) {
        const bool sheetRow = line <= PfcSheet::Rows;
        writer.text(sheetRow ? fileDate(sheet.cell(line, 1), today) : QString());
        writer.text(sheetRow ? fileNumber(sheet.cell(line, 2)) : QString());
        writer.text(sheetRow ? fileNumber(sheet.cell(line, 3)) : QString());
        writer.endRecord();
    }
    return writer;
}

} // namespace odova
