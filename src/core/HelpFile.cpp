// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/HelpFile.h"

#include "core/FileExists.h"
#include "core/ProgramLauncher.h"

#include <QDir>

namespace odova {

QString helpFilePath()
{
    const QString name = QStringLiteral("odova60.html");
    const QDir programs(ProgramLauncher::current().programDirectory());
    const QString beside = programs.filePath(name);
    // Installed, the programs lie in bin and their help in share/odova.
    const QString installed = QDir::cleanPath(programs.filePath(QStringLiteral("../share/odova/") + name));
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

} // namespace odova
