// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/RecordWriter.h"
#include "vehicles/VehicleList.h"

#include <array>
#include <vector>

namespace odova {

class RecordReader;

// One record of a vehicle list file: five texts.
using ListRecord = std::array<QString, VehicleList::Columns>;

// A version 2 vehicle type: "MILES" and "HOURS" (any case) are "Mile" and
// "Hour"; any other is empty.
QString vehicleTypeFromV2(const QString& oldType);

// Reads up to maxRecords records of five items; the end of the file, or a
// last record it cuts short, ends the reading without an error.
std::vector<ListRecord> readListRecords(RecordReader& reader, int maxRecords);

// The list of version 2 records (name, file base, start date, start reading,
// type) in this version's column order, with their types converted. The
// records are at most the list's 200 rows (readListRecords reads no more).
VehicleList vehicleListFromV2(const std::vector<ListRecord>& records);
// Records already in this version's column order (version 3), as many.
VehicleList vehicleListFromRecords(const std::vector<ListRecord>& records);

// The list file an import writes: a header of five empty texts, then all
// 200 rows, every cell a text item.
RecordWriter importedListRecords(const VehicleList& list);

} // namespace odova
