// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"

#include <QAction>
#include <QTest>

using namespace odova;
using test::WriteFault;

// The graph defaults file, saved by "E&xit Graphs" and by closing the graph
// window, on a full disk or in a read-only data directory: the previous
// file stays byte for byte with nothing beside it, and the failure shows in
// the graphs program's error report.
class TestGraphFileFaults : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<bool>("exitCommand"); // else the window is closed
        QTest::addColumn<WriteFault>("fault");
        QTest::newRow("exit, full disk") << true << WriteFault::FileSizeLimit;
        QTest::newRow("exit, read-only directory") << true << WriteFault::ReadOnlyDirectory;
        QTest::newRow("closed, full disk") << false << WriteFault::FileSizeLimit;
        QTest::newRow("closed, read-only directory") << false << WriteFault::ReadOnlyDirectory;
    }
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(bool, exitCommand);
        QFETCH(WriteFault, fault);
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        dir.write("ODOVAGDF.DAT",
                  "5\r\n1\r\n250\r\n3\r\n1\r\n0\r\n10\r\n" + QByteArray("0\r\n").repeated(13));
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        modals.onOpen("ChooseGraph", [](QDialog&) {});
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        GraphWindow* window = program.window();
        window->findChild<QAction*>("MGG0")->trigger(); // the grid changes
        const QMap<QString, QByteArray> before = test::directoryContents(dir.path());
        QVERIFY(responder.messages().isEmpty());
        {
            test::InjectedWriteFault injected(fault, dir.path());
            if (exitCommand)
                window->ExitGraphs();
            else
                window->close();
        }
        QVERIFY(!window->isVisible());
        QCOMPARE(test::directoryContents(dir.path()), before);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(
            responder.texts()[0].startsWith(test::faultReportStart("Error saving graph defaults", fault)),
            qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Graphs Error"));
    }
};
ODOVA_TEST(TestGraphFileFaults)
#include "tst_GraphFileFaults.moc"
