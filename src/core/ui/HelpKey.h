// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QAction;
class QShortcut;
class QString;
class QWidget;

namespace odova {

// Opens the help page beside the programs in the user's browser, at the
// section with the given id, or at its top when no section is given. A
// missing page, or no program to show it, is told with the page's path, so
// the user can still open it another way.
void openHelp(const QString& section);

// F1 anywhere in the window opens the help at the window's own section.
QShortcut* addHelpKey(QWidget* window, const QString& section);

// Shows F1 beside a Help menu item, the key that opens the help from the
// window. The key stays the window's help key: the item takes it only while
// it has the focus itself, which an item never has, so F1 is never taken by
// two commands at once.
void showHelpKey(QAction* item);

} // namespace odova
