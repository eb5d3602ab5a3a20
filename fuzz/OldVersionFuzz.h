// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "FuzzSupport.h"
#include "core/AppState.h"
#include "import/ImportSteps.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>

// What the targets for the files of earlier versions share: the first byte
// of an input picks the version (and what else a target needs), the rest is
// the old file; each step runs as an import run would run it.

namespace odova::fuzz {

inline const QDate kOldImportToday(2024, 2, 29);

struct OldFileInput {
    int version = kFirstOldVersion;
    unsigned char choice = 0; // the first byte, for further choices
    QByteArray file;
};

inline OldFileInput oldFileInput(const QByteArray& input)
{
    OldFileInput old;
    if (input.isEmpty())
        return old;
    old.choice = static_cast<unsigned char>(input[0]);
    old.version = kFirstOldVersion + old.choice % (kLastOldVersion - kFirstOldVersion + 1);
    old.file = input.mid(1);
    return old;
}

// Runs one step as an import run runs it, the old files looked up afresh,
// and puts what it made in place as the end of a run does. Returns what the
// step returns.
inline bool runImportStep(AppState& state, const ImportRequest& request,
                          const std::function<bool(const ImportContext&)>& step)
{
    PendingImport pending;
    const ImportContext context{state, request, kOldImportToday, ImportStatus(), OldFileFinder(), pending};
    const bool result = step(context);
    require(!pending.failed(), "every file of the step is written");
    pending.apply(state);
    return result;
}

// Every file of the data directory is removed but those kept, so that no
// file of an earlier input is read.
inline void removeFilesBut(const QStringList& kept)
{
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name))
            require(QFile::remove(name), "a file of an earlier input is removed");
}

inline bool sameSettings(const Settings& a, const Settings& b)
{
    for (int number = 1; number <= Settings::Count; ++number)
        if (a.entry(number) != b.entry(number))
            return false;
    return true;
}

} // namespace odova::fuzz
