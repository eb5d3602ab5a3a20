// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <optional>

namespace odova {

// A table model that holds no data: every cell's text and colours come from
// the window that owns the grid, and an edited cell goes back through the
// window's validation and store routines. Rows and columns are 1-based in
// the callbacks, as the program numbers them.
class UnboundGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Source {
        std::function<QString(int row, int column)> cellText;
        // The text an editor starts with (default: the cell text).
        std::function<QString(int row, int column)> editText;
        // May replace the text (empty it after a refusal, reformat it).
        std::function<void(int row, int column, QString& text)> validate;
        std::function<void(int row, int column, const QString& text)> store;
        // Nothing: the grid's own colours. Text that reads poorly on its
        // back colour is drawn bold.
        std::function<std::optional<ColourPair>(int row, int column)> colours;
        // Colours of whole columns, where a cell has none of its own
        // (nothing: the grid's own).
        std::function<std::optional<ColourPair>(int column)> columnColours;
        // Whether a cell may be edited (default: every cell).
        std::function<bool(int row, int column)> editable;
    };

    explicit UnboundGridModel(Source source, QObject* parent = nullptr);

    // The grid's size; the same size again leaves the views as they are.
    void setShape(int rows, int columns);
    void setHeaders(const QStringList& headers);
    void setHeader(int column, const QString& header);
    // Forgets the window: every cell reads empty and an edit goes nowhere,
    // for the views that outlive their window for a moment.
    void detach() { m_source = Source(); }
    // Asks the window again for every cell, as after a change of the table.
    void refresh();
    void refreshRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::optional<ColourPair> cellColours(int row, int column) const;

    Source m_source;
    int m_rows = 0;
    int m_columns = 0;
    QStringList m_headers;
    bool m_committing = false;
};

} // namespace odova
