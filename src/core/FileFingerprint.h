// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace odova {

// What the program loaded from a data file, to tell later whether another
// program (or another Odova on a synced folder) has changed it since.
struct FileFingerprint {
    QString path; // empty: nothing was taken
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;
};

// The file's fingerprint as it is now.
FileFingerprint takeFingerprint(const QString& path);

// True when the file is still what was taken: size and time first, the hash
// only when they differ (a copy back of the same bytes is no change). A
// fingerprint of another path or none at all says nothing, so it is true;
// so does a folder, device or pipe in the file's place, which no save
// writes over.
bool unchangedSince(const FileFingerprint& taken, const QString& path);

} // namespace odova
