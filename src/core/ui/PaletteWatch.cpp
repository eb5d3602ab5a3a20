// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/PaletteWatch.h"

#include <QCoreApplication>
#include <QEvent>

namespace odova {

namespace {

// Watches the application object's own events, owned by the window it
// serves, so the watch ends with the window.
class PaletteWatch : public QObject {
public:
    PaletteWatch(QObject& owner, std::function<void()> changed)
        : QObject(&owner), m_changed(std::move(changed))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

void whenPaletteChanges(QObject& owner, std::function<void()> changed)
{
    new PaletteWatch(owner, std::move(changed));
}

} // namespace odova
