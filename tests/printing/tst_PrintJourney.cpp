// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "PrintFixture.h"
#include "RecordingPrinter.h"

#include "core/Categories.h"
#include "main_window/MainWindowFixture.h"
#include "printing/PrintLog.h"
#include "printing/PrinterChoice.h"
#include "printing/StatisticsReport.h"
#include "statistics/Statistics.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/TempHome.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace odova;

namespace {

// Takes printing from the windows through to finished output. The tests prepare the answers to the
// dialogs first, because those open during the print call, then start the print and read the PDF
// back as text and document information. The last test prints to a recording printer instead and
// looks at the separate texts. They share the current PrinterChoice, which is replaced before a
// test and cleared after it.
const QString kNote = "Replaced wiper blades and the anti-freeze, checked the tyre pressure all round";

// The PDF file carries the printout's title and the program as its creator.
void expectDocument(const QString& pdf, const QString& title)
{
    // A key missing from the map yields an empty string, so absent information fails the
    // comparison too. A failure leaves this helper but not the calling test, whose later checks
    // still run.
    const QMap<QString, QString> info = test::pdfInfo(pdf);
    QCOMPARE(info.value("Title"), title);
    QCOMPARE(info.value("Creator"), QString("Odova Vehicle Management"));
}

} // namespace

