// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QIcon;

namespace odova {

// Names both programs to the desktop as one application: its name and
// version, the id of its desktop entry (under which the desktop groups the
// windows) and the icon of every window, so task bars and window switchers
// show it under any desktop.
void identifyProgram();

// The icon of the installed icon theme when there is one, else the one built
// into the program, which is the same picture.
QIcon programIcon();

} // namespace odova
