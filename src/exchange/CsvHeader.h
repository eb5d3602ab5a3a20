// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <QString>
#include <QStringList>
#include <array>

namespace odova::exchange {

// The unit a header names in brackets or after a slash ("Odometer (km)",
// "Odo (mi)", "Price / L", "Quantity (gal)"); Native when it names none.
DistanceUnit distanceUnitIn(QStringView header);
VolumeUnit volumeUnitIn(QStringView header);

// What a column of a CSV with a header row holds, by its name.
enum class CsvField {
    Date,          // date, fuelup_date
    Odometer,      // odometer, odo
    StartOdometer, // start odometer (this program's export)
    Quantity,      // gallons, liters, litres, quantity, qty, fuelconsumed
    Cost,          // cost, total cost, total price
    Price,         // price (per unit)
    Notes,         // notes, note
    Partial,       // partial, is partial
    FillToFull,    // is fill to full, full, full tank
    Missed,        // missed, missed fuel up, missed fill up
    Description,   // description
    Mechanic,      // mechanic
    DueDate,       // due date
    DueOdometer,   // due odometer, due reading
    Kind,          // category, type
    Count
};

// The columns of a CSV by their header names, matched without case, blanks
// and punctuation ("Fuelup_Date", "Is-Fill-To-Full"); a unit in brackets
// after a name ("Odometer (km)", "Quantity (L)") tells the file's units, and
// so do "Gallons" and "Liters" and an efficiency column ("MPG", "L/100Km").
class CsvHeader {
public:
    explicit CsvHeader(const QStringList& names);

    bool has(CsvField field) const { return column(field) >= 0; }
    // The item of a record in that column; empty when there is none.
    QString item(const QStringList& record, CsvField field) const;
    SourceUnits units() const { return m_units; }

private:
    int column(CsvField field) const { return m_columns[std::size_t(field)]; }
    void take(const QString& name, const QString& header, int column);

    std::array<int, std::size_t(CsvField::Count)> m_columns;
    SourceUnits m_units;
};

} // namespace odova::exchange
