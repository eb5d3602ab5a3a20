// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

namespace odova::bench {

// The floors under loading a data file: the file read, decoded and split
// into one string per item of its well-formed records, into a list the
// caller keeps from call to call.

// Each item written into the string the previous split left in its place,
// where it has room, as a load writes over the previous table.
void readSplitInPlace(const QString& fileName, QStringList& items);
// Each item a new string, as a load into an empty table makes them; the
// list is given empty (emptying it is no part of the load).
void readSplitAllocating(const QString& fileName, QStringList& items);

} // namespace odova::bench
