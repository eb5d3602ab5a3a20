// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFuzz.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "core/Numbers.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "vehicles/VehicleList.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The input after its first byte as one category file of an earlier
// version's vehicle "FZ" (base + ".1DT" to ".7DT", ".DT1" to ".DT8" or
// ".VC1" to ".VC8"), read and converted by the vehicle data step of an
// import. The first byte picks the version, the old category and whether
// Repairs start as a copy of Maintenance.

using namespace odova;
using namespace odova::fuzz;

namespace {

const QString kBase = QStringLiteral("FZ");
constexpr int kHeaderItems = 3;
const QByteArray kEmptyFile = "\"\",\"\",\"\"\r\n";

struct Choice {
    int version;
    int oldCategory;
    bool duplicate;
};

Choice choiceOf(const OldFileInput& input)
{
    const int categories = input.version == 2 ? 7 : 8;
    return {input.version, 1 + (input.choice / 3) % categories, (input.choice / 24) % 2 == 1};
}

// The categories of this version made from the old one, by the table of
// each version written out once more.
std::vector<int> newCategories(const Choice& c)
{
    if (c.oldCategory == 1)
        return {category::Fuel};
    if (c.oldCategory == 2) {
        if (c.version == 3)
            return {category::Maintenance, category::Alerts};
        if (c.duplicate)
            return {category::Maintenance, category::Repairs};
        return {category::Maintenance};
    }
    if (c.version == 3)
        return {c.oldCategory};
    if (c.version == 4 && c.oldCategory == 8)
        return {category::Alerts};
    return {c.oldCategory + 1};
}

// The list the vehicle data step reads: one vehicle, FZ.
void writeVehicleList()
{
    VehicleList list;
    list.setCell(1, VehicleList::Name, QStringLiteral("Fuzzed"));
    list.setCell(1, VehicleList::FileName, kBase);
    writeFile(kVehicleListFile, encodeFileText(vehicleListRecords(list, {10, 10, 10, 7, 10}).contents()));
}

// An old file reads whole when it is empty, or holds its header and whole
// records, or at least 2000 of them (the items after them are ignored).
bool readsWhole(qsizetype items, int itemsPerRecord)
{
    const qsizetype rowItems = items - kHeaderItems;
    return items == 0 || (rowItems >= 0 && (rowItems % itemsPerRecord == 0 ||
                                            rowItems / itemsPerRecord >= CategoryTable::Rows));
}

// The Fuel conversion overflows when a quantity or price read (columns 4
// and 5 of a row not empty in both), or the cost made of them, lies beyond
// the number range; the partly read last row of a broken file counts too.
bool fuelOverflows(const QList<RecordItem>& items, int itemsPerRecord)
{
    if (items.size() < kHeaderItems)
        return false;
    const qsizetype cells =
        std::min<qsizetype>(items.size() - kHeaderItems, qsizetype(CategoryTable::Rows) * itemsPerRecord);
    const auto text = [&](qsizetype cell) {
        return cell < cells ? items[kHeaderItems + cell].text : QString();
    };
    for (qsizetype first = 0; first < cells; first += itemsPerRecord) {
        const QString quantityText = text(first + 3);
        const QString priceText = text(first + 4);
        if (quantityText.isEmpty() && priceText.isEmpty())
            continue;
        const double quantity = leadingNumber(quantityText);
        const double price = leadingNumber(priceText);
        if (!std::isfinite(quantity) || !std::isfinite(price) ||
            (quantity != 0 && price != 0 && !std::isfinite(quantity * price)))
            return true;
    }
    return false;
}

// The items after the header, each with whether it was quoted.
QStringList rowItems(const QByteArray& file)
{
    QStringList items;
    for (const RecordItem& item : itemsOf(file).mid(kHeaderItems))
        items << (item.quoted ? u'"' + item.text : item.text);
    return items;
}

// A file the import wrote loads without a report, and what a save writes of
// the table gives the same records after the header (which carries the
// alert summary of the moment).
const CategoryTable& checkWritten(int category)
{
    static AppState state;
    state.settings = Settings();
    state.settings.setEntry(entry::BaseName, kBase);
    const QByteArray written = readFile(vehicleFileName(kBase, category));
    require(LoadCategory(state, category) && FuzzDataDir::instance().takeReports() == 0,
            "an imported file loads");
    RecordWriter saved;
    int row = 0;
    int column = 0;
    writeCategoryRecords(saved, state.settings, state.table, row, column);
    require(rowItems(encodeFileText(saved.contents())) == rowItems(written),
            "an imported file saves again unchanged");
    return state.table;
}

// Version 4 Fuel dates are dates in the short date form or empty.
void checkFuelDates(const CategoryTable& fuel)
{
    for (int row = 1; row <= fuel.rowCount(); ++row) {
        const QString date = fuel.cell(1, row).toText();
        const std::optional<QDate> read = validDate(date, kOldImportToday);
        require(date.isEmpty() || (read && storedDateText(*read) == date),
                "a version 4 Fuel date is a short date or empty");
    }
}

// Version 3 alerts keep a due date, a due reading and a description only.
void checkAlerts(const CategoryTable& alerts)
{
    for (int row = 1; row <= alerts.rowCount(); ++row)
        for (int column = 4; column <= CategoryTable::StoredColumns; ++column)
            require(alerts.cell(column, row).isEmpty(), "an alert holds three cells");
}

} // namespace

