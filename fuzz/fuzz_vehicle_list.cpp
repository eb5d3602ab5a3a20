// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Alerts.h"
#include "core/Numbers.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleListRules.h"

#include <QFile>

// The input as the vehicle list file "ODOVA-VL.DAT", read by LoadVehicleList;
// an empty input stands for no file at all. What a save would write is
// read back in memory, through the reading half readVehicleList.

using namespace odova;
using namespace odova::fuzz;

namespace {

constexpr int kWidths = VehicleList::Columns;
constexpr int kListItems = kWidths + VehicleList::Rows * VehicleList::Columns;
constexpr VehicleColumnWidths kUntouched{1, 2, 3, 4, 5};

// What a save keeps of a cell: a start date only when it is a date, a type
// "Km" as "Mile", and double quotes as apostrophes.
QString savedCell(const VehicleList& list, int row, int column, QDate today)
{
    const QString& cell = list.cell(row, column);
    if (column == VehicleList::StartDate)
        return IsValidDate(cell, today) ? asSaved(cell) : QString();
    if (column == VehicleList::Type)
        return asSaved(storedType(cell));
    return asSaved(cell);
}

// The bytes a save of the list writes, with the type column as the save
// leaves it in the list.
QByteArray savedBytes(VehicleList& list, const VehicleColumnWidths& widths)
{
    for (int row = 1; row <= VehicleList::Rows; ++row)
        list.setCell(row, VehicleList::Type, storedType(list.cell(row, VehicleList::Type)));
    return encodeFileText(vehicleListRecords(list, widths).contents());
}

// No file: an empty list is written with the widths given, and loads whole.
void checkCreated()
{
    if (QFile::exists(kVehicleListFile))
        require(QFile::remove(kVehicleListFile), "the list of an earlier input is removed");
    VehicleList list;
    list.setCell(1, 1, QStringLiteral("left by an earlier input"));
    VehicleColumnWidths widths = kUntouched;
    require(LoadVehicleList(list, widths) == VehicleListLoad::Created &&
                FuzzDataDir::instance().takeReports() == 0,
            "without a file a list is created");
    require(list.cell(1, 1).isEmpty() && widths == kUntouched, "a list created is empty");
    require(readFile(kVehicleListFile) == savedBytes(list, widths), "the list created is saved");
}

} // namespace

// A list file with the five widths and all 200 rows loads every item, the
// widths limited to their ranges; a shorter one keeps the rows read and
// leaves the widths alone. A width too long for a number is reported and
// fails the load before any row is read; nothing else is ever reported.
// What a save writes of the list reads back as what the save keeps of it,
// and writing that gives the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const QByteArray bytes = bytesOf(data, size);
    if (bytes.isEmpty()) {
        checkCreated();
        return 0;
    }
    const QList<RecordItem> items = itemsOf(bytes);
    writeFile(kVehicleListFile, bytes);

    VehicleList list;
    VehicleColumnWidths widths = kUntouched;
    const VehicleListLoad result = LoadVehicleList(list, widths);
    if (firstTooLong(items, 0, kWidths, ItemKind::Number) >= 0) {
        require(result == VehicleListLoad::Failed && FuzzDataDir::instance().takeReports() == 1 &&
                    FuzzDataDir::instance().lastReport().startsWith(
                        QStringLiteral("Error loading vehicle list:  ")),
                "a width too long is reported");
        require(widths == kUntouched && list.cell(1, 1).isEmpty(), "a failed load reads no row");
        return 0;
    }
    require(FuzzDataDir::instance().takeReports() == 0, "a list file is read without a report");
    const bool whole = items.size() >= kListItems;
    require(result == (whole ? VehicleListLoad::Loaded : VehicleListLoad::EndedEarly),
            "a list loads whole or ends early");
    for (int column = 1; column <= kWidths; ++column) {
        const double width = widths[std::size_t(column - 1)];
        require(whole ? width == limitedColumnWidth(column, leadingNumber(items[column - 1].text))
                      : width == kUntouched[std::size_t(column - 1)],
                "widths are read and limited only from a whole list");
    }
    for (int row = 1; row <= VehicleList::Rows; ++row) {
        for (int column = 1; column <= VehicleList::Columns; ++column) {
            const qsizetype k = kWidths + qsizetype(row - 1) * VehicleList::Columns + column - 1;
            require(list.cell(row, column) == (k < items.size() ? items[k].text : QString()),
                    "each cell holds its item");
        }
    }
    if (!whole)
        return 0;

    VehicleList expected;
    const QDate today = QDate::currentDate();
    for (int row = 1; row <= VehicleList::Rows; ++row)
        for (int column = 1; column <= VehicleList::Columns; ++column)
            expected.setCell(row, column, savedCell(list, row, column, today));
    const QByteArray saved = savedBytes(list, widths);
    VehicleList again;
    VehicleColumnWidths widthsAgain = kUntouched;
    RecordReader reader(decodeFileText(saved));
    int row = 0;
    int column = 0;
    require(readVehicleList(reader, again, widthsAgain, row, column) == VehicleListLoad::Loaded,
            "a saved list loads whole");
    for (row = 1; row <= VehicleList::Rows; ++row)
        for (column = 1; column <= VehicleList::Columns; ++column)
            require(again.cell(row, column) == expected.cell(row, column), "a saved cell reads back");
    require(savedBytes(again, widthsAgain) == saved, "a saved list saves again unchanged");
    return 0;
}
