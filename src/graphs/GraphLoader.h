// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

struct GraphState;

// True when the current vehicle has a data file for the category.
bool graphFileExists(const GraphState& state, int category);

// Fills the graph table from the current vehicle's file of a category 1 to
// 8; a missing file gives an empty table. False after a reported failure:
// the table then holds a part of the file and no graph may use it.
bool LoadCategoryForGraph(GraphState& state, int category);

} // namespace odova
