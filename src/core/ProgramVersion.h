// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

// The program's version text, shown in the About window and the printed footers.
inline constexpr const char* kVersionText = "6.0";
// The upgrade number of this build within its version.
inline constexpr int kUpgradeNumber = 1;

} // namespace odova
