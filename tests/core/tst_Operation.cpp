// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QTest>
#include <stdexcept>

using namespace odova;

// An operation's report: the step it had reached and the values as they
// stood when the failure came, or nothing when its body finished.
class TestOperation : public QObject {
    Q_OBJECT
private slots:
    void failureNamesTheStepReached_data()
    {
        QTest::addColumn<int>("failingRow");
        QTest::addColumn<QString>("text");
        // The numbers after # are the error number, the step, and then the named values in their
        // order: 61 for the full disk, step 1, row 0, category 7.
        QTest::newRow("first step") << 0 << "Error loading data:  Disk full (Error #61-1-0-7) Fuel";
        QTest::newRow("row three of the rows step")
            << 3 << "Error loading data:  Disk full (Error #61-2-3-7) Fuel";
    }
    void failureNamesTheStepReached()
    {
        QFETCH(int, failingRow);
        QFETCH(QString, text);
        test::ScriptedResponder responder;
        responder.queue(MessageService::Cancel);
        int row = 0;
        const int category = 7;
        Operation load(QStringLiteral("Error loading data"), QDate(2027, 1, 3));
        // The row is still 0 when it is named, yet the report of the second case says 3. The
        // operation reads the variables when the failure comes, so they must outlive the run.
        load.naming(row, category);
        load.reportAs(MessageService::OkCancelQuestion, QStringLiteral("Fuel"));
        const bool completed = load.run([&] {
            load.at(1);
            // Thrown before step 2 is announced, so the report keeps step 1 and the row's starting
            // value 0.
            if (failingRow == 0)
                throw OdovaError(OdovaError::DiskFull);
            load.at(2);
            for (row = 1; row <= 5; ++row)
                if (row == failingRow)
                    throw OdovaError(OdovaError::DiskFull);
        });
        QVERIFY(!completed);
        QCOMPARE(responder.texts(), QStringList{text});
        QCOMPARE(responder.messages()[0].style, int(MessageService::OkCancelQuestion));
        QCOMPARE(load.answer(), int(MessageService::Cancel));
        QCOMPARE(load.today(), QDate(2027, 1, 3));
    }

    void otherExceptionsAreReportedByTheirNearestNumber()
    {
        test::ScriptedResponder responder;
        Operation sort(QStringLiteral("Error sorting"));
        sort.at(4);
        QVERIFY(!sort.run([] { throw std::out_of_range("row 2001"); }));
        // An out_of_range is reported as error 9 with its own text. No values were named, so both
        // places hold 0, and without reportAs the text ends in a blank.
        QCOMPARE(responder.texts(), QStringList{"Error sorting:  row 2001 (Error #9-4-0-0) "});
    }

    void finishedBodyReportsNothing()
    {
        test::ScriptedResponder responder;
        Operation save(QStringLiteral("Error saving data to disk"));
        int steps = 0;
        QVERIFY(save.run([&] {
            save.at(1);
            ++steps;
        }));
        // Counting the steps shows that the body ran once, so the empty report isn't that of a
        // body left out.
        QCOMPARE(steps, 1);
        QVERIFY(responder.texts().isEmpty());
        // No message was shown, so there is no button to return and the answer stays 0.
        QCOMPARE(save.answer(), 0);
    }
};
ODOVA_TEST(TestOperation)
#include "tst_Operation.moc"
