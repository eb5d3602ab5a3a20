// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/TypedKeyFilter.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace odova {

TypedKeyFilter::TypedKeyFilter(QLineEdit* box, Rule rule, QString failureMessage)
    : QObject(box), m_rule(std::move(rule)), m_failureMessage(std::move(failureMessage))
{
    box->installEventFilter(this);
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts such as Ctrl+C carry a control character and stay the box's.
    if (key->text().size() != 1 || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    try {
        const int typed = key->text().at(0).unicode();
        const int passed = m_rule(typed);
        // A replacement (a decimal comma's point) goes in instead of the key.
        if (passed != 0 && passed != typed)
            static_cast<QLineEdit*>(watched)->insert(QString(QChar(passed)));
        return passed != typed;
    } catch (...) {
        ReportError(m_failureMessage, OdovaError::current(), 1);
        return false;
    }
}

} // namespace odova
