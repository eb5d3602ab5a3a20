// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FileExists.h"

#include "core/OdovaError.h"

#include <QFileInfo>

namespace odova {

namespace {

bool usableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QChar(0));
}

} // namespace

bool FileExists(const QString& name)
{
    return usableName(name) && QFileInfo(name).isFile();
}

bool IsNotAFile(const QString& name)
{
    if (!usableName(name))
        return false;
    // A file is told by one look at it: its kind, which tells it exists too.
    const QFileInfo info(name);
    return !info.isFile() && info.exists();
}

bool DataFileExists(const QString& name)
{
    if (!usableName(name))
        return false;
    // One look at the file: its kind tells whether it exists too.
    const QFileInfo info(name);
    if (info.isFile())
        return true;
    if (info.exists())
        throw OdovaError::notAFile(name);
    return false;
}

} // namespace odova
