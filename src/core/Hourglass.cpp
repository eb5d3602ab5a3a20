// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Hourglass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace odova {

Hourglass::Hourglass()
{
    // The cast fails for a console application and when there is none; no cursor is set then.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
}

Hourglass::~Hourglass()
{
    // Override cursors stack, so each one set needs exactly one restore, also when hourglasses
    // nest.
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void letWindowRepaint()
{
    // Timers and other non-input events still run their handlers during this call.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace odova
