// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

class QAbstractItemView;

namespace odova::test {

// Types text into a cell of a grid as the user would, key by key (the first
// key goes to the grid, the rest to the editor it opens), and ends the edit
// with Enter unless told not to.
void typeIntoGrid(QAbstractItemView* grid, int row, int column, const QString& text, bool commit = true);

} // namespace odova::test
