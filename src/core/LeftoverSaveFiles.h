// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// True for the name of one of the program's own data files: "ODOVA-DF.DAT",
// "ODOVA-CW.DAT", "ODOVA-VL.DAT", "ODOVAGDF.DAT", "ODOVA-EX.DAT", or a valid
// base name with ".V-1" to ".V-9" or ".PFC".
bool isDataFileName(QStringView name);

// True when a file name is a temporary copy that a save of one of the
// program's own data files leaves behind when it is killed between writing
// and renaming: the data file's name, a point and six letters, such as
// "CAR.V-1.cGBJvU". A sync service's temporary files and conflict copies
// never match.
bool isLeftoverSaveFile(const QString& name);

// Removes those leftovers from the current directory (the data directory);
// no other file is ever touched. Tries every one, then throws OdovaError
// naming the first that could not be removed.
void RemoveLeftoverSaveFiles();

} // namespace odova
