// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/MessageService.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

// The scripted responder records each message and gives the queued answers.
class TestScriptedResponder : public QObject {
    Q_OBJECT
private slots:
    void recordsAndAnswers()
    {
        test::ScriptedResponder responder;
        responder.queue(MessageService::No);
        QCOMPARE(MessageService::show("Sure?", 36, "Caution"), int(MessageService::No));
        // The one queued answer was used up by the first message, so this one gets Ok, the answer
        // given when the queue is empty.
        QCOMPARE(MessageService::show("Done", 0, "Odova"), int(MessageService::Ok));
        QCOMPARE(responder.messages().size(), 2);
        QCOMPARE(responder.messages()[0].caption, QString("Caution"));
        QCOMPARE(responder.messages()[0].style, 36);
    }
};
ODOVA_TEST(TestScriptedResponder)
#include "tst_MessageService.moc"
