#include "main_window/CategoryGrid.h"

#include "core/ui/GridKeyFilter.h"

#include <QLineEdit>

namespace odova {

CategoryGrid::CategoryGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("Table1"));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

bool CategoryGrid::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

bool CategoryGrid::setEditorText(const QString& text)
{
    auto* editor = qobject_cast<QLineEdit*>(isEditing() && m_keyFilter ? m_keyFilter->editor() : nullptr);
    if (!editor)
        return false;
    editor->setText(text);
    return true;
}

void CategoryGrid::endEdit()
{
    QWidget* editor = isEditing() && m_keyFilter ? m_keyFilter->editor() : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_keyFilter->editorClosed(editor);
}

} // namespace odova
