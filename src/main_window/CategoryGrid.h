// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QTableView>
#include <optional>

namespace odova {

class FilteringDelegate;

// The main grid "Table1": a table view whose pending edit the window can
// commit or fill in, as the editing shortcuts and Save need.
class CategoryGrid : public QTableView {
    Q_OBJECT
public:
    explicit CategoryGrid(QWidget* parent = nullptr);

    void setFilteringDelegate(FilteringDelegate* delegate);
    bool isEditing() const;
    // Sets the text of the open editor; false when no cell is being edited.
    bool setEditorText(const QString& text);
    // Ends a pending edit: the cell is validated and stored.
    void endEdit();

    // Today's date for the cell being asked for: read once per paint pass,
    // so every cell of the pass sees the same day; outside a pass, read now.
    QDate today() const;

    // The colour that marks the current cell or row, with white text on it.
    // Only the cells are drawn again: a palette change would repaint the
    // headers and scroll bars as well.
    void setHighlightColour(const QColor& colour);
    QColor highlightColour() const { return m_highlight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    FilteringDelegate* m_delegate = nullptr;
    QColor m_highlight = Qt::black;
    std::optional<QDate> m_passDate;
};

} // namespace odova
