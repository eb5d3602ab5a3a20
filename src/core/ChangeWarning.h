// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

struct AppState;

// Asks before an action gives up unsaved edits of the category table. A
// pending grid edit is committed first. Returns 0 when there was nothing to
// warn about, else the answer (6 Yes, 7 No); callers go ahead unless 7.
int ChangeWarning(AppState& state);

} // namespace odova
