// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <sys/stat.h>

namespace odova::test {

namespace {

QByteArray entryOf(const QString& path)
{
    struct stat status {};
    // lstat looks at the link itself; stat would follow it and fail on a dangling one.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        throw std::runtime_error("cannot examine an entry of the folder");
    if (S_ISLNK(status.st_mode))
        return "<link to " + QFile::encodeName(QFile::symLinkTarget(path)) + '>';
    if (S_ISDIR(status.st_mode))
        return "<directory>";
    if (S_ISFIFO(status.st_mode))
        return "<fifo>";
    // Sockets end up here too, along with character and block devices.
    if (!S_ISREG(status.st_mode))
        return "<device>";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read a file of the folder");
    return file.readAll();
}

} // namespace

// Does not descend: a change inside a subfolder leaves its "<directory>" entry the same. A folder
// that does not exist gives an empty map, as an empty one does.
QMap<QString, QByteArray> folderSnapshot(const QString& path)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(path);
    // System is what lists FIFOs, sockets, devices and dangling links, which AllEntries leaves
    // out.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        entries.insert(name, entryOf(dir.filePath(name)));
    return entries;
}

} // namespace odova::test