// A whole old file imports without a report; a broken one is reported once
// for each category made from it, and the rows read before the break are
// imported. Versions 2 and 3 leave all nine files of the vehicle (the
// others with only their header), version 4 only those made from the old
// file, every one but Fuel a copy of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir& dir = FuzzDataDir::instance();
    const OldFileInput input = oldFileInput(bytesOf(data, size));
    const Choice choice = choiceOf(input);
    removeFilesBut({kVehicleListFile});
    if (!QFile::exists(kVehicleListFile))
        writeVehicleList();
    writeFile(oldDataFile(choice.version, kBase, choice.oldCategory), input.file);

    static AppState state;
    runImportStep(state, {choice.version, choice.duplicate}, [](const ImportContext& context) {
        importVehicleData(context, ListOutcome::Converted);
        return true;
    });
    const std::vector<int> made = newCategories(choice);
    const bool copied = choice.version == 4 && choice.oldCategory != 1;
    const QList<RecordItem> items = itemsOf(input.file);
    const bool whole = copied || readsWhole(items.size(), choice.version == 3 ? 8 : 6);

    const int loads = choice.version == 3 ? 1 : int(made.size());
    const bool overflow = choice.oldCategory == 1 && fuelOverflows(items, choice.version == 3 ? 8 : 6);
    require(dir.takeReports() == (whole ? 0 : loads) + (overflow ? 1 : 0),
            "a broken old file is reported for each category made, an overflow once");
    if (overflow)
        require(dir.lastReport().startsWith(
                    QStringLiteral("Error importing V%1 vehicle data:  Overflow (Error #6-2-1-1) ")
                        .arg(choice.version)),
                "an overflow is reported for the Fuel category");
    else if (!whole)
        require(dir.lastReport().startsWith(choice.version == 2 ? QStringLiteral("Error loading V2.x data:  ")
                                            : choice.version == 3
                                                ? QStringLiteral("Error loading V3 vehicle data:  ")
                                                : QStringLiteral("Error loading V4.x vehicle data:  ")),
                "the report names the old data");

    for (int category = 1; category <= category::Count; ++category) {
        const bool fromOld = std::find(made.begin(), made.end(), category) != made.end();
        const QString file = vehicleFileName(kBase, category);
        const bool failed = overflow && category == category::Fuel;
        require(QFile::exists(file) == ((choice.version != 4 || fromOld) && !failed),
                "the vehicle's files are there");
        if (!QFile::exists(file))
            continue;
        if (copied) {
            require(readFile(file) == input.file, "a version 4 file is copied");
            continue;
        }
        if (!fromOld) {
            require(readFile(file) == kEmptyFile, "a category without old data holds an empty header");
            continue;
        }
        const CategoryTable& table = checkWritten(category);
        if (choice.version == 4 && category == category::Fuel)
            checkFuelDates(table);
        else if (choice.version == 3 && category == category::Alerts)
            checkAlerts(table);
    }
    return 0;
}
