// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// True when a file of that name exists (relative names are in the data
// directory); any failure of the test gives false.
bool FileExists(const QString& name);

// True when something other than a file has the name: a folder, a device, a
// pipe or a socket, or a link to one of them.
bool IsNotAFile(const QString& name);

// For the loaders of data files: whether the file is there to be read,
// false when nothing has the name. Throws OdovaError when something other
// than a file has it, so that the loader reports it as an error of its
// file instead of taking it for a file never written.
bool DataFileExists(const QString& name);

} // namespace odova
