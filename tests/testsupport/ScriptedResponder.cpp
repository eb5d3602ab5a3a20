// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/ScriptedResponder.h"

#include <QStringList>

namespace odova::test {

// The responder in place is saved before it is replaced, so these objects can nest if destroyed in
// reverse order.
ScriptedResponder::ScriptedResponder() : m_previous(MessageService::responder())
{
    MessageService::setResponder([this](const QString& text, int style, const QString& caption) {
        m_messages.append({text, style, caption});
        // Answers go out in queue order: after queue(6) and queue(7) the first box gets 6, the
        // second 7, the third its default.
        return m_answers.isEmpty() ? MessageService::defaultAnswer(style) : m_answers.takeFirst();
    });
}

ScriptedResponder::~ScriptedResponder()
{
    MessageService::setResponder(m_previous);
}

QStringList ScriptedResponder::texts() const
{
    QStringList result;
    for (const auto& message : m_messages)
        result << message.text;
    return result;
}

} // namespace odova::test
