// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FileExists.h"

#include <QFileInfo>

namespace odova {

bool FileExists(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return false;
    return QFileInfo(name).isFile();
}

} // namespace odova
