// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/Settings.h"

#include <QStringList>

namespace odova {

// Records in the settings file of an earlier version: 26 (version 2) or 50.
int oldSettingsCount(int version);

// The settings list of this version made from the entries of an earlier
// version's settings file (old entry n at index n - 1). The old entries start
// at their own numbers; those that move are taken from the old list, so a
// move never reads an entry another move has just filled. Entries the old
// version did not have stay empty.
Settings convertOldSettings(int version, const QStringList& oldEntries);

} // namespace odova
