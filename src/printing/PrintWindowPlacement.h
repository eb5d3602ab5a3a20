// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QWidget;

namespace odova {

// Centred horizontally over the main window (the first window of those it
// was opened from), its top `topTwips` below the main window's top.
void placeOverMainWindow(QWidget& window, int topTwips);
// Centred horizontally over the window it was opened from, level with its top.
void placeOverOpener(QWidget& window);

} // namespace odova
