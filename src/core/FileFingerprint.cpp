// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FileFingerprint.h"

#include "core/TextCodec.h"

#include <QFile>
#include <sys/stat.h>

namespace odova {

namespace {

// The file's bytes as they are now; none when it cannot be read.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the system tells of the file, following links; nothing there when
// it cannot tell.
struct Status {
    bool exists = false;
    bool isFile = false;
    FileFingerprint fingerprint;
};

Status statusOf(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {false, false, {path, false, 0, 0, 0, 0, 0}};
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return {true,
            S_ISREG(info.st_mode),
            {path, true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), modified, 0}};
}

} // namespace

FileFingerprint takeFingerprint(const QString& path)
{
    Status now = statusOf(path);
    // A pipe is never opened: the read would wait for a writer.
    if (now.isFile)
        now.fingerprint.bytes = bytesOf(path);
    return now.fingerprint;
}

FileFingerprint statusBeforeRead(const QString& path)
{
    return statusOf(path).fingerprint;
}

RecordReader readHeldFile(const QString& path, FileFingerprint& taken)
{
    taken.bytes = RecordReader::fileStart(path, -1);
    return RecordReader(decodeFileText(taken.bytes));
}

FileFingerprint savedFingerprint(const QString& path, const QByteArray& bytes)
{
    FileFingerprint saved = statusOf(path).fingerprint;
    saved.bytes = bytes;
    return saved;
}

bool unchangedSince(const FileFingerprint& taken, const QString& path)
{
    if (taken.path != path)
        return true;
    const Status now = statusOf(path);
    if (now.exists != taken.exists)
        return false;
    const FileFingerprint& seen = now.fingerprint;
    if (!taken.exists || (seen.device == taken.device && seen.inode == taken.inode &&
                          seen.size == taken.size && seen.modifiedNs == taken.modifiedNs))
        return true;
    // What is no file is refused by the save itself, and never opened here.
    return !now.isFile || bytesOf(path) == taken.bytes;
}

} // namespace odova
