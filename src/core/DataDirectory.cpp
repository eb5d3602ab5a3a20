// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace odova {

QString chooseDataDirectory(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const QString option = QStringLiteral("--data-dir");
    // Item 0 is the program's name. The first option that fits wins, and a "--data-dir" at the
    // very end, with no directory after it, is passed over. Relative paths are resolved here,
    // before enterDataDirectory changes the current directory they depend on.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size())
            return QDir::cleanPath(QDir(arguments[i + 1]).absolutePath());
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return QDir::cleanPath(QDir(arguments[i].mid(option.size() + 1)).absolutePath());
    }
    const QString fromEnvironment = environment.value(QStringLiteral("ODOVA_DATA_DIR"));
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool isRootDirectory(const QString& path)
{
    // The canonical path follows links, so a link to the root counts as the root. It is empty for
    // a missing path, which is therefore cleaned as text: "/missing/.." becomes "/".
    const QFileInfo info(path);
    const QString canonical =
        info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return QDir(canonical).isRoot();
}

bool enterDataDirectory(const QString& path)
{
    // Missing parent folders are created too, and the current directory stays as it was when that
    // fails.
    return QDir().mkpath(path) && QDir::setCurrent(path);
}

} // namespace odova
