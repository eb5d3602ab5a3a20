// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AtomicSave.h"

#include <QDate>
#include <QString>
#include <functional>

namespace odova {

struct AppState;
class CategoryTable;
class RecordWriter;
class Settings;
class VehicleList;

// What a change of unit system multiplies by: distances (miles to
// kilometres or back) and fuel prices (per U.S. gallon to per litre or back).
struct UnitFactors {
    double distance = 1;
    double price = 1;
};
UnitFactors unitFactors(bool toMetric);

// The number a cell holds times the factor, with the decimals its column
// shows; text that is no number, and empty text, stay as they are.
QString convertedNumber(const QString& text, double factor, int decimals);

// Converts the readings of a Fuel, Maint., Repairs or Alerts table and the
// Fuel prices; other categories hold neither.
void convertTable(CategoryTable& table, int category, const UnitFactors& factors);

// Converts the readings the settings hold: the file header's highest and
// lowest due readings (entries 36 and 37) and the early-warning distance
// (entry 70).
void convertSettingsReadings(Settings& settings, const UnitFactors& factors);

// Writes one file's records to a temporary file beside it; tests put a
// failing one in its place.
using StagedWriter = std::function<StagedSave(const RecordWriter& records, const QString& fileName)>;

// Whether any distance vehicle of the list has a file a conversion changes;
// false without a vehicle list.
bool distanceRecordsExist(QDate today);

// Converts the records of every distance vehicle of the list (hours
// vehicles keep theirs): the rows of their Fuel, Maint., Repairs and Alerts
// files, the header of each of their files and the prices of their partial
// fill-ups sheets (".PFC"), the list's start readings,
// the settings' readings and the shown table. All files are written to temporary files first and renamed
// into place only when every one is written, so a failure changes no file
// and nothing in memory. Throws OdovaError naming the failing file.
void convertAllRecords(AppState& state, bool toMetric, QDate today,
                       const StagedWriter& writer = StagedWriter());

} // namespace odova
