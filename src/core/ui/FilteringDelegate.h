// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

namespace odova {

class GridKeyFilter;

// The editors of a grid whose keys pass through a GridKeyFilter: each new
// editor reports to the filter, the window may set it up (hear of the cell
// before it opens, limit its length), and the window can fill in or commit
// the edit in progress.
class FilteringDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Row and column are 1-based.
    using EditorSetup = std::function<void(QWidget* editor, int row, int column)>;

    FilteringDelegate(GridKeyFilter* filter, QObject* parent);

    void setEditorSetup(EditorSetup setup) { m_setup = std::move(setup); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // True from an editor's opening until the grid closes it; the key that
    // ends an edit reaches the grid while this still holds.
    bool hasOpenEditor() const { return m_editor && !m_editor->isHidden(); }
    // Sets the text of the open editor; false when there is none.
    bool setEditorText(const QString& text);
    // Validates and stores the cell being edited, if any, and closes its editor.
    void commitOpenEditor();

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    GridKeyFilter* m_filter;
    EditorSetup m_setup;
    mutable QPointer<QWidget> m_editor;
};

} // namespace odova
