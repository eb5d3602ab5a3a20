// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace odova::test {

// A fresh, empty data directory that is the current directory for the
// lifetime of the object (data file names are relative to it).
class TempDataDir {
public:
    TempDataDir();
    // The directory on a small file system of its own (a tmpfs of 256 KiB),
    // for a disk that fills up. Only root may mount one: see
    // smallFileSystemAvailable().
    struct SmallFileSystem {};
    explicit TempDataDir(SmallFileSystem);
    ~TempDataDir();
    // Whether this process can mount such a file system.
    static bool smallFileSystemAvailable();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_mounted = false;
};

} // namespace odova::test
