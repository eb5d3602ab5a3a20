#include "core/ui/GridKeyFilter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace odova {

namespace {

class FilteringDelegate : public QStyledItemDelegate {
public:
    FilteringDelegate(GridKeyFilter* filter, QObject* parent) : QStyledItemDelegate(parent), m_filter(filter)
    {
        connect(this, &QAbstractItemDelegate::closeEditor, filter,
                [filter](QWidget* editor) { filter->editorClosed(editor); });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_filter->watchEditor(editor);
        return editor;
    }

private:
    GridKeyFilter* m_filter;
};

} // namespace

GridKeyFilter::GridKeyFilter(QAbstractItemView* view, Filter filter)
    : QObject(view), m_view(view), m_filter(std::move(filter))
{
    view->installEventFilter(this);
}

void GridKeyFilter::watchEditor(QWidget* editor)
{
    if (editor)
        editor->installEventFilter(this);
    m_editor = editor;
}

QWidget* GridKeyFilter::editor() const
{
    return m_editor.data();
}

void GridKeyFilter::editorClosed(QWidget* editor)
{
    if (m_editor == editor)
        m_editor = nullptr;
}

bool GridKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The grid hands the key that starts an edit on to the new editor: it
    // has been filtered already.
    if (event == m_alreadyFiltered)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int code = key->text().at(0).unicode();
    const bool editing = watched != m_view;
    const int passed = m_filter(code, editing);
    if (passed == code && editing)
        return false;
    if (passed != 0) {
        // Deliver the character (the typed one or its replacement) while
        // marked as filtered, so the editor the grid may open for it does
        // not filter it a second time.
        QKeyEvent delivered(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(passed)));
        m_alreadyFiltered = &delivered;
        QCoreApplication::sendEvent(watched, &delivered);
        m_alreadyFiltered = nullptr;
    }
    return true;
}

void installFilteringDelegate(QAbstractItemView* view, GridKeyFilter* filter)
{
    view->setItemDelegate(new FilteringDelegate(filter, view));
}

} // namespace odova
