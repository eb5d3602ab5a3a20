// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// The installed family that prints a requested one: the family itself, else
// a family that fontconfig holds metric-compatible with it (Liberation Sans
// for Arial, Liberation Serif for Times New Roman, Liberation Mono for
// Courier New), so texts measure as in the family asked for. Empty when
// neither is installed.
QString installedFamily(const QString& family);

} // namespace odova
