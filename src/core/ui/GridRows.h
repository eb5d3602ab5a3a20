// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QTableView;

namespace odova {

// Makes a grid's rows as high as its font needs, with a little room around
// the text; call again after the font changes.
void fitRowsToFont(QTableView& grid);

// Gives a grid whose rows are numbered 1 to its row count a row header that
// takes its width from the widest number it can show, measured once per font;
// the plain header lays out the labels of its first and last hundred rows
// whenever the grid changes. Call before the grid gets its model.
void numberRows(QTableView& grid);

} // namespace odova
