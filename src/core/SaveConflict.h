// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace odova {

class RecordWriter;

// What to do with a data file that changed on disk since it was loaded,
// when the edits in memory are about to be saved over it.
enum class SaveConflictChoice { Reload, KeepBoth, Overwrite, Cancel };

// The name the edits are kept under beside the file, which the program never
// loads: "CAR.V-1 (conflict 2027-01-05 1432).txt"; a second copy of the same
// minute is "CAR.V-1 (conflict 2027-01-05 1432 2).txt", and so on.
QString conflictCopyName(const QString& fileName, const QDateTime& when, int number = 1);
// True for such a name of one of the program's data files: the copy the
// user chose to keep, told of by name when it was made.
bool isOwnConflictCopy(const QString& name);

// Asks the user through the message service: reload the file (after a
// question of its own, since the edits are given up), keep both, or
// overwrite it.
SaveConflictChoice askSaveConflict(const QString& fileName, const QString& copyName);

// Before the records are saved over a data file that changed on disk since
// it was loaded: asks (askSaveConflict) and reloads, keeps both (the records
// saved as a numbered copy beside it, then reloads) or overwrites. True when
// the save is to go on. In a folder open read-only it asks nothing and
// throws the refusal (checkDataFolderWritable).
bool resolveChangedFile(const RecordWriter& writer, const QString& fileName,
                        const std::function<void()>& reload);

} // namespace odova
