// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova::test {

// Makes a directory read-only for the code run while the object lives. Root
// ignores directory permissions, so when running as root the effective user
// also becomes an unprivileged one until the object ends.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const QString& path);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

private:
    QString m_path;
    bool m_droppedRoot = false;
};

} // namespace odova::test
