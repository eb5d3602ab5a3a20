// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

class PrintSurface;

// "Odova Vehicle Manager, V" and the version: the last line of every page.
QString footerText();
// The footer in 8 points, not bold, `lines` of its own heights plus `gap`
// twips above the bottom of the page.
void printFooter(PrintSurface& surface, int lines, int gap);

} // namespace odova
