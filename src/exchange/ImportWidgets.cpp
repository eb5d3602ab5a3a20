// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportWidgets.h"

#include "core/ui/UnboundGridModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace odova::exchange {

// Creates ready-to-place widgets for a form and answers two questions about a grid: how tall it
// has to be and which row is selected. importGrid() shapes the caller's model before it puts a
// view on it; a view does not own its model, so the model has to live as long as the grid shows
// it. The widgets are created without a parent, so the caller must place them in a layout or
// delete them.
QTableView* importGrid(UnboundGridModel* model, const QString& name, const QStringList& headers)
{
    model->setShape(0, int(headers.size()));
    model->setHeaders(headers);
    auto* grid = new QTableView;
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void showRowsWhole(QTableView* grid, int rows)
{
    // Header, rows and both frame edges: with a 24 pixel header, 30 pixel rows and a 1 pixel
    // frame, 5 rows need 24 + 150 + 2 = 176.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() +
                           rows * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
}

int selectedRow(const QTableView* grid)
{
    // The selection model exists only once the grid has a model. A row is listed here only when it
    // is selected across all its columns, which SelectRows sees to.
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

QComboBox* choiceBox(const QString& name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace odova::exchange
