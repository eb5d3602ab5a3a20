// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/TypedCharacters.h"

#include <QKeyEvent>
#include <QWidget>

namespace odova {

namespace {

// An event filter that sits in front of a text box and swallows each key press whose character the
// predicate refuses, before the box sees it. The box is also the filter's parent, so Qt deletes
// the two together.
class CharacterFilter : public QObject {
public:
    CharacterFilter(QObject* parent, std::function<bool(int)> accepts, std::function<void()> failed)
        : QObject(parent), m_accepts(std::move(accepts)), m_failed(std::move(failed))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a text, codes below 32 such as Backspace's 8, and 127 reach the box without
        // the predicate being asked.
        if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false;
        try {
            // True stops the event here, so the predicate's answer is negated.
            return !m_accepts(text.at(0).unicode());
        } catch (...) {
            m_failed();
            return false;
        }
    }

private:
    std::function<bool(int)> m_accepts;
    std::function<void()> m_failed;
};

} // namespace

void filterTypedCharacters(QWidget* box, std::function<bool(int code)> accepts, std::function<void()> failed)
{
    box->installEventFilter(new CharacterFilter(box, std::move(accepts), std::move(failed)));
}

} // namespace odova
