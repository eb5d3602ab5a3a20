// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/CategoryGrid.h"

#include "core/AlertColours.h"
#include "core/ui/FilteringDelegate.h"
#include "core/ui/GridRows.h"

#include <QScopedValueRollback>

namespace odova {

// Adds to a table view what the window needs for editing and drawing: the open editor is reached
// through the filtering delegate, one day is held while a paint runs, and the highlight colour
// goes into the style option used to draw items. Until setFilteringDelegate has been given a
// delegate, setEditorText returns false and endEdit does nothing.
CategoryGrid::CategoryGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("Table1"));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    numberRows(*this);
}

void CategoryGrid::setFilteringDelegate(FilteringDelegate* delegate)
{
    m_delegate = delegate;
    // The view does not take ownership, so the delegate has to live as long as the grid uses it.
    setItemDelegate(delegate);
}

bool CategoryGrid::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

bool CategoryGrid::setEditorText(const QString& text)
{
    return isEditing() && m_delegate && m_delegate->setEditorText(text);
}

void CategoryGrid::endEdit()
{
    if (isEditing() && m_delegate)
        m_delegate->commitOpenEditor();
}

QDate CategoryGrid::today() const
{
    return m_passDate ? *m_passDate : QDate::currentDate();
}

void CategoryGrid::paintEvent(QPaintEvent* event)
{
    // Leaving the function, even by an exception, puts the earlier value back, so after an
    // outermost pass today() reads the clock again.
    const QScopedValueRollback<std::optional<QDate>> pass(m_passDate, QDate::currentDate());
    QTableView::paintEvent(event);
}

void CategoryGrid::setHighlightColour(const QColor& colour)
{
    m_highlight = colour;
    viewport()->update();
}

void CategoryGrid::initViewItemOption(QStyleOptionViewItem* option) const
{
    // The base call comes first because it fills the palette from the widget and would overwrite
    // colours set before it.
    QTableView::initViewItemOption(option);
    const ColourPair highlight = accentColours(m_highlight);
    option->palette.setColor(QPalette::Highlight, highlight.back);
    option->palette.setColor(QPalette::HighlightedText, highlight.text);
}

} // namespace odova