// Printing as a user does it, into PDF files read back with pdftotext.
class TestPrintJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all test functions of the class, so none of them needs to
        // ask for the tool again.
        if (!test::havePdfToText())
            QSKIP("pdftotext is not installed");
    }

    // A printer of its own for every test: the system's, until one is chosen.
    void init() { PrinterChoice::setCurrent(m_choice.emplace_back(std::make_unique<PrinterChoice>()).get()); }
    // The current choice is held as a plain pointer, so it is reset between tests while m_choice
    // goes on owning the object.
    void cleanup() { PrinterChoice::setCurrent(nullptr); }

    void fuelTableIntoPdf()
    {
        test::TempHome home;
        // The Documents folder is made before printing because the proposed file name is expected
        // to lie in it.
        const QString documents = home.makeDocuments();
        test::MainWindowFixture f(category::Fuel);
        auto* print = f.window->findChild<QAction*>("MPrint");
        QVERIFY(print->isEnabled());
        const QStringList rows[] = {{"3/1/1995", "1000", "1300", "20.00", "1.250", kNote},
                                    {"3/8/1995", "1300", "1600", "21.00", "1.250", "Station on Main St."},
                                    {"3/15/1995", "1600", "1900", "19.50", "1.300", ""},
                                    {"12/28/1995", "1900", "2200", "20.00", "1.250", ""}};
        // Rows and columns of the table count from 1, the array from 0. Empty texts are not typed
        // at all, so those cells stay untouched.
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 6; ++column)
                if (!rows[row - 1][column - 1].isEmpty())
                    f.type(row, column, rows[row - 1][column - 1]);
        test::ModalRecorder modals;
        const QString pdf = f.dir.filePath("fuel.pdf");
        QString proposed;
        // This has to come before the trigger: both dialogs open and are answered inside that one
        // call.
        test::printIntoPdf(modals, pdf, &proposed);
        print->trigger();

        QCOMPARE(modals.opened(), (QStringList{"PrintSetup", "PrintDialog"}));
        QCOMPARE(proposed, QDir(documents).filePath("My Car Fuel.pdf"));
        expectDocument(pdf, "My Car: Fuel");
        const QString text = test::pdfText(pdf);
        QVERIFY2(text.contains("Fuel Data For: My Car"), qPrintable(text));
        // This figure is calculated, not typed: 20.00 at 1.250 is 16 gallons, and 300 miles on 16
        // gallons is 18.75, shown as 18.8.
        QVERIFY(text.contains("18.8"));
        QVERIFY(text.contains("Station on Main St."));
        QVERIFY(text.contains("Odova Vehicle Manager, V6.0"));
        // The printer font needs no notice, and the widest dates fit the Date column.
        QCOMPARE(f.responder.texts(), QStringList());
        QVERIFY(text.contains("12/28/1995"));
        QVERIFY(!text.contains("***"));
        // The long note wraps: its first and last words on different lines.
        const QStringList lines = text.split('\n');
        // Gives the index of the first line holding the word, or -1 when there is none.
        const auto lineOf = [&](const QString& word) {
            for (int line = 0; line < lines.size(); ++line)
                if (lines[line].contains(word))
                    return line;
            return -1;
        };
        QVERIFY(lineOf("Replaced wiper") >= 0);
        QVERIFY(lineOf("round") > lineOf("Replaced wiper"));
    }

    void missingFolderIsAPrinterError()
    {
        test::MainWindowFixture f(category::Fuel);
        f.type(1, 1, "3/1/1995");
        test::ModalRecorder modals;
        // The subfolder is not created, so the PDF file cannot be opened for writing.
        const QString pdf = f.dir.filePath("missing/fuel.pdf");
        test::printIntoPdf(modals, pdf);
        // Messages from the typing above are dropped, so the expected text must come from the
        // print itself.
        f.responder.clear();
        f.window->findChild<QAction*>("MPrint")->trigger();
        QVERIFY(f.responder.texts().contains("Printer Error or Cancellation"));
        QVERIFY(!QFile::exists(pdf));
    }

    void notebookIntoPdf()
    {
        test::MainWindowFixture f(category::Fuel);
        test::ModalRecorder modals;
        const QString pdf = f.dir.filePath("notebook.pdf");
        QString proposed;
        test::printIntoPdf(modals, pdf, &proposed);
        PrintLog log(f.state, f.window.get());
        // The printer is chosen first, which sets the PDF as the target and its path as the
        // button's caption. The print that follows goes to that file.
        log.printerClicked();
        QCOMPARE(log.findChild<QPushButton*>("PrinterSUButton")->text(), "PDF: " + pdf);
        log.printClicked();
        QCOMPARE(QFileInfo(proposed).fileName(), QString("My Car Fuel Notebook.pdf"));
        expectDocument(pdf, "My Car: Fuel Notebook");
        const QString text = test::pdfText(pdf);
        // The sheet has two forms with two column sets in both, so a title appears 2 x 2 times.
        QCOMPARE(text.count("End Mi"), 4);
        QCOMPARE(text.count("$/Gal"), 4);
    }

    void statisticsReportIntoPdf()
    {
        test::MainWindowFixture f(category::Fuel);
        test::ModalRecorder modals;
        const QString pdf = f.dir.filePath("report.pdf");
        QString proposed;
        test::printIntoPdf(modals, pdf, &proposed);
        // The snapshot is filled by hand, which tests the report without opening the statistics
        // window or calculating anything.
        StatisticsSnapshot snapshot;
        snapshot.vehicleName = "My Car";
        snapshot.categories[0].caption = "Fuel";
        snapshot.categories[0].figures = {3, 60.5, 0, 0, 0, 0};
        snapshot.fuelValues[4] = "18.8";
        PrintStatisticsReport(snapshot, f.state, f.window.get());
        QCOMPARE(QFileInfo(proposed).fileName(), QString("My Car Statistics.pdf"));
        expectDocument(pdf, "My Car: Statistics");
        const QString text = test::pdfText(pdf);
        QVERIFY2(text.contains("Statistics for: My Car"), qPrintable(text));
        QVERIFY(text.contains("Summary"));
        // The amount 60.5 goes in as a number and comes out with two decimals.
        QVERIFY(text.contains("60.50"));
        QVERIFY(text.contains("Fuel Stats (overall)"));
        QVERIFY(text.contains("Odova Vehicle Manager, V6.0"));
    }

    void statisticsWindowPrintsItsFigures()
    {
        test::MainWindowFixture f(category::Fuel);
        f.type(1, 1, "3/1/1995");
        // The first element names std::pair to give the list its element type; the others can then
        // be plain braces.
        for (const auto& [column, text] : {std::pair{2, "1000"}, {3, "1300"}, {4, "20.00"}, {5, "1.250"}})
            f.type(1, column, text);
        f.type(2, 1, "3/8/1995");
        for (const auto& [column, text] : {std::pair{2, "1300"}, {3, "1600"}, {4, "21.00"}, {5, "1.250"}})
            f.type(2, column, text);
        // The statistics window is handed the state rather than the table, so the typed rows are
        // saved before it is opened.
        f.window->SaveTable();

        Statistics window(f.state, f.window.get());
        auto* print = window.findChild<QPushButton*>("PrintButton");
        // Printing is off until RunStatistics has produced figures to print.
        QVERIFY(!print->isEnabled());
        const QStringList range{"3/1/1995", "3/31/1995", "1000", "1600"};
        for (int box = 1; box <= 4; ++box)
            window.findChild<QLineEdit*>(QString("TextBox%1").arg(box))->setText(range[box - 1]);
        window.RunStatistics();
        QVERIFY(print->isEnabled());

        test::RecordingPrinter printer;
        test::ModalRecorder modals;
        modals.onOpen("PrintSetup", [](QDialog& dialog) {
            // A hidden date range button marks the reduced form of the setup window. The
            // statistics have a range of their own in the four text boxes.
            QVERIFY(dialog.findChild<QWidget*>("DateRangeButton")->isHidden());
            dialog.findChild<QPushButton*>("PrintButton")->click();
        });
        print->click();
        const QStringList texts = printer.surface().texts();
        QCOMPARE(texts.first(), QString("Statistics for: My Car"));
        // The list is searched for whole texts, not parts of them, so "1600.0" must be a text of
        // its own. The two mileages are 300 / 16 = 18.75 and 300 / 16.8 = 17.86, rounded to 18.8
        // and 17.9.
        for (const char* expected :
             {"3/1/1995", "Start Mile:", "1600.0", "Fuel", "Total", "1995", "18.8", "17.9"})
            QVERIFY2(texts.contains(expected), expected);
        QCOMPARE(printer.surface().jobsEnded(), 1);
    }

private:
    // Keeps the choices of all tests until the test object goes. The unique_ptr elements keep
    // their addresses when the vector grows, so the pointer given to setCurrent stays valid.
    std::vector<std::unique_ptr<PrinterChoice>> m_choice;
};

ODOVA_TEST(TestPrintJourney)
#include "tst_PrintJourney.moc"
