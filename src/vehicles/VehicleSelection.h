// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>

namespace odova {

class Settings;
class VehicleList;

// A row can become the current vehicle once it has a name, a type and a
// file name.
bool isSelectable(const VehicleList& list, int row);
QString selectionRefusedText();

// Makes the row the selected vehicle (entries 26 to 30) and the current one
// (16 to 20); the alert summary of the previous vehicle (36 to 38) is emptied.
void storeSelectedVehicle(Settings& settings, const VehicleList& list, int row, QDate today);

// Entries 16 to 20 from a row, for looking at that vehicle's alerts, and
// back from the selected vehicle afterwards.
void setCurrentVehicleFromRow(Settings& settings, const VehicleList& list, int row, QDate today);
void restoreCurrentVehicle(Settings& settings);

} // namespace odova
