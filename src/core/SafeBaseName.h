// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// The characters a file name may hold: letters, digits and
// ! # $ % & ' ( ) - @ ^ _ ` { } ~ (so no path separator, point or blank).
bool isFileNameCharacter(QChar c);

// True when a vehicle's base name can become a file name: 1 to 8 file-name
// characters.
bool isSafeBaseName(const QString& baseName);

// The data file of one category of a vehicle: base name + ".V-" + digit.
// Throws OdovaError 52 naming the base name when it is not safe, so such a
// name never reaches the file system.
QString vehicleFileName(const QString& baseName, int category);
// The same check for other files of a vehicle (base name + ending).
QString vehicleFileName(const QString& baseName, const QString& ending);

} // namespace odova
