// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// True when a file of that name exists (relative names are in the data
// directory); any failure of the test gives false.
bool FileExists(const QString& name);

} // namespace odova
