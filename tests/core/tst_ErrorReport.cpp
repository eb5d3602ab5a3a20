// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/ChangeWarning.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QTest>
#include <stdexcept>

using namespace odova;

// The error report layout, the unsaved-change warning and the file test.
class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    // The expected text is the message, a colon and two blanks, the description, then the number,
    // location and both values joined by dashes in brackets, a blank and the extra text. The blank
    // after the bracket is there even when no extra text follows.
    void reportLayout_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("value1");
        QTest::addColumn<int>("value2");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        QTest::newRow("failed save") << "Error saving data to disk" << 76 << 1000 << 5 << 3 << ""
                                     << "Error saving data to disk:  Path not found (Error #76-1000-5-3) ";
        // The sign of a negative value stands next to the joining dash, so 230, -1 and 0 read as
        // 230--1-0.
        QTest::newRow("negative value")
            << "Error sorting" << 5 << 230 << -1 << 0 << "Table not sorted."
            << "Error sorting:  Path not found (Error #5-230--1-0) Table not sorted.";
    }
    void reportLayout()
    {
        QFETCH(QString, message);
        QFETCH(int, number);
        QFETCH(int, location);
        QFETCH(int, value1);
        QFETCH(int, value2);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        test::ScriptedResponder responder;
        // The answer has to be queued before the call, as ReportError shows its box and returns
        // the answer in one go.
        responder.queue(MessageService::Cancel);
        QCOMPARE(ReportError(message, "Path not found", number, location, value1, value2, 33, extra),
                 int(MessageService::Cancel));
        QCOMPARE(responder.texts(), QStringList{text});
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
        QCOMPARE(responder.messages()[0].style, 33);
    }

    // The responder fails for the report's own box only, told by its caption, so the second box,
    // which tells of the failed handler, gets through.
    void fallbackWhenTheBoxFails()
    {
        QStringList shown;
        MessageService::setResponder([&](const QString& text, int, const QString& caption) {
            if (caption == "Odova Error")
                throw OdovaError(OdovaError::OutOfMemory);
            // Reached only for the second box: the throw above leaves the list untouched, so it
            // ends up with exactly one entry.
            shown << caption + "|" + text;
            return 1;
        });
        // The result is 0 and not the 1 answered to the second box, so a caller can't take that
        // answer for a choice made in the report.
        QCOMPARE(ReportError("Error loading data", OdovaError(OdovaError::FileNotFound), 2), 0);
        // The responder refers to the local list, so it must not stay installed once this method
        // has returned.
        MessageService::setResponder({});
        // The text and number are those of the error thrown by the box, not of the missing file
        // first reported.
        QCOMPARE(
            shown,
            QStringList{"Odova Vehicle Management|Error with error handler: Out of memory, Error #  7- 1"});
    }

    // The three calls share one state and one responder: the first shows no box, so the one after
    // it is message 0.
    void changeWarning()
    {
        test::ScriptedResponder responder;
        AppState state;
        test::FakeMainWindow main(state);

        QCOMPARE(ChangeWarning(state), 0); // nothing to warn about, edit still committed
        QCOMPARE(main.pendingEditCommits, 1);
        QVERIFY(responder.messages().isEmpty());

        // Answering No leaves the flag set, which is what lets the next call ask again without
        // setting it anew.
        state.unsavedChanges = true;
        responder.queue(MessageService::No);
        QCOMPARE(ChangeWarning(state), int(MessageService::No));
        QVERIFY(state.unsavedChanges);
        QCOMPARE(responder.messages()[0].text,
                 QString("Data has changed, but has not been saved.  Continue anyway?"));
        QCOMPARE(responder.messages()[0].style, 36);
        QCOMPARE(responder.messages()[0].caption, QString("Caution"));

        // Answering Yes gives the changes up: the flag is cleared, so a later check doesn't ask
        // about the same changes again.
        responder.queue(MessageService::Yes);
        QCOMPARE(ChangeWarning(state), int(MessageService::Yes));
        QVERIFY(!state.unsavedChanges);
    }

    void changeWarningFailureLetsCallerGoOn()
    {
        test::ScriptedResponder responder;
        AppState state;
        // The commit of the pending edit throws, so the warning fails before it can ask. The
        // failure is reported in a box and not passed on, and the result is 0, the same as when
        // there is nothing to warn about.
        struct GoneGrid : test::FakeMainWindow {
            using FakeMainWindow::FakeMainWindow;
            void commitPendingEdit() override { throw std::runtime_error("grid gone"); }
        } main(state);
        QCOMPARE(ChangeWarning(state), 0);
        QVERIFY(responder.texts()[0].startsWith("Error with change warning:  grid gone (Error #5-1-0-0)"));
    }

    void fileExists()
    {
        test::TempDataDir dir;
        // Written once and then found by its bare name and by its full path.
        dir.write("ODOVA-DF.DAT", "x");
        QVERIFY(FileExists("ODOVA-DF.DAT"));
        QVERIFY(FileExists(dir.filePath("ODOVA-DF.DAT")));
        QVERIFY(!FileExists("ODOVA-CW.DAT"));
        QVERIFY(!FileExists(dir.path())); // a directory is no file
        QVERIFY(!FileExists(""));
        // A null character inside the name must not cut it short, as it would in a C string, nor
        // make the test fail with an error.
        QVERIFY(!FileExists(QString("bad") + QChar(0) + "name"));
    }
};
ODOVA_TEST(TestErrorReport)
#include "tst_ErrorReport.moc"
