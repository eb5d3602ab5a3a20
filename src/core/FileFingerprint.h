// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/RecordReader.h"

#include <QByteArray>
#include <QString>

namespace odova {

// What the program loaded from a data file, to tell later whether another
// program (or another Odova on a synced folder) has changed it since.
struct FileFingerprint {
    QString path; // empty: nothing was taken
    bool exists = false;
    // The file's identity, size and time of change as the system tells them.
    // A save by rename (ours, a sync service's) makes a new file: saves
    // within one tick of the file system's clock still differ.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    // The bytes loaded or saved, shared with the text they were read from or
    // written with: kept rather than hashed, as a hash would be one more
    // pass over every loaded table; compared only when the above differ.
    QByteArray bytes;
};

// The file's fingerprint as it is now.
FileFingerprint takeFingerprint(const QString& path);
// A held file is read once for its loader and its fingerprint: the status
// is taken before the read (a change in between is then seen as one), and
// readHeldFile reads the whole file (throwing as RecordReader::fromFile),
// adds the bytes it got to the fingerprint and returns their reader.
FileFingerprint statusBeforeRead(const QString& path);
RecordReader readHeldFile(const QString& path, FileFingerprint& taken);
// The fingerprint of a file just saved with these bytes: the file is not
// read again.
FileFingerprint savedFingerprint(const QString& path, const QByteArray& bytes);

// True when the file is still what was taken: identity, size and time
// first, the bytes only when they differ (a copy back of the same bytes is
// no change). A fingerprint of another path or none at all says nothing, so
// it is true; so does a folder, device or pipe in the file's place, which no
// save writes over.
bool unchangedSince(const FileFingerprint& taken, const QString& path);

} // namespace odova
