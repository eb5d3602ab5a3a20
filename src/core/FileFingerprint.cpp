// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FileFingerprint.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <sys/stat.h>

namespace odova {

namespace {

// The bytes are hashed a chunk at a time, each chunk's hash the seed of the
// next, so that a file is never read whole into memory.
constexpr qint64 kChunk = 1 << 16;

size_t addChunk(size_t hash, const char* bytes, qsizetype size)
{
    return qHashBits(bytes, size_t(size), hash);
}

size_t hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    size_t hash = 0;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 read; (read = file.read(chunk.data(), kChunk)) > 0;)
        hash = addChunk(hash, chunk.constData(), read);
    return hash;
}

size_t hashOf(const QByteArray& bytes)
{
    size_t hash = 0;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk)
        hash = addChunk(hash, bytes.constData() + at, std::min<qsizetype>(kChunk, bytes.size() - at));
    return hash;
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
        now.fingerprint.hash = hashOf(path);
    return now.fingerprint;
}

FileFingerprint savedFingerprint(const QString& path, const QByteArray& bytes)
{
    FileFingerprint saved = statusOf(path).fingerprint;
    saved.hash = hashOf(bytes);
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
    return !now.isFile || hashOf(path) == taken.hash;
}

} // namespace odova
