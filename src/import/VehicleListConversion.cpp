// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/VehicleListConversion.h"

#include "core/RecordReader.h"

namespace odova {

// Reads old vehicle lists, rearranges them into a VehicleList and writes that out as records. Rows
// come from readListRecords and go through one of the two list builders to importedListRecords.
// Version 2 needs its own builder because its columns are ordered differently and its type words
// change: "Miles" in any case becomes "Mile", while an unknown word becomes empty.
QString vehicleTypeFromV2(const QString& oldType)
{
    const QString type = oldType.toUpper();
    if (type == QLatin1String("MILES"))
        return QStringLiteral("Mile");
    if (type == QLatin1String("HOURS"))
        return QStringLiteral("Hour");
    return {};
}

std::vector<ListRecord> readListRecords(RecordReader& reader, int maxRecords)
{
    std::vector<ListRecord> records;
    while (int(records.size()) < maxRecords) {
        ListRecord record;
        for (QString& item : record) {
            // A row cut short by the end of the file is dropped whole; only complete rows are
            // returned.
            if (reader.atEnd())
                return records;
            item = reader.nextText();
        }
        records.push_back(std::move(record));
    }
    return records;
}

VehicleList vehicleListFromV2(const std::vector<ListRecord>& records)
{
    VehicleList list;
    int row = 0;
    for (const ListRecord& record : records) {
        ++row;
        list.setCell(row, VehicleList::Name, record[0]);
        list.setCell(row, VehicleList::StartDate, record[2]);
        list.setCell(row, VehicleList::StartReading, record[3]);
        list.setCell(row, VehicleList::Type, vehicleTypeFromV2(record[4]));
        // Version 2 kept the file name second, right after the vehicle's name.
        list.setCell(row, VehicleList::FileName, record[1]);
    }
    return list;
}

VehicleList vehicleListFromRecords(const std::vector<ListRecord>& records)
{
    VehicleList list;
    int row = 0;
    for (const ListRecord& record : records) {
        ++row;
        for (int column = 1; column <= VehicleList::Columns; ++column)
            list.setCell(row, column, record[std::size_t(column - 1)]);
    }
    return list;
}

RecordWriter importedListRecords(const VehicleList& list)
{
    RecordWriter writer;
    // One record of empty texts comes first as the header, which readers of the list must skip.
    for (int column = 1; column <= VehicleList::Columns; ++column)
        writer.text(QString());
    writer.endRecord();
    // Writes every row, filled or not, so the record count does not depend on the number of
    // vehicles.
    for (int row = 1; row <= VehicleList::Rows; ++row) {
        for (int column = 1; column <= VehicleList::Columns; ++column)
            writer.text(list.cell(row, column));
        writer.endRecord();
    }
    return writer;
}

} // namespace odova
