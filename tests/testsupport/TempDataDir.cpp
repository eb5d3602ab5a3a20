// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/TempDataDir.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace odova::test {

TempDataDir::TempDataDir() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        throw std::runtime_error("cannot make a temporary data directory");
}

TempDataDir::~TempDataDir()
{
    QDir::setCurrent(m_previous);
}

void TempDataDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file");
}

QByteArray TempDataDir::read(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempDataDir::exists(const QString& name) const
{
    return QFile::exists(filePath(name));
}

} // namespace odova::test
