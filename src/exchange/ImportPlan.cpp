// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportPlan.h"

#include <algorithm>

namespace odova::exchange {

// A plan with only refused lines, warnings or skipped duplicates still counts as empty.
bool ImportPlan::empty() const
{
    return partialsAdded == 0 && std::all_of(tables.begin(), tables.end(),
                                             [](const TablePlan& table) { return table.rowsToAdd.empty(); });
}

bool ImportPlan::anyOverLimit() const
{
    // Slot 0 is scanned too, but planImport leaves it at its defaults.
    return std::any_of(tables.begin(), tables.end(), [](const TablePlan& table) { return table.overLimit; });
}

} // namespace odova::exchange
