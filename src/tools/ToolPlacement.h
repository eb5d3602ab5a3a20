// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QWidget;

namespace odova {

class MainWindowLink;

// Places a tool window centred horizontally over the main window, its top
// 1500 twips below the main window's top, never off the screen's left edge.
void placeToolWindow(QWidget& window, MainWindowLink& mainWindow);

} // namespace odova
