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
    const QFileInfo info(name);
    return info.exists() && !info.isFile();
}

bool DataFileExists(const QString& name)
{
    if (IsNotAFile(name))
        throw OdovaError::notAFile(name);
    return FileExists(name);
}

} // namespace odova
