// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/HelpKey.h"

#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/HelpFile.h"
#include "core/OdovaError.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace odova {

// Hands the local help page to the desktop to open, and ties a window's F1 key to that. A page
// that is not there is simply told to the user, while a failure to open it is thrown and reported
// by the handler below, with the path.
void openHelp(const QString& section)
{
    const QString helpFile = QDir::toNativeSeparators(helpFilePath());
    try {
        if (!FileExists(helpFile)) {
            tellUser(QStringLiteral("Can't find Odova's help file: ") + helpFile);
            return;
        }
        QUrl url = QUrl::fromLocalFile(helpFilePath());
        // Setting an empty fragment that is not null would leave a bare # at the URL's end.
        if (!section.isEmpty())
            url.setFragment(section);
        if (!QDesktopServices::openUrl(url))
            throw OdovaError(OdovaError::FileAccess,
                             QStringLiteral("No program to show the help file was found"));
    } catch (...) {
        ReportError(QStringLiteral("Error selecting Odova's Help file"), OdovaError::current(), 1, 0, 0, 0,
                    QStringLiteral("Open this file in a web browser: ") + helpFile);
    }
}

QShortcut* addHelpKey(QWidget* window, const QString& section)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("HelpKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [section] { openHelp(section); });
    return key;
}

void showHelpKey(QAction* item)
{
    item->setShortcut(QKeySequence(Qt::Key_F1));
    // With the default window context, F1 would match both this item and the window's shortcut,
    // and Qt then sends activatedAmbiguously instead of activated, so no help would open.
    item->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace odova
