// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace odova {

// True when the name is one of the program's own data files in the data
// directory: "ODOVA-DF.DAT", "ODOVA-CW.DAT", "ODOVA-VL.DAT", "ODOVAGDF.DAT",
// "ODOVA-DF.DAT.damaged", "ODOVA-JN.DAT", or a valid base name with ".V-1"
// to ".V-9" or ".PFC".
bool isDataFileName(QStringView name);

// The name a save's temporary copy was made for: the name before a point
// and six letters or digits ("CAR.V-1" of "CAR.V-1.cGBJvU"); empty when
// the name is no temporary copy's.
QStringView temporaryCopyOf(const QString& name);

// The files that the links of the current directory with a data file's
// name lead to, as canonical paths: where saves through them write.
QStringList linkedDataFiles();

// True when a file name is a temporary copy that a save of one of the
// program's own data files leaves behind when it is killed between writing
// and renaming: a data file's name (isDataFileName), a point and six
// letters, such as "CAR.V-1.cGBJvU". A sync service's temporary files and
// conflict copies never match.
bool isLeftoverSaveFile(const QString& name);

// Removes those leftovers from the current directory (the data directory),
// and beside the file each link of the directory with a data file's name
// leads to, the copies a save through it leaves there (that file's name, a
// point and six letters or digits); no other file is ever touched. Tries
// every one, then throws OdovaError naming the first that could not be
// removed.
void RemoveLeftoverSaveFiles();

} // namespace odova
