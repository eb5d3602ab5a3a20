// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportRecords.h"

#include <QByteArray>
#include <QString>

namespace odova::exchange {

// The records of a Fuelio backup: its sections start with a line
// "## Name", the line after it names the section's columns.
// - "## Vehicle": DistUnit (0 km, 1 miles), FuelUnit (0 litres, 1 US
//   gallons, 2 imperial gallons) and ImportCSVDateFormat ("dd.MM.yyyy"),
//   the order its dates are read in;
// - "## Log", the fill-ups: Data (date), Odo, Fuel (quantity), Full (0 a
//   partial fill-up), Price (the total cost), VolumePrice (per unit), Notes,
//   Missed;
// - "## CostCategories": CostTypeID and Name;
// - "## Costs": CostTitle (description), Date, Odo (0 none), CostTypeID
//   (the table, by its category's name, else by the title), Notes, Cost;
//   a reminder (RemindDate, RemindOdo) becomes an alert of the title and
//   notes, due at them, and a cost only when something was paid;
//   templates and incomes are refused.
// Numbers are read with the decimal mark the file's numbers tell.
SourceRecords readFuelio(const QString& fileName, const QByteArray& bytes);

} // namespace odova::exchange
