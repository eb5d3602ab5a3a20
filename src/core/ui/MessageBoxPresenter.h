// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QMessageBox;

namespace odova {

// Installs the real message box as the program's message service.
void installMessageBoxPresenter();

// Makes a message box at least as wide as its caption needs.
void widenForCaption(QMessageBox& box);

} // namespace odova
