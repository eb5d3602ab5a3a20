// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/FileFingerprint.h"
#include "core/RecordWriter.h"

#include <QDate>
#include <QString>
#include <array>

namespace odova {

class RecordReader;

inline const QString kVehicleListFile = QStringLiteral("ODOVA-VL.DAT");

// Widths of the five grid columns in character widths (the grid font's
// average character width), as the list file stores them.
using VehicleColumnWidths = std::array<double, 5>;

// The vehicle list in memory: 200 rows of five texts (name, start date,
// start reading, type, file name), rows and columns numbered from 1. A row
// without a vehicle has all cells empty.
class VehicleList {
public:
    static constexpr int Rows = 200;
    static constexpr int Columns = 5;

    enum Column { Name = 1, StartDate = 2, StartReading = 3, Type = 4, FileName = 5 };

    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // The first row whose file name is the given one; 0 when none is (or
    // the name is empty).
    int rowOfFileName(const QString& fileName) const;

    // Moves every row below the given one up by one; the last row is cleared.
    void deleteRow(int row);
    void clear();

    // The list file as the list was loaded from it or last saved.
    const FileFingerprint& loadedFile() const { return m_loadedFile; }
    void setLoadedFile(const FileFingerprint& fingerprint) { m_loadedFile = fingerprint; }

private:
    FileFingerprint m_loadedFile;
    std::array<std::array<QString, Columns>, Rows> m_cells;
};

// How LoadVehicleList ended.
enum class VehicleListLoad {
    Created,    // no file: the rows are empty, written with the given widths unless read-only
    Loaded,     // all 200 rows read; the widths read (limited) are to be applied
    EndedEarly, // the file ended early: the rows read are kept, widths not applied
    Failed,     // reported to the user
};

// Reads "ODOVA-VL.DAT" into the list and widths. When the file is missing it
// is created from the list (emptied) and the widths given.
VehicleListLoad LoadVehicleList(VehicleList& list, VehicleColumnWidths& widths, QDate today);
// The reading half of LoadVehicleList, from the records of a list file:
// never Created or Failed. Throws OdovaError for an item too long; `row`
// and `column` tell where it ended.
VehicleListLoad readVehicleList(RecordReader& reader, VehicleList& list, VehicleColumnWidths& widths,
                                int& row, int& column);
// Writes the whole list; a "Km" type goes back to "Mile" in the list itself.
// A file changed on disk since the list was loaded is not written without
// asking (resolveChangedFile); true when the list then is what the file
// holds. False after a reported failure or when the user chose neither.
bool SaveVehicleList(VehicleList& list, const VehicleColumnWidths& widths, QDate today);

// The records of the list file, as SaveVehicleList writes them.
// Today reads a start date with a two-digit year.
RecordWriter vehicleListRecords(const VehicleList& list, const VehicleColumnWidths& widths, QDate today);
// A width outside its column's range replaced by the column's default.
double limitedColumnWidth(int column, double width);

} // namespace odova
