#pragma once

#include <QString>

namespace odova {

// True when a file name is a temporary copy that a save of one of the
// program's own data files leaves behind when it is killed between writing
// and renaming: the data file's name ("ODOVA-DF.DAT", "ODOVA-CW.DAT",
// "ODOVA-VL.DAT", "ODOVAGDF.DAT", "ODOVA-DF.DAT.damaged", or a valid base
// name with ".V-1" to ".V-9" or ".PFC"), a point and six letters or digits,
// such as "CAR.V-1.cGBJvU".
bool isLeftoverSaveFile(const QString& name);

// Removes those leftovers from the current directory (the data directory),
// and beside the file each link of the directory with a data file's name
// leads to, the copies a save through it leaves there (that file's name, a
// point and six letters or digits); no other file is ever touched. Tries
// every one, then throws OdovaError naming the first that could not be
// removed.
void RemoveLeftoverSaveFiles();

} // namespace odova
