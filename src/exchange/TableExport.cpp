// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/TableExport.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/ColumnConfig.h"
#include "core/ColumnTitles.h"
#include "core/DataFiles.h"
#include "core/FuelDerivation.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "core/Settings.h"
#include "exchange/CsvWriter.h"
#include "exchange/StoredColumns.h"

#include <vector>

namespace odova::exchange {

namespace {

// An exported column: its name and the table column it comes from; Fuel
// columns 7 to 9 are the derived distance, quantity and efficiency.
struct ExportColumn {
    QString header;
    int column;
};

// A reading's name with the unit it counts in, so that an import into a
// vehicle of other units converts it: "Odometer (km)", "Odometer (h)".
QString withUnit(const char* name, const Settings& settings)
{
    const QString unit = settings.entry(entry::VehicleType) == QLatin1String("Hour") ? QStringLiteral("h")
                         : settings.flag(entry::UnitSystem)                          ? QStringLiteral("km")
                                                                                     : QStringLiteral("mi");
    return QLatin1String(name) + QStringLiteral(" (") + unit + u')';
}

std::vector<ExportColumn> fuelColumns(const Settings& settings)
{
    ColumnTitles titles;
    BuildColumnTitles(settings, titles);
    const QString quantity =
        settings.flag(entry::UnitSystem) ? QStringLiteral("Liters") : QStringLiteral("Gallons");
    const int efficiencyTitleSlot = categoryColumns(category::Fuel).column(fuelColumn::Efficiency).titleSlot;
    return {{QStringLiteral("Date"), fuelColumn::Date},
            {withUnit("Odometer", settings), fuelColumn::EndReading},
            {withUnit("Start Odometer", settings), fuelColumn::StartReading},
            {quantity, fuelColumn::Quantity},
            {QStringLiteral("Price"), fuelColumn::Price},
            {QStringLiteral("Cost"), fuelColumn::Cost},
            {withUnit("Distance", settings), fuelColumn::Distance},
            {titles.slot(efficiencyTitleSlot), fuelColumn::Efficiency},
            {QStringLiteral("Notes"), fuelColumn::Notes}};
}

// The names other programs import by, whatever the grid's titles say.
std::vector<ExportColumn> exportColumns(const Settings& settings, int category)
{
    switch (category) {
    case category::Fuel:
        return fuelColumns(settings);
    case category::Maintenance:
    case category::Repairs:
        return {{QStringLiteral("Date"), workColumn::Date},
                {withUnit("Odometer", settings), workColumn::Reading},
                {QStringLiteral("Description"), workColumn::Description},
                {QStringLiteral("Mechanic"), workColumn::Mechanic},
                {QStringLiteral("Cost"), workColumn::Cost},
                {QStringLiteral("Notes"), workColumn::Notes}};
    case category::Alerts:
        return {{QStringLiteral("Due Date"), alertColumn::DueDate},
                {withUnit("Due Odometer", settings), alertColumn::DueReading},
                {QStringLiteral("Description"), alertColumn::Description}};
    default:
        if (category < category::FirstExpense || category > category::LastExpense)
            throw OdovaError(OdovaError::OutOfRange);
        return {{QStringLiteral("Date"), expenseColumn::Date},
                {QStringLiteral("Description"), expenseColumn::Description},
                {QStringLiteral("Cost"), expenseColumn::Cost}};
    }
}

// A spreadsheet runs a text starting with one of these as a formula.
QString guarded(const QString& text)
{
    const char16_t first = text.isEmpty() ? 0 : text.front().unicode();
    if (first == u'=' || first == u'+' || first == u'-' || first == u'@')
        return QLatin1Char('\'') + text;
    return text;
}

QString withDecimalMark(QString number, QChar decimalMark)
{
    if (decimalMark != u'.')
        number.replace(u'.', decimalMark);
    return number;
}

QString numberText(double value, QChar decimalMark)
{
    return withDecimalMark(plainNumber(value), decimalMark);
}

// yyyy-MM-dd, digit by digit: QDate::toString (through the calendar and
// the locale) took a fifth of an export's time.
QString isoDate(QDate date)
{
    QString text(10, u'-');
    const auto put = [&text](int at, int value, int width) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            text[i] = QChar(u'0' + value % 10);
    };
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    put(0, year, 4);
    put(5, month, 2);
    put(8, day, 2);
    return text;
}

// A stored cell by the kind of its column; what is no date or number there
// goes out as its text.
QString storedItem(const CellValue& cell, int kind, const CsvForm& form, QDate today)
{
    if (kind == ColumnConfig::DateValue) {
        if (const auto date = validDate(cell, today))
            return isoDate(*date);
    } else if (kind == ColumnConfig::NumberValue) {
        // A number text goes out as typed, as the grid shows it ("18.50").
        if (cell.kind() == CellValue::Number)
            return numberText(cell.toNumber(), form.decimalMark);
        if (isNumber(cell.text()))
            return withDecimalMark(cell.text().trimmed(), form.decimalMark);
    }
    return guarded(cell.toText());
}

// Rounded to the decimals the grid shows the column with.
QString derivedItem(const DerivedValue& derived, int column, const CsvForm& form)
{
    if (derived.state != DerivedValue::Value)
        return QString();
    return numberText(roundedAsShown(derived.value, category::Fuel, column), form.decimalMark);
}

QString derivedItem(const FuelDerivation& derived, int column, const CsvForm& form)
{
    switch (column) {
    case 7:
        return derivedItem(derived.distance, column, form);
    case 8:
        return derivedItem(derived.quantity, column, form);
    default:
        return derivedItem(derived.efficiency, column, form);
    }
}

// Characters that no file name may hold on this or on the common removable
// disks' file systems; a title's points at its end are left out ("Maint."
// gives "CAR Maint.csv").
QString fileNamePart(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

CsvForm localSpreadsheetForm()
{
    return {u';', u',', true};
}

QStringList exportHeader(const Settings& settings, int category)
{
    QStringList header;
    for (const ExportColumn& column : exportColumns(settings, category))
        header << column.header;
    return header;
}

QString exportTableText(const Settings& settings, int category, const CategoryTable& table,
                        const CsvForm& form, QDate today)
{
    const std::vector<ExportColumn> columns = exportColumns(settings, category);
    CsvWriter csv(form.separator);
    for (const ExportColumn& column : columns)
        csv.item(column.header);
    csv.endRecord();
    for (const int row : writtenRows(table)) {
        const FuelDerivation derived =
            category == category::Fuel ? deriveFuelRow(settings, table, row) : FuelDerivation();
        for (const ExportColumn& column : columns) {
            if (column.column > CategoryTable::StoredColumns)
                csv.item(derivedItem(derived, column.column, form));
            else
                csv.item(storedItem(table.cell(column.column, row), storedColumnKind(category, column.column),
                                    form, today));
        }
        csv.endRecord();
    }
    return csv.text();
}

QByteArray exportTableBytes(const Settings& settings, int category, const CategoryTable& table,
                            const CsvForm& form, QDate today)
{
    const QByteArray text = exportTableText(settings, category, table, form, today).toUtf8();
    return form.byteOrderMark ? QByteArray("\xEF\xBB\xBF") + text : text;
}

QString exportTitle(const Settings& settings, int category)
{
    return fileNamePart(categoryTitle(settings, category));
}

QString exportFileName(const Settings& settings, int category)
{
    const QString title = exportTitle(settings, category);
    // Two tables with one title would share a file (the disks such files go
    // to often ignore case): the later one is told apart by its number.
    bool taken = false;
    for (int earlier = 1; earlier < category && !taken; ++earlier)
        taken = exportTitle(settings, earlier).compare(title, Qt::CaseInsensitive) == 0;
    const QString number = taken ? QStringLiteral(" (%1)").arg(category) : QString();
    return vehicleFileName(settings.entry(entry::BaseName),
                           QLatin1Char(' ') + title + number + QStringLiteral(".csv"));
}

} // namespace odova::exchange
