// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

struct AppState;

// The "Print..." command of the main window: a pending edit is stored, the
// print setup window decides, and the current category is printed on the
// chosen printer.
void PrintCategory(AppState& state);

} // namespace odova
