// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace odova {

// Tells when the data folder or one of the files the program holds changes
// on disk, once a burst of changes is over. A save by rename replaces the
// file, which the system's watch then loses: the folder is watched too, and
// the files are added again at every change.
class DataFolderWatch : public QObject {
    Q_OBJECT
public:
    // `files` names the files to watch now (relative to the current
    // directory, the data directory); `changed` runs after changes.
    DataFolderWatch(std::function<QStringList()> files, std::function<void()> changed,
                    QObject* parent = nullptr);

    // Runs `changed` again a little later (a window that must not be
    // disturbed was open the first time).
    void retryLater();

private:
    void watchFiles();

    std::function<QStringList()> m_files;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace odova
