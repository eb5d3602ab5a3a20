// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/ProgramIdentity.h"

#include "core/ProgramVersion.h"

#include <QApplication>
#include <QIcon>

namespace odova {

QIcon programIcon()
{
    return QIcon::fromTheme(QStringLiteral(ODOVA_APP_ID),
                            QIcon(QStringLiteral(":/icons/" ODOVA_APP_ID ".svg")));
}

void identifyProgram()
{
    QApplication::setApplicationName(QStringLiteral("Odova"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
    QApplication::setDesktopFileName(QStringLiteral(ODOVA_APP_ID));
    // Every window without an icon of its own, message boxes too, shows it.
    QApplication::setWindowIcon(programIcon());
}

} // namespace odova
