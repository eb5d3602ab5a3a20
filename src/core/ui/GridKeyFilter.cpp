// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/GridKeyFilter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace odova {

namespace {

bool takesTabFocus(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus);
}

} // namespace

bool GridKeyFilter::leavesGrid(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           (key.modifiers() & Qt::ControlModifier);
}

GridKeyFilter::GridKeyFilter(QAbstractItemView* view, Filter filter)
    : QObject(view), m_view(view), m_filter(std::move(filter))
{
    view->installEventFilter(this);
}

void GridKeyFilter::leaveGrid(bool forward)
{
    // The next control in the window's tab order that is not part of the
    // grid (its editor, headers and scroll bars follow it in the chain).
    QWidget* next = m_view;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != m_view &&
             (next->window() != m_view->window() || m_view->isAncestorOf(next) || !takesTabFocus(*next)));
    if (next != m_view)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
    if (leavesGrid(*event)) {
        leaveGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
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
