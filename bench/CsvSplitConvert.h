// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace odova::bench {

// One table's rows as a data file stores them.
using SplitRow = std::array<QString, 6>;

// The floor under importing an exported table: its CSV decoded and split
// into rows and fields, each field its header names converted (a
// yyyy-MM-dd date parsed and written month/day/year, a number parsed and
// written plain, a text trimmed, a quantity parsed only), and each row kept
// unless a row of the same values came before it, by a key of the parsed
// values. No program state, no error reporting.
std::vector<SplitRow> splitConvertCsv(const QByteArray& bytes);

} // namespace odova::bench
