// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/FilteringDelegate.h"

#include "core/ui/GridKeyFilter.h"

#include <QLineEdit>

namespace odova {

FilteringDelegate::FilteringDelegate(GridKeyFilter* filter, QObject* parent)
    : QStyledItemDelegate(parent), m_filter(filter)
{
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        // A late close of an earlier editor must not forget the one opened since.
        if (m_editor == editor)
            m_editor = nullptr;
    });
}

QWidget* FilteringDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (m_setup)
        m_setup(editor, index.row() + 1, index.column() + 1);
    // The view installs this delegate as a filter after createEditor returns, and Qt runs the
    // latest filter first, so eventFilter below sees keys before the key filter does.
    m_filter->watchEditor(editor);
    m_editor = editor;
    return editor;
}

bool FilteringDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // The delegate would take Ctrl+Tab as Tab, a move to the next cell; the
    // key filter takes the focus out of the grid instead.
    if (GridKeyFilter::leavesGrid(*event))
        return m_filter->eventFilter(editor, event);
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool FilteringDelegate::setEditorText(const QString& text)
{
    // An editor that is not a line edit counts as none.
    auto* line = qobject_cast<QLineEdit*>(hasOpenEditor() ? m_editor.data() : nullptr);
    if (!line)
        return false;
    line->setText(text);
    return true;
}

void FilteringDelegate::commitOpenEditor()
{
    if (!hasOpenEditor())
        return;
    QWidget* editor = m_editor;
    // Cleared before the signals, so a nested call made while committing finds no open editor and
    // returns.
    m_editor = nullptr;
    // The data must be committed first, as closing gives up the editor that holds it.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace odova
