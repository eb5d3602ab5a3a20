// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace odova::test {

// A fresh, empty home folder (HOME, with no user folders configured) for
// the lifetime of the object, so the user's documents folder is one the
// test makes or leaves out.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }
    // Makes ~/Documents and returns its path.
    QString makeDocuments() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

} // namespace odova::test
