// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Alerts.h"
#include "core/Numbers.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleListRules.h"

// The input as the vehicle list file "ODOVA-VL.DAT", read by LoadVehicleList.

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

} // namespace

// A list file with the five widths and all 200 rows loads every item, the
// widths limited to their ranges; a shorter one keeps the rows read and
// leaves the widths alone. Nothing is ever reported. Saved and loaded
// again, the list is what the save keeps of it, and saving that gives the
// same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const QByteArray bytes = bytesOf(data, size);
    const QList<RecordItem> items = itemsOf(bytes);
    writeFile(kVehicleListFile, bytes);

    VehicleList list;
    VehicleColumnWidths widths = kUntouched;
    const VehicleListLoad result = LoadVehicleList(list, widths);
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
    require(SaveVehicleList(list, widths), "a list saves");
    const QByteArray saved = readFile(kVehicleListFile);
    VehicleList again;
    VehicleColumnWidths widthsAgain = kUntouched;
    require(LoadVehicleList(again, widthsAgain) == VehicleListLoad::Loaded, "a saved list loads whole");
    for (int row = 1; row <= VehicleList::Rows; ++row)
        for (int column = 1; column <= VehicleList::Columns; ++column)
            require(again.cell(row, column) == expected.cell(row, column), "a saved cell reads back");
    require(SaveVehicleList(again, widthsAgain) && readFile(kVehicleListFile) == saved,
            "a saved list saves again unchanged");
    require(FuzzDataDir::instance().takeReports() == 0, "saving reports nothing");
    return 0;
}
