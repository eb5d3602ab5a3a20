// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

struct GraphState;

inline const QString kGraphDefaultsFile = QStringLiteral("ODOVAGDF.DAT");

// "ODOVAGDF.DAT": the graph choice and the six chart preferences, then
// thirteen records of 0, one unquoted number a record. A value outside its
// accepted range, or not whole, is skipped and the current one stays; a
// missing file keeps them all.
void LoadGraphDefaults(GraphState& state);
// A file changed on disk since it was loaded is not written without asking
// (resolveChangedFile); the program is closing, so a reload only reads it.
void SaveGraphDefaults(GraphState& state);

} // namespace odova
