// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/MessageService.h"

#include <QList>
#include <QString>

namespace odova::test {

// Answers every message box of the code under test: records text, style and
// caption, and returns the answers queued by the test (the box's first
// button when none is queued). Installed for its lifetime.
class ScriptedResponder {
public:
    struct Message {
        QString text;
        int style;
        QString caption;
    };

    ScriptedResponder();
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void queue(int answer) { m_answers.append(answer); }
    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    QList<int> m_answers;
    QList<Message> m_messages;
    MessageService::Responder m_previous;
};

} // namespace odova::test
