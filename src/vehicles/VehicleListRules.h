// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace odova {

class VehicleList;

// What the vehicle grid does with a typed character: the code to pass on
// (0 swallows the key) and what the window does besides.
struct VehicleKey {
    enum Action { None, OpenEditor, AdvanceType };
    int code = 0;
    Action action = None;
    bool operator==(const VehicleKey&) const = default;
};

// The key filter of the vehicle grid for the current column (1 to 5).
VehicleKey filterVehicleKey(int code, int column, bool editing);

// Grid captions; the start reading's unit follows the unit system.
QStringList vehicleColumnHeaders(bool metric);

// Types: "Mile" is held as "Km" while metric units are shown and goes back
// to "Mile" in the file and the settings.
QString storedType(const QString& type);
QString heldType(const QString& type, bool metric);
// Km (or Mile) -> Hour -> empty -> Km (or Mile); anything else -> empty.
QString nextType(const QString& type, bool metric);

// The text a grid cell shows. A type cell first brings the list's type into
// the form of the unit system shown. Today is the window's, read once.
QString vehicleCellText(VehicleList& list, int row, int column, bool metric, QDate today);

// The file name a row had as its file-name cell is opened for editing, or
// "." when there was none or the row has no name.
QString FileNameMarker(const VehicleList& list, int row, int column);

// Names the operating system keeps for devices, refused as file names.
bool isReservedFileName(const QString& text);
QString duplicateFileNameQuestion(const QString& fileName, const QString& otherName);

// Checks a committed cell; refused text is emptied or, for a file name the
// user chose not to change, the previous name restored. Messages and
// questions go through the message service.
void ValidateVehicleCell(const VehicleList& list, int row, int column, QString& text, QString& fileNameMarker,
                         bool metric, QDate today);

} // namespace odova
