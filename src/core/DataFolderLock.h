// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QLockFile>
#include <QString>

namespace odova {

// The lock file name in the data folder.
inline constexpr char kDataFolderLockFile[] = "ODOVA.LCK";

// One main program per data folder: a lock file in the current directory
// (the data folder), held for the object's lifetime. A lock left by a
// program that crashed or was killed on this machine is taken over; one
// held on another machine (a synced folder) never goes stale by age.
class DataFolderLock {
public:
    DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum Outcome {
        Taken,
        // Another running Odova holds the folder.
        HeldByOther,
        // No lock file can be made (a folder that cannot be written): every
        // save will tell for itself.
        Unavailable,
    };
    Outcome take();
    // Who holds it, for the user: " (on host, process 1234)", or empty
    // when the lock file says nothing readable.
    QString holder() const;

private:
    QLockFile m_lock;
};

} // namespace odova
