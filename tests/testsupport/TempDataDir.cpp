// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace odova::test {

// The old directory is noted before the body leaves it, for the destructor to return to.
TempDataDir::TempDataDir() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot make a temporary data directory");
}

namespace {

bool mountSmallFileSystem(const QString& path)
{
    return ::geteuid() == 0 &&
           ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=256k,mode=0755") == 0;
}

} // namespace

TempDataDir::TempDataDir(SmallFileSystem) : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !mountSmallFileSystem(m_dir.path()))
        throw std::runtime_error("cannot mount a small file system");
    m_mounted = true;
    if (!QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot enter the small file system");
}

bool TempDataDir::smallFileSystemAvailable()
{
    // Finds out by really mounting once, since root may lack the right to, as in a container. The
    // static keeps the answer for later calls.
    static const bool available = [] {
        QTemporaryDir dir;
        if (!dir.isValid() || !mountSmallFileSystem(dir.path()))
            return false;
        ::umount(QFile::encodeName(dir.path()).constData());
        // Unmounted by now, because QTemporaryDir cannot remove a directory that is still a mount
        // point.
        return true;
    }();
    return available;
}

TempDataDir::~TempDataDir()
{
    // Leaving comes first, as a file system that holds a process's current directory is busy and
    // will not unmount. The directory itself goes last, when m_dir is destroyed after this body.
    QDir::setCurrent(m_previous);
    if (m_mounted)
        ::umount(QFile::encodeName(m_dir.path()).constData());
}

void TempDataDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    // WriteOnly truncates, so an existing file of that name is replaced.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file");
}

QByteArray TempDataDir::read(const QString& name) const
{
    QFile file(filePath(name));
    // A missing file thus reads like an empty one; exists() tells them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempDataDir::exists(const QString& name) const
{
    return QFile::exists(filePath(name));
}

} // namespace odova::test
