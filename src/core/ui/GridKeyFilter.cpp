#include "core/ui/GridKeyFilter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace odova {

GridKeyFilter::GridKeyFilter(QAbstractItemView* view, Filter filter)
    : QObject(view), m_view(view), m_filter(std::move(filter))
{
    view->installEventFilter(this);
}

void GridKeyFilter::watchEditor(QWidget* editor)
{
    if (editor)
        editor->installEventFilter(this);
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

} // namespace odova
