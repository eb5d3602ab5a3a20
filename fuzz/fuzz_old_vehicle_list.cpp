// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFuzz.h"
#include "core/Categories.h"
#include "core/SafeBaseName.h"
#include "import/VehicleListConversion.h"
#include "vehicles/VehicleList.h"

// The input after its first byte as the vehicle list of an earlier version
// ("Odova2VS.DAT", "Odova3VS.DAT" or "Odova_VL.DAT", by that byte), read
// and converted by the vehicle list step of an import; then, for a list of
// a few vehicles, the vehicle data step reads the list made and takes each
// vehicle in it (none of them has old data files here). Each vehicle costs
// that step nine files, so longer lists are left to the list step alone.

using namespace odova;
using namespace odova::fuzz;

namespace {

const QByteArray kTodaysList = "\"today's list\"\r\n";
constexpr int kItemsPerRecord = VehicleList::Columns;
constexpr int kMostVehiclesWithData = 3;

// The old records that name a data file base (version 2 kept it second,
// the others last; version 4's list has a header record first).
int vehiclesNamed(const QList<RecordItem>& items, int version)
{
    const qsizetype base = version == 2 ? 1 : kItemsPerRecord - 1;
    int named = 0;
    for (qsizetype first = version == 4 ? kItemsPerRecord : 0; first + base < items.size();
         first += kItemsPerRecord)
        named += !items[first + base].text.isEmpty();
    return named;
}

// A version 2 type as this version stores it, written out once more.
QString typeFromV2(const QString& old)
{
    const QString upper = old.toUpper();
    if (upper == QLatin1String("MILES"))
        return QStringLiteral("Mile");
    if (upper == QLatin1String("HOURS"))
        return QStringLiteral("Hour");
    return {};
}

// The cell of this version's list made from an old record (version 2 kept
// name, file base, start date, start reading, type).
QString expectedCell(int version, const QList<RecordItem>& items, qsizetype record, int column)
{
    const qsizetype first = record * kItemsPerRecord;
    if (version != 2)
        return items[first + column - 1].text;
    switch (column) {
    case VehicleList::Name:
        return items[first].text;
    case VehicleList::StartDate:
        return items[first + 2].text;
    case VehicleList::StartReading:
        return items[first + 3].text;
    case VehicleList::Type:
        return typeFromV2(items[first + 4].text);
    default:
        return items[first + 1].text;
    }
}

// The rows the vehicle data step reads from the list made: after its
// header, up to 200 records (version 4: 100), a last one cut short dropped.
QList<ListRecord> importedRows(const QList<RecordItem>& items, int version)
{
    QList<ListRecord> rows;
    const qsizetype limit = version == 4 ? 100 : VehicleList::Rows;
    for (qsizetype first = kItemsPerRecord; first + kItemsPerRecord <= items.size() && rows.size() < limit;
         first += kItemsPerRecord) {
        ListRecord row;
        for (int column = 0; column < kItemsPerRecord; ++column)
            row[std::size_t(column)] = items[first + column].text;
        rows << row;
    }
    return rows;
}

// With the vehicle data step, every vehicle of the list made with a base
// name gets its files: a safe name the nine files of an empty header
// (version 4 removes them instead), any other name a report and no file.
// Nothing else is left in the folder.
void checkVehicles(const QList<RecordItem>& list, int version, bool withData)
{
    QStringList expected{oldVehicleListFile(version), kVehicleListFile};
    int refused = 0;
    for (const ListRecord& row : withData ? importedRows(list, version) : QList<ListRecord>()) {
        const QString& base = row[VehicleList::FileName - 1];
        if (base.isEmpty())
            continue;
        if (!isSafeBaseName(base)) {
            ++refused;
            continue;
        }
        for (int category = 1; category <= category::Count && version != 4; ++category) {
            const QString file = vehicleFileName(base, category);
            expected << file;
            require(readFile(file) == "\"\",\"\",\"\"\r\n", "a vehicle without old data has empty files");
        }
    }
    require(FuzzDataDir::instance().takeReports() == refused, "each unsafe base name is reported");
    expected.removeDuplicates();
    expected.sort();
    QStringList present = QDir::current().entryList(QDir::Files | QDir::Hidden);
    present.sort();
    require(present == expected, "the folder holds the list and the vehicles' files only");
}

} // namespace

// Any old list imports without a report, but one with a text too long,
// which is reported, and none at all (an empty input after the first byte):
// both leave today's list. Version 4's is copied as it is;
// the others give a list file of a header and 200 rows that loads whole: the
// old records (version 2 up to 200, version 3 up to 100; a last record cut
// short is dropped) in this version's order, the other rows empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const OldFileInput input = oldFileInput(bytesOf(data, size));
    removeFilesBut({});
    placeFile(oldVehicleListFile(input.version), input.file);
    writeFile(kVehicleListFile, kTodaysList);

    bool tooLong = false;
    const QList<RecordItem> items = itemsOf(input.file, &tooLong);
    // Versions 2 and 3 read up to 200 and 100 records: a text too long
    // among them is damage; version 4's list is copied unread.
    const int oldRecords = input.version == 2 ? 200 : 100;
    const bool damaged = tooLong && input.version != 4 && items.size() < oldRecords * kItemsPerRecord;
    const bool withData = !tooLong && vehiclesNamed(items, input.version) <= kMostVehiclesWithData;
    static AppState state;
    int reports = 0;
    ListOutcome made = ListOutcome::Failed;
    runImportStep(state, {input.version, false}, [&](const ImportContext& context) {
        made = importVehicleList(context);
        reports = FuzzDataDir::instance().takeReports();
        if (withData)
            importVehicleData(context, made);
        return true;
    });
    if (input.file.isEmpty() || damaged) {
        const ListOutcome expected = input.file.isEmpty() ? ListOutcome::NotFound : ListOutcome::Failed;
        require(made == expected && reports == (damaged ? 1 : 0) &&
                    FuzzDataDir::instance().takeReports() == 0,
                "no old list is nothing to import, a damaged one is reported");
        require(readFile(kVehicleListFile) == kTodaysList, "today's list stays");
        return 0;
    }
    require(made == ListOutcome::Converted && reports == 0, "an old list imports without a report");
    const QByteArray written = readFile(kVehicleListFile);
    if (tooLong && input.version == 4) {
        require(written == input.file, "a version 4 list is copied, whatever it holds");
        return 0;
    }
    const QList<RecordItem> writtenItems = itemsOf(written);
    checkVehicles(writtenItems, input.version, withData);
    if (input.version == 4) {
        require(written == input.file, "a version 4 list is copied");
        return 0;
    }
    require(writtenItems.size() == (1 + VehicleList::Rows) * kItemsPerRecord, "a header and 200 rows");

    VehicleList list;
    VehicleColumnWidths widths{};
    RecordReader reader(decodeFileText(written));
    int row = 0;
    int column = 0;
    require(readVehicleList(reader, list, widths, row, column) == VehicleListLoad::Loaded,
            "the imported list loads whole");
    const qsizetype records =
        std::min<qsizetype>(items.size() / kItemsPerRecord, input.version == 2 ? 200 : 100);
    for (row = 1; row <= VehicleList::Rows; ++row)
        for (column = 1; column <= VehicleList::Columns; ++column)
            require(list.cell(row, column) ==
                        (row <= records ? asSaved(expectedCell(input.version, items, row - 1, column))
                                        : QString()),
                    "each row holds its old record");
    return 0;
}
