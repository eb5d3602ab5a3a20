// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QTableView;
class QWidget;

namespace odova {
class UnboundGridModel;
}

namespace odova::exchange {

// The pieces the import window's parts are built of.

// A grid over the model, one row selected at a time, with the headers.
QTableView* importGrid(UnboundGridModel* model, const QString& name, const QStringList& headers);
// Makes the grid tall enough to show that many rows without scrolling.
void showRowsWhole(QTableView* grid, int rows);
// The row selected in such a grid, from 0; -1 when none is.
int selectedRow(const QTableView* grid);
// A box of choices with the items.
QComboBox* choiceBox(const QString& name, const QStringList& items);
// A label whose access key goes to `buddy`.
QLabel* buddyLabel(const QString& caption, QWidget* buddy);

} // namespace odova::exchange
