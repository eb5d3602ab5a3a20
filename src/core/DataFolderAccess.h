// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// The argument the main program gives the graphs program when its own data
// folder is open read-only, so that neither writes to it.
inline constexpr char kReadOnlyArgument[] = "--read-only";

// Whether this program may write to its data folder. A program that found
// the folder in use by another Odova and was told to open it read-only
// refuses every save to it.
void setDataFolderReadOnly(bool readOnly);
bool isDataFolderReadOnly();

// Run before any data file is written: throws OdovaError with a sentence
// saying why nothing is saved while the folder is read-only.
void checkDataFolderWritable();

} // namespace odova
