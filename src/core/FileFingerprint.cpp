// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace odova {

namespace {

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

FileFingerprint takeFingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {path, false, 0, {}, {}};
    // A pipe is never opened: the read would wait for a writer.
    return {path, true, info.size(), info.lastModified(), info.isFile() ? hashOf(path) : QByteArray()};
}

bool unchangedSince(const FileFingerprint& taken, const QString& path)
{
    if (taken.path != path)
        return true;
    const QFileInfo info(path);
    if (info.exists() != taken.exists)
        return false;
    if (!taken.exists || (info.size() == taken.size && info.lastModified() == taken.modified))
        return true;
    // What is no file is refused by the save itself, and never opened here.
    return !info.isFile() || hashOf(path) == taken.hash;
}

} // namespace odova
