// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <vector>

namespace odova {
class CategoryTable;
}

namespace odova::test {

// The ordering the sort must match, row exchange by row exchange: from row 1,
// rows r and r + 1 change places when row r + 1 comes first (a smaller key;
// for text a smaller text ascending, a greater one descending), and the walk
// starts again at row 1; otherwise it goes on. Columns 1 to 7 move. Keys
// are by row, as the sort builds them.
void referenceSort(CategoryTable& table, const std::vector<double>& keys, int kind, int column,
                   int direction);

} // namespace odova::test
