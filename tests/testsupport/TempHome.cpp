// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/TempHome.h"

#include <QDir>

namespace odova::test {

namespace {

void restore(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TempHome::TempHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", m_dir.path().toUtf8());
    // An empty configuration folder: no user-dirs.dirs moves the documents.
    QDir(m_dir.path()).mkdir(".config");
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8());
}

TempHome::~TempHome()
{
    restore("HOME", m_home);
    restore("XDG_CONFIG_HOME", m_config);
}

QString TempHome::makeDocuments() const
{
    QDir(m_dir.path()).mkdir("Documents");
    return m_dir.filePath("Documents");
}

} // namespace odova::test
