// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace odova::test {

// One window of either program and the section of the help that F1 opens
// in it.
struct WindowSection {
    QString className; // as the window's QMetaObject names it
    QString section;   // the id of its section in the help page
};

// Every window of both programs.
const QList<WindowSection>& windowSections();

// The widget classes of the programs that are drawn inside a window and are
// never windows themselves.
const QStringList& childWidgetClasses();

} // namespace odova::test
