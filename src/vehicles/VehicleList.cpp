// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/VehicleList.h"

#include "core/Alerts.h"
#include "core/DataFolderAccess.h"
#include "core/FileExists.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SaveConflict.h"
#include "vehicles/VehicleListRules.h"

#include <QStringList>
#include <cmath>

namespace odova {

namespace {

// A width below low or above high is replaced by fallback, not moved to the nearer bound. Both
// bounds are themselves allowed.
struct WidthRange {
    double low;
    double high;
    double fallback;
};

// One entry per column in the order of VehicleList::Column, in character widths, since
// limitedColumnWidth finds its entry by column - 1.
constexpr std::array<WidthRange, VehicleList::Columns> kWidthRanges{{
    {4, 38, 20},
    {3, 15, 10},
    {3, 15, 10},
    {3, 15, 7},
    {3, 15, 10},
}};

// Writes one list record. An empty cell is written as nothing between the
// commas: the list holds no difference between a cell never given a value
// and one emptied again, so every empty cell counts as never given.
void writeRecord(RecordWriter& writer, const QStringList& items)
{
    for (const QString& value : items) {
        if (value.isEmpty())
            writer.empty();
        else
            writer.text(value);
    }
    writer.endRecord();
}

// One decimal is finer than a pixel for any grid font.
QString widthText(double width)
{
    // 12.3456 becomes 123.456, rounds to 123 and is written as 12.3.
    return plainNumber(std::round(width * 10) / 10);
}

} // namespace

const QString& VehicleList::cell(int row, int column) const
{
    // Row and column must be numbered from 1. A 0, such as rowOfFileName gives for no match, turns
    // into a huge index and at() throws std::out_of_range.
    return m_cells.at(std::size_t(row - 1)).at(std::size_t(column - 1));
}

void VehicleList::setCell(int row, int column, const QString& text)
{
    m_cells.at(std::size_t(row - 1)).at(std::size_t(column - 1)) = text;
}

int VehicleList::rowOfFileName(const QString& fileName) const
{
    // Without this an empty name would match the first row that has no file name.
    if (fileName.isEmpty())
        return 0;
    for (int row = 1; row <= Rows; ++row)
        if (cell(row, FileName) == fileName)
            return row;
    return 0;
}

void VehicleList::deleteRow(int row)
{
    // Runs from the top down, so each row is copied before it is overwritten. For row 198, row 199
    // moves to 198 and 200 to 199; for row 200 nothing moves and only the clearing below applies.
    for (int below = row; below < Rows; ++below)
        m_cells.at(std::size_t(below - 1)) = m_cells.at(std::size_t(below));
    m_cells.back() = {};
}

void VehicleList::clear()
{
    // Only the cells are emptied; the fingerprint of the loaded file stays.
    m_cells = {};
}

double limitedColumnWidth(int column, double width)
{
    const WidthRange& range = kWidthRanges.at(std::size_t(column - 1));
    return width >= range.low && width <= range.high ? width : range.fallback;
}

RecordWriter vehicleListRecords(const VehicleList& list, const VehicleColumnWidths& widths, QDate today)
{
    RecordWriter writer;
    QStringList widthItems;
    for (const double width : widths)
        widthItems << widthText(width);
    // The widths form the first record and the 200 rows follow, the order in which readVehicleList
    // takes them.
    writeRecord(writer, widthItems);
    for (int row = 1; row <= VehicleList::Rows; ++row) {
        const QString& date = list.cell(row, VehicleList::StartDate);
        // The list is const here, so a start date that is not valid is left out of the file only
        // and stays in its cell.
        writeRecord(writer,
                    {list.cell(row, VehicleList::Name), IsValidDate(date, today) ? date : QString(),
                     list.cell(row, VehicleList::StartReading), storedType(list.cell(row, VehicleList::Type)),
                     list.cell(row, VehicleList::FileName)});
    }
    return writer;
}

VehicleListLoad readVehicleList(RecordReader& reader, VehicleList& list, VehicleColumnWidths& widths,
                                int& row, int& column)
{
    // Widths are collected here first, so a file that ends early leaves the caller's widths
    // untouched.
    VehicleColumnWidths read{};
    // Row 0 stands for the widths record when the place of an error is told.
    row = 0;
    for (column = 1; column <= VehicleList::Columns; ++column) {
        if (reader.atEnd())
            return VehicleListLoad::EndedEarly;
        read.at(std::size_t(column - 1)) = leadingNumber(reader.nextText(ItemKind::Number));
    }
    for (row = 1; row <= VehicleList::Rows; ++row) {
        for (column = 1; column <= VehicleList::Columns; ++column) {
            if (reader.atEnd())
                return VehicleListLoad::EndedEarly;
            list.setCell(row, column, reader.nextText());
        }
    }
    for (column = 1; column <= VehicleList::Columns; ++column)
        widths.at(std::size_t(column - 1)) = limitedColumnWidth(column, read.at(std::size_t(column - 1)));
    return VehicleListLoad::Loaded;
}

VehicleListLoad LoadVehicleList(VehicleList& list, VehicleColumnWidths& widths, QDate today)
{
    int row = 0;
    int column = 0;
    // Stays Failed when an error ends the operation before a result is assigned.
    VehicleListLoad result = VehicleListLoad::Failed;
    Operation load(QStringLiteral("Error loading vehicle list"));
    load.naming(row, column);
    load.reportAs(MessageService::Exclamation);
    load.run([&] {
        load.at(1);
        if (!DataFileExists(kVehicleListFile)) {
            list.clear();
            // A read-only program shows the empty list without writing it.
            result = isDataFolderReadOnly() || SaveVehicleList(list, widths, today) ? VehicleListLoad::Created
                                                                                    : VehicleListLoad::Failed;
            return;
        }
        load.at(2);
        FileFingerprint taken = statusBeforeRead(kVehicleListFile);
        RecordReader reader = readHeldFile(kVehicleListFile, taken);
        // Stored before the records are parsed, so a list that ends early is still paired with the
        // file it came from.
        list.setLoadedFile(taken);
        load.at(3);
        result = readVehicleList(reader, list, widths, row, column);
    });
    return result;
}

bool SaveVehicleList(VehicleList& list, const VehicleColumnWidths& widths, QDate today)
{
    // False too when the list is not what the file holds after the question.
    bool asFile = true;
    Operation save(QStringLiteral("Error saving vehicle list to disk"));
    const bool ran = save.run([&] {
        save.at(1);
        // vehicleCellText puts "Km" into the list for metric display. vehicleListRecords converts
        // only what it writes, so the list itself is brought in line here.
        for (int row = 1; row <= VehicleList::Rows; ++row)
            list.setCell(row, VehicleList::Type, storedType(list.cell(row, VehicleList::Type)));
        save.at(2);
        // Built before the question below, because a reload replaces the rows and these records
        // must still hold the user's edits.
        const RecordWriter records = vehicleListRecords(list, widths, today);
        if (!unchangedSince(list.loadedFile(), kVehicleListFile)) {
            const auto reload = [&] {
                // The caller's widths are const, so the reloaded ones go into a copy that is
                // dropped.
                VehicleColumnWidths ignored = widths;
                asFile = LoadVehicleList(list, ignored, today) == VehicleListLoad::Loaded;
            };
            // Stands when the question ends with neither a reload nor a write; a reload sets it to
            // its own outcome.
            asFile = false;
            if (!resolveChangedFile(records, kVehicleListFile, reload))
                return;
            asFile = true;
        }
        // Remembers the file as just written, so the next save does not take this write for
        // another program's change.
        list.setLoadedFile(savedFingerprint(kVehicleListFile, records.save(kVehicleListFile)));
    });
    return ran && asFile;
}

} // namespace odova
