// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/MessageService.h"
#include "exchange/ExportTablesWindow.h"
#include "exchange/ImportOtherProgramsWindow.h"
#include "main_window/MainWindowFixture.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace odova;
using exchange::ExportTablesWindow;
using exchange::ImportOtherProgramsWindow;
using test::WriteFault;

namespace {

const QByteArray kHeader = "\"\",\"\",\"\"\r\n";
const QByteArray kMaintenanceRecord = "\"3/5/2024\",\"45000\",\"Oil change\",\"Joe's\",\"49.95\",\"\"\r\n";
const QByteArray kFuelFile = kHeader + "\"1/5/2024\",\"12000\",\"12100\",\"30.5\",\"3.05\",\"first\"\r\n";
const QByteArray kFuelCsv = "Date,Odometer,Gallons,Cost,Notes\r\n"
                            "2024-02-01,12400,12,42.00,\"oil, filter\"\r\n";

} // namespace

// The files of the CSV export and of the import from other programs, written
// on a full disk or into a read-only folder: every file that lay there stays
// byte for byte with nothing beside it, the failure is reported naming the
// file, and the window does not pass for done.
class TestExchangeFaults : public QObject {
    Q_OBJECT
private slots:
    // The export goes into the data folder, so that the vehicle's files can
    // still be read in a folder nobody may write to. A limit of 1000 bytes
    // lets the Fuel file through but not the Maintenance file after it.
    void failedExportKeepsThePreviousFiles_data()
    {
        QTest::addColumn<WriteFault>("fault");
        QTest::addColumn<int>("sizeLimit");
        QTest::addColumn<QString>("failingFile");
        QTest::newRow("full disk") << WriteFault::FileSizeLimit << 8 << "CAR Fuel.csv";
        QTest::newRow("read-only folder") << WriteFault::ReadOnlyDirectory << 0 << "CAR Fuel.csv";
        QTest::newRow("full disk midway") << WriteFault::FileSizeLimit << 1000 << "CAR Maint.csv";
    }
    void failedExportKeepsThePreviousFiles()
    {
        QFETCH(WriteFault, fault);
        QFETCH(int, sizeLimit);
        QFETCH(QString, failingFile);
        test::MainWindowFixture fixture(1);
        fixture.dir.write("CAR.V-1", kFuelFile);
        fixture.dir.write("CAR.V-2", kHeader + kMaintenanceRecord.repeated(40));
        fixture.dir.write("CAR Fuel.csv", "an earlier export");
        ExportTablesWindow window(fixture.state.settings);
        window.findChild<QLineEdit*>("FolderBox")->setText(fixture.dir.path());
        fixture.responder.queue(MessageService::Yes); // replace the earlier export
        const QMap<QString, QByteArray> before = test::directoryContents(fixture.dir.path());
        {
            test::InjectedWriteFault injected(fault, fixture.dir.path(), rlim_t(sizeLimit));
            window.findChild<QPushButton*>("ExportButton")->click();
        }
        QCOMPARE(test::directoryContents(fixture.dir.path()), before);
        const QStringList texts = fixture.responder.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].endsWith("Replace them?"));
        const QString file = QDir::toNativeSeparators(fixture.dir.filePath(failingFile));
        QVERIFY2(texts[1].startsWith(test::faultReportStart("Error exporting " + file, fault)),
                 qPrintable(texts[1]));
        QCOMPARE(fixture.responder.messages()[1].caption, QString("Odova Error"));
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void failedImportKeepsTheTable_data()
    {
        QTest::addColumn<WriteFault>("fault");
        QTest::newRow("full disk") << WriteFault::FileSizeLimit;
        QTest::newRow("read-only folder") << WriteFault::ReadOnlyDirectory;
    }
    void failedImportKeepsTheTable()
    {
        QFETCH(WriteFault, fault);
        test::MainWindowFixture fixture(1);
        fixture.dir.write("CAR.V-1", kFuelFile);
        fixture.dir.write("fuel.csv", kFuelCsv);
        const QString csv = fixture.dir.filePath("fuel.csv");
        ImportOtherProgramsWindow::setFileChooser(
            [csv](QWidget*, const QString&) { return QStringList{csv}; });
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        ImportOtherProgramsWindow::setFileChooser({});
        QVERIFY(fixture.responder.messages().isEmpty());
        const QMap<QString, QByteArray> before = test::directoryContents(fixture.dir.path());
        {
            test::InjectedWriteFault injected(fault, fixture.dir.path());
            window.importPressed();
        }
        QCOMPARE(test::directoryContents(fixture.dir.path()), before);
        QCOMPARE(fixture.responder.messages().size(), 1);
        const QString text = fixture.responder.texts()[0];
        QVERIFY2(text.startsWith("Error importing data:  " + test::faultErrorText(fault) +
                                 " (CAR.V-1) (Error #" + QString::number(test::faultErrorNumber(fault)) +
                                 '-'),
                 qPrintable(text));
        QVERIFY(!window.imported());
    }
};
ODOVA_TEST(TestExchangeFaults)
#include "tst_ExchangeFaults.moc"
