// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/UnboundGridModel.h"

#include <QFont>
#include <QScopedValueRollback>

namespace odova {

UnboundGridModel::UnboundGridModel(Source source, QObject* parent)
    : QAbstractTableModel(parent), m_source(std::move(source))
{
}

void UnboundGridModel::setShape(int rows, int columns)
{
    // A reset makes every view drop its layout, current cell and selection:
    // only a change of shape needs one.
    if (rows == m_rows && columns == m_columns)
        return;
    // The counts change only between the begin and end calls, as Qt demands, so no view sees a
    // half-changed shape.
    beginResetModel();
    m_rows = rows;
    m_columns = columns;
    // Headers are added but not cut: going from 5 columns to 3 keeps all five, and going back
    // shows the old names again.
    while (m_headers.size() < columns)
        m_headers << QString();
    endResetModel();
}

void UnboundGridModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    while (m_headers.size() < m_columns)
        m_headers << QString();
    // Without columns the last section would be -1, so nothing is signalled.
    if (m_columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void UnboundGridModel::setHeader(int column, const QString& header)
{
    // The range is tested before the comparison, so a column outside the list is never looked up.
    if (column < 1 || column > m_headers.size() || m_headers[column - 1] == header)
        return;
    m_headers[column - 1] = header;
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void UnboundGridModel::refresh()
{
    // An empty grid has no valid corner cells to signal.
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

void UnboundGridModel::refreshRow(int row)
{
    if (row >= 1 && row <= m_rows && m_columns > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, m_columns - 1));
}

int UnboundGridModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so under a valid parent the count is 0.
    return parent.isValid() ? 0 : m_rows;
}

int UnboundGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant UnboundGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::EditRole:
        if (m_source.editText)
            return m_source.editText(row, column);
        // Without an editText callback the editor starts with the displayed text.
        [[fallthrough]];
    case Qt::DisplayRole:
        return m_source.cellText ? m_source.cellText(row, column) : QString();
    case Qt::ForegroundRole:
        if (const auto colours = cellColours(row, column))
            return colours->text;
        return {};
    case Qt::BackgroundRole:
        if (const auto colours = cellColours(row, column))
            return colours->back;
        return {};
    case Qt::FontRole:
        // Only the weight is given: the rest stays the grid's font.
        if (const auto colours = cellColours(row, column); colours && needsBoldText(*colours)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

std::optional<ColourPair> UnboundGridModel::cellColours(int row, int column) const
{
    // A cell's own colours win; when its callback returns nothing, the column is asked.
    if (m_source.colours)
        if (const auto colours = m_source.colours(row, column))
            return colours;
    if (m_source.columnColours)
        return m_source.columnColours(column);
    return std::nullopt;
}

QVariant UnboundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers are the 1-based row numbers: section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_headers.size() ? m_headers[section] : QString();
}

Qt::ItemFlags UnboundGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_source.editable || m_source.editable(index.row() + 1, index.column() + 1))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool UnboundGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // A message shown while a cell is checked takes the focus from the
    // editor, and the grid commits the same edit again: that second commit
    // is ignored so the user sees each message once.
    if (!index.isValid() || role != Qt::EditRole || m_committing)
        return false;
    QString text = value.toString();
    // An edit left without a change is neither checked nor stored again.
    if (text == data(index, Qt::EditRole).toString())
        return false;
    // Set only after the early returns, and put back on every way out, an exception included.
    const QScopedValueRollback<bool> committing(m_committing, true);
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    // validate has no result to report a refusal with: store runs in any case, with the text as
    // validate left it, even empty.
    if (m_source.validate)
        m_source.validate(row, column, text);
    if (m_source.store)
        m_source.store(row, column, text);
    // The range covers the whole row, as the text of other cells may depend on the stored value.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), m_columns - 1), {role});
    return true;
}

} // namespace odova
