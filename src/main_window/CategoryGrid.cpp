#include "main_window/CategoryGrid.h"

#include "core/ui/FilteringDelegate.h"

namespace odova {

CategoryGrid::CategoryGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("Table1"));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CategoryGrid::setFilteringDelegate(FilteringDelegate* delegate)
{
    m_delegate = delegate;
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

} // namespace odova
