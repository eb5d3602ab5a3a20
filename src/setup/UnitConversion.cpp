// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/UnitConversion.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"
#include "core/SettingsFiles.h"
#include "tools/PfcRules.h"
#include "vehicles/VehicleList.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace odova {

namespace {

constexpr double kKilometresPerMile = 1.609344;
constexpr double kLitresPerGallon = 3.785411784;
constexpr std::array kConvertedCategories{category::Fuel, category::Maintenance, category::Repairs,
                                          category::Alerts};
const QString kHoursType = QStringLiteral("Hour");

// The decimals the grid shows readings and prices with.
constexpr int kReadingDecimals = 1;
constexpr int kPriceDecimals = 3;

void convertColumn(CategoryTable& table, int column, double factor, int decimals)
{
    for (int row = 1; row <= CategoryTable::Rows; ++row) {
        const CellValue& cell = table.cell(column, row);
        if (cell.kind() != CellValue::Text || !isNumber(cell.text()))
            continue;
        table.setCell(column, row, CellValue::fromText(convertedNumber(cell.text(), factor, decimals)));
    }
}

void convertEntry(Settings& settings, int number, double factor)
{
    settings.setEntry(number, convertedNumber(settings.entry(number), factor, kReadingDecimals));
}

// One vehicle file's header entries and rows, read over the last file's,
// so that the tables' room is taken once. False for a missing or empty
// file: there is nothing to convert.
bool readVehicleFile(const QString& fileName, Settings& header, CategoryTable& table)
{
    if (!QFile::exists(fileName))
        return false;
    RecordReader reader = RecordReader::fromFile(fileName);
    if (reader.atEnd())
        return false;
    for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
        header.setEntry(number, reader.nextText());
    int row = 0;
    readCategoryRows(table, reader, row);
    return true;
}

StagedSave stage(const RecordWriter& records, const QString& fileName, const StagedWriter& writer)
{
    return onFile(fileName,
                  [&] { return writer ? writer(records, fileName) : records.prepareSave(fileName); });
}

// The partial fill-ups sheet's prices; a sheet that cannot be read whole
// (its load reports why) is left as it is rather than written shortened.
void stagePfcPrices(const QString& baseName, const UnitFactors& factors, QDate today,
                    const StagedWriter& writer, std::vector<StagedSave>& pending)
{
    const QString fileName = vehicleFileName(baseName, QStringLiteral(".PFC"));
    if (!QFile::exists(fileName))
        return;
    PfcLoad load = LoadPfcData(fileName, today);
    if (!load.complete)
        return;
    for (int row = 1; row <= PfcSheet::Rows; ++row) {
        QString& price = load.sheet.cell(row, 3);
        price = convertedNumber(price, factors.price, kPriceDecimals);
    }
    pending.push_back(stage(pfcRecords(load.sheet, today), fileName, writer));
}

void stageVehicle(const QString& baseName, const UnitFactors& factors, QDate today,
                  const StagedWriter& writer, std::vector<StagedSave>& pending)
{
    Settings header;
    CategoryTable table;
    // Every file's header holds the summary readings; only four hold readings in their rows.
    for (int category = 1; category <= category::Count; ++category) {
        const QString fileName = vehicleFileName(baseName, category);
        if (!onFile(fileName, [&] { return readVehicleFile(fileName, header, table); }))
            continue;
        convertTable(table, category, factors);
        convertSettingsReadings(header, factors);
        RecordWriter records;
        int row = 0;
        int column = 0;
        writeCategoryRecords(records, header, table, row, column);
        pending.push_back(stage(records, fileName, writer));
    }
    stagePfcPrices(baseName, factors, today, writer, pending);
}

bool isDistanceVehicle(const VehicleList& list, int row)
{
    return !list.cell(row, VehicleList::FileName).isEmpty() &&
           list.cell(row, VehicleList::Type) != kHoursType;
}

QStringList distanceVehicles(const VehicleList& list)
{
    QStringList names;
    for (int row = 1; row <= VehicleList::Rows; ++row)
        if (isDistanceVehicle(list, row))
            names << list.cell(row, VehicleList::FileName);
    return names;
}

} // namespace

UnitFactors unitFactors(bool toMetric)
{
    return toMetric ? UnitFactors{kKilometresPerMile, 1 / kLitresPerGallon}
                    : UnitFactors{1 / kKilometresPerMile, kLitresPerGallon};
}

