// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <vector>

namespace odova {

class ColumnConfig;

// The printed widths of a category's printed columns, in thousandths of the
// printable width.
std::vector<int> printedWidths(const ColumnConfig& config, int category);
int printedColumnCount(const ColumnConfig& config, int category);

// Restores the category's default printed widths when a width lies outside
// 1 to 999 or their total differs from 1000 by more than `tolerance`.
// True when the widths were restored.
bool restoreUnusableWidths(ColumnConfig& config, int category, int tolerance);

// Left edges of the printed columns on a page `pageWidth` wide, each step
// rounded, followed by the right edge of the last column (the page width).
std::vector<int> columnLefts(const std::vector<int>& widths, int pageWidth);

// Moves the divider between columns `divider` and `divider` + 1 by `step`
// thousandths, left or right; false when the narrower column would become
// too narrow (the move is then refused and nothing changes).
bool moveDividerLeft(ColumnConfig& config, int category, int divider, int step);
bool moveDividerRight(ColumnConfig& config, int category, int divider, int step);

} // namespace odova
