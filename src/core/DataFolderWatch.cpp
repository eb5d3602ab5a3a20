// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFolderWatch.h"

#include <QDir>
#include <QFileInfo>

namespace odova {

namespace {

// A save writes a temporary file, then renames it: one look after the
// burst instead of one per step.
constexpr int kSettleMilliseconds = 200;
constexpr int kRetryMilliseconds = 1000;

} // namespace

DataFolderWatch::DataFolderWatch(std::function<QStringList()> files, std::function<void()> changed,
                                 QObject* parent)
    : QObject(parent), m_files(std::move(files)), m_changed(std::move(changed))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watchFiles();
        m_changed();
    });
    const auto settle = [this] { m_settle.start(kSettleMilliseconds); };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    m_watcher.addPath(QDir::currentPath());
    watchFiles();
}

void DataFolderWatch::retryLater()
{
    m_settle.start(kRetryMilliseconds);
}

void DataFolderWatch::watchFiles()
{
    const QStringList watched = m_watcher.files();
    for (const QString& name : m_files()) {
        const QString path = QDir::current().absoluteFilePath(name);
        if (!name.isEmpty() && QFileInfo(path).isFile() && !watched.contains(path))
            m_watcher.addPath(path);
    }
}

} // namespace odova
