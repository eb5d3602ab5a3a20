// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/MainWindowFixture.h"
#include "testsupport/GridTyping.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"
#include "tools/PartialFillups.h"
#include "tools/PfcRules.h"

#include <QTableView>
#include <QTest>

using namespace odova;
using test::WriteFault;

// The partial fill-ups file of the vehicle, saved as the calculator closes
// on a full disk or in a read-only data directory: the previous file stays
// byte for byte with nothing beside it, and the failure is reported.
class TestPfcFileFaults : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<WriteFault>("fault");
        QTest::newRow("full disk") << WriteFault::FileSizeLimit;
        QTest::newRow("read-only directory") << WriteFault::ReadOnlyDirectory;
    }
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(WriteFault, fault);
        test::MainWindowFixture fixture(1);
        PfcSheet sheet;
        sheet.cell(1, 1) = "3/1/2024";
        sheet.cell(1, 2) = "10";
        SavePfcData("CAR.PFC", sheet, QDate::currentDate());
        PartialFillups window(fixture.state, fixture.window.get());
        window.show();
        test::typeIntoGrid(window.findChild<QTableView*>("Grid"), 2, 2, "6");
        QCOMPARE(window.sheet().cell(2, 2), QString("6.00"));
        const QMap<QString, QByteArray> before = test::directoryContents(fixture.dir.path());
        QVERIFY(fixture.responder.messages().isEmpty());
        {
            test::InjectedWriteFault injected(fault, fixture.dir.path());
            window.done(QDialog::Accepted);
        }
        QCOMPARE(test::directoryContents(fixture.dir.path()), before);
        QCOMPARE(fixture.responder.messages().size(), 1);
        QVERIFY2(
            fixture.responder.texts()[0].startsWith(test::faultReportStart("Error saving PFC data", fault)),
            qPrintable(fixture.responder.texts()[0]));
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Odova Error"));
    }
};
ODOVA_TEST(TestPfcFileFaults)
#include "tst_PfcFileFaults.moc"