QString convertedNumber(const QString& text, double factor, int decimals)
{
    if (!isNumber(text))
        return text;
    // Stored with a point whatever the user's decimal separator.
    return QString::number(leadingNumber(text) * factor, 'f', decimals);
}

void convertTable(CategoryTable& table, int category, const UnitFactors& factors)
{
    if (std::find(kConvertedCategories.begin(), kConvertedCategories.end(), category) ==
        kConvertedCategories.end())
        return;
    const CategoryColumns& columns = categoryColumns(category);
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
        const ColumnContent content = columns.column(column).content;
        if (content == ColumnContent::Reading)
            convertColumn(table, column, factors.distance, kReadingDecimals);
        else if (content == ColumnContent::Price)
            convertColumn(table, column, factors.price, kPriceDecimals);
    }
}

void convertSettingsReadings(Settings& settings, const UnitFactors& factors)
{
    convertEntry(settings, entry::HighestReading, factors.distance);
    convertEntry(settings, entry::LowestDueReading, factors.distance);
}

bool distanceRecordsExist(QDate today)
{
    if (!QFile::exists(kVehicleListFile))
        return false;
    VehicleList list;
    VehicleColumnWidths widths{};
    if (LoadVehicleList(list, widths, today) == VehicleListLoad::Failed)
        return false;
    for (const QString& baseName : distanceVehicles(list))
        for (const int category : kConvertedCategories)
            if (QFileInfo(vehicleFileName(baseName, category)).size() > 0)
                return true;
    return false;
}

void convertAllRecords(AppState& state, bool toMetric, QDate today, const StagedWriter& writer)
{
    // The settings are written from what the program holds, so a settings
    // file another program changed since it was loaded is not written over.
    if (!unchangedSince(state.settingsFile, kSettingsFile))
        throw OdovaError(OdovaError::FileAccess,
                         kSettingsFile + QStringLiteral(" has changed on disk since Odova loaded it"));
    const UnitFactors factors = unitFactors(toMetric);
    VehicleList list;
    VehicleColumnWidths widths{};
    if (LoadVehicleList(list, widths, today) == VehicleListLoad::Failed)
        throw OdovaError(OdovaError::FileNotFound, QStringLiteral("The vehicle list could not be read"));

    // Everything is read and written to temporary files before any file is
    // renamed; a failure drops the pending saves and their temporary files.
    std::vector<StagedSave> pending;
    const QString shownBase = state.settings.entry(entry::BaseName);
    bool shownIsDistance = false;
    for (int row = 1; row <= VehicleList::Rows; ++row) {
        const QString baseName = list.cell(row, VehicleList::FileName);
        if (!isDistanceVehicle(list, row))
            continue;
        shownIsDistance |= baseName == shownBase;
        stageVehicle(baseName, factors, today, writer, pending);
        list.setCell(
            row, VehicleList::StartReading,
            convertedNumber(list.cell(row, VehicleList::StartReading), factors.distance, kReadingDecimals));
    }
    pending.push_back(stage(vehicleListRecords(list, widths, today), kVehicleListFile, writer));

    Settings settings = state.settings;
    // The early-warning box takes whole numbers.
    settings.setEntry(entry::WarningDistance,
                      convertedNumber(settings.entry(entry::WarningDistance), factors.distance, 0));
    if (shownIsDistance) {
        convertSettingsReadings(settings, factors);
        convertEntry(settings, entry::StartReading, factors.distance);
    }
    RecordWriter settingsRecords;
    int number = 0;
    writeSettingsRecords(settingsRecords, settings, number);
    pending.push_back(stage(settingsRecords, kSettingsFile, writer));

    for (StagedSave& save : pending)
        onFile(save.path(), [&] { save.commit(); });
    onFile(pending.front().path(), [&] { syncDirectoryOf(pending.front().path()); });

    state.settings = settings;
    // The files written here are what the program now holds: no change on
    // disk to ask about at their next save.
    settingsWrittenElsewhere(state);
    if (shownIsDistance) {
        convertTable(state.table, state.currentCategory, factors);
        if (!state.categoryFile.path.isEmpty())
            state.categoryFile = takeFingerprint(state.categoryFile.path);
    }
}

} // namespace odova
