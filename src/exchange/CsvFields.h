// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace odova::exchange {

// What a column of a file with a header row holds.
enum class CsvField {
    Date,          // date, fuelup_date
    Odometer,      // odometer, odo
    StartOdometer, // start odometer (this program's export)
    Quantity,      // gallons, liters, litres, quantity, qty, fuelconsumed, volume
    Cost,          // cost, total cost, total price
    Price,         // price (per unit)
    Notes,         // notes, note
    Partial,       // partial, is partial
    FillToFull,    // is fill to full, full, full tank, tank filled up
    Missed,        // missed, missed fuel up, missed fill up
    Description,   // description
    Mechanic,      // mechanic, place, vendor
    DueDate,       // due date
    DueOdometer,   // due odometer, due reading
    Kind,          // category, type, type of service, type of expense
    Count
};

// What a column of a file is read as, by the user's choice; nothing: it is
// left out.
using ColumnChoice = std::optional<CsvField>;

// A column's name as it is matched: letters and digits only, without case
// and accents ("Odômetro" and "odometro" are one).
QString foldedName(QStringView text);

// The field a column's name (before a unit in brackets or after " /")
// tells, in the languages the programs write their headers in: English,
// German, French, Spanish, Italian, Portuguese and Russian.
std::optional<CsvField> fieldNamed(QStringView header);

// The unit a header names in brackets or after a slash ("Odometer (km)",
// "Одометр (км)", "Price / L", "Quantity (gal)"); Native when it names none.
DistanceUnit distanceUnitIn(QStringView header);
VolumeUnit volumeUnitIn(QStringView header);

} // namespace odova::exchange
