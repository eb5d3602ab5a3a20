// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

namespace odova::bench {

// The floor under loading a data file: the file read, decoded and split
// into one string per item of its well-formed records. The list is reused
// from call to call, as a load writes over the previous table.
void readAndSplit(const QString& fileName, QStringList& items);

} // namespace odova::bench
