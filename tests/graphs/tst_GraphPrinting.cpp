// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "core/Regional.h"
#include "graphs/GraphState.h"
#include "graphs/GraphTitles.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

using namespace odova;

namespace {

// Drives the graph window of a started GraphsProgram through its menu actions and dialogs, then
// checks the chart, the preferences and the PDF it prints. Each test gets a fresh program from
// init(), with the pie graph already created while start() ran, and cleanup() takes it down again.
// A test registers its dialog handlers on the shared ModalRecorder first and triggers the menu
// action afterwards, because the handler works the widgets while the dialog is open. What a
// handler sees is captured by reference and compared once trigger() has returned.
QColor chartBackground(GraphWindow* window)
{
    return window->chartView()->chart()->backgroundBrush().color();
}

} // namespace

// The titles window and printing the chart.
class TestGraphPrinting : public QObject {
    Q_OBJECT
private slots:

    void init()
    {
        m_dir = std::make_unique<test::TempDataDir>();
        test::writeBlueVanFiles(*m_dir);
        m_modals = std::make_unique<test::ModalRecorder>();
        // start() itself opens the selection window, so this handler has to be in place before the
        // program starts. Choice 3 is the pie.
        m_modals->onOpen("ChooseGraph", [](QDialog& selection) { test::createGraph(selection, 3); });
        m_program = std::make_unique<GraphsProgram>();
        QVERIFY(m_program->start(test::graphsArguments(m_dir->path())));
        m_window = m_program->window();
        m_window->printer().setOutputFormat(QPrinter::PdfFormat);
        // noPrinterNoPrint() starts from this printer state and expects the setup window to show
        // "None"; the printing tests choose a PDF file on top of it.
        m_window->printer().setOutputFileName(QString());
    }
    void cleanup()
    {
        // The program goes first, while the recorder and the data folder it was started on still
        // exist. m_window dangles from here until the next init().
        m_program.reset();
        m_modals.reset();
        m_dir.reset();
    }

    void sizeOptions_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("option");
        // Sizes between the options fall to one of them: 250 and 300 both give option 2, 480 and
        // 500 both give 4, and 50 gives the lowest, 0. Only the first pair spells out its type;
        // the element type of the whole list is deduced from it.
        for (const auto& [percent, option] : {std::pair{100, 0},
                                              {120, 0},
                                              {210, 1},
                                              {250, 2},
                                              {300, 2},
                                              {390, 3},
                                              {480, 4},
                                              {500, 4},
                                              {50, 0}})
            QTest::addRow("%d", percent) << percent << option;
    }
    void sizeOptions()
    {
        QFETCH(int, percent);
        QFETCH(int, option);
        QCOMPARE(GraphTitles::sizeOption(percent), option);
    }

    void titlesWindowSetsTitlesAndFont()
    {
        // Has to be set before the window opens: 250 percent maps to option 2, so FontSizeOB2 must
        // come up checked.
        m_program->state().preferences.fontSize = 250;
        bool sizeShown = false;
        QString topShown;
        m_modals->onOpen("Setup", [&](QDialog& titles) {
            sizeShown = titles.findChild<QRadioButton*>("FontSizeOB2")->isChecked();
            topShown = titles.findChild<QLineEdit*>("TitleBox")->text();
            titles.findChild<QLineEdit*>("TitleBox")->setText("Where the money went");
            // The two titles are applied in different ways, the top one with the button and the
            // bottom one with the Return key, so both routes are covered.
            titles.findChild<QPushButton*>("TextSetButton")->click();
            auto* bottom = titles.findChild<QLineEdit*>("BottomTitleBox");
            bottom->setText("Last two years");
            QTest::keyClick(bottom, Qt::Key_Return);
            titles.findChild<QRadioButton*>("FontFamilyOB1")->click();
            titles.findChild<QRadioButton*>("FontSizeOB4")->click();
            titles.findChild<QPushButton*>("CloseButton")->click();
        });
        m_window->findChild<QAction*>("MOTitles")->trigger();
        QVERIFY(sizeShown);
        QCOMPARE(topShown, QString("Blue Van: Total Expenses"));
        QCOMPARE(m_window->titles().top, QString("Where the money went"));
        QTextDocument shown;
        // The chart holds its title as rich text that may be wrapped. Passing it through a
        // document drops the markup, and simplified() turns line breaks into single blanks, so the
        // comparison doesn't depend on where the title wraps.
        shown.setHtml(m_window->chartView()->chart()->title());
        QCOMPARE(shown.toPlainText().simplified(), QString("Where the money went"));
        QCOMPARE(m_window->titles().bottom, QString("Last two years"));
        const ChartPreferences& preferences = m_program->state().preferences;
        QCOMPARE(preferences.fontFamily, 1);
        QCOMPARE(preferences.fontSize, 480);
        // FontSizeOB4 stores 480 percent, and the title font scales from 14 points: 14 * 4.8 =
        // 67.2.
        QCOMPARE(m_window->chartView()->chart()->titleFont().pointSizeF(), 14 * 4.8);
    }

    void printsToPdf_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("black and white") << false;
        QTest::newRow("colour") << true;
    }
    void printsToPdf()
    {
        QFETCH(bool, colour);
        if (!test::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        test::ScriptedResponder responder;
        // Only the titles shown are changed here. The page text must follow them, while the
        // proposed file name and the document's Title entry keep the vehicle and graph names.
        m_window->setTitles({"Edited Top", "Edited Bottom"});
        const QString pdf = m_dir->filePath("graph.pdf");
        QString proposed;
        // Both dialog handlers are registered before MPrint is triggered; the proposed name and
        // the printer text are filled in while the dialogs are open.
        test::choosePdfFile(*m_modals, pdf, &proposed);
        QString printerShown;
        test::printFromSetup(*m_modals, colour, &printerShown);
        m_window->findChild<QAction*>("MPrint")->trigger();
        QCOMPARE(printerShown, "PDF: " + pdf);
        QVERIFY(responder.messages().isEmpty());
        // Named after the vehicle and the graph, whatever the titles shown.
        QCOMPARE(QFileInfo(proposed).fileName(), QString("Blue Van Total Expenses.pdf"));
        const QMap<QString, QString> info = test::pdfInfo(pdf);
        QCOMPARE(info.value("Title"), QString("Blue Van: Total Expenses"));
        QCOMPARE(info.value("Creator"), QString("Odova Vehicle Management"));
        const QString text = test::pdfText(pdf);
        for (const char* expected :
             {"Edited Top", "Edited Bottom", "Insurance, 57.6%", "Fuel, 36.6%", "Cleaning, 5.8%"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // The chart must have its grey background after the job, whichever colour choice was
        // printed.
        QCOMPARE(chartBackground(m_window), QColor(192, 192, 192));
    }

    // A longer printer name widens the window about its centre, over the
    // graph window's.
    void printSetupStaysCentred()
    {
        // The folders in this path are never created. That doesn't matter, since the handler
        // chooses the printer but never presses PrintButton; only the length of the name counts.
        const QString pdf = m_dir->filePath(QString("a rather long folder name/").repeated(2) + "graph.pdf");
        test::choosePdfFile(*m_modals, pdf);
        QList<QRect> frames;
        m_modals->onOpen("PrintSetup", [&](QDialog& setup) {
            frames << setup.frameGeometry();
            setup.findChild<QPushButton*>("PrinterSUButton")->click();
            // Lets the pending layout and resize events run, so that the second frame is measured
            // after the window has grown.
            QCoreApplication::processEvents();
            frames << setup.frameGeometry();
        });
        m_window->findChild<QAction*>("MPrint")->trigger();
        QCOMPARE(frames.size(), 2);
        QVERIFY(frames[1].width() > frames[0].width());
        // Centres are whole pixels, so a change of width can shift the computed centre by one even
        // when the window stays put.
        QVERIFY(std::abs(frames[1].center().x() - frames[0].center().x()) <= 1);
        QVERIFY(std::abs(frames[0].center().x() - m_window->frameGeometry().center().x()) <= 3);
    }

    void failedJobIsReported()
    {
        test::ScriptedResponder responder;
        // The folder doesn't exist, so the print job can't create its file. One message must
        // result, and the chart must still have its grey background afterwards.
        test::choosePdfFile(*m_modals, m_dir->filePath("no such folder/graph.pdf"));
        test::printFromSetup(*m_modals, true);
        m_window->findChild<QAction*>("MPrint")->trigger();
        QCOMPARE(responder.texts(),
                 QStringList{"Printer cancellation or error.  Cancelling print request..."});
        QCOMPARE(chartBackground(m_window), QColor(192, 192, 192));
    }

    void noPrinterNoPrint()
    {
        // Starts as true so that the test fails if the handler never runs, as well as when the
        // button is enabled.
        bool printAvailable = true;
        QString shown;
        m_modals->onOpen("PrintSetup", [&](QDialog& setup) {
            shown = setup.findChild<QPushButton*>("PrinterSUButton")->text();
            printAvailable = setup.findChild<QPushButton*>("PrintButton")->isEnabled();
        });
        m_window->findChild<QAction*>("MPrint")->trigger();
        QCOMPARE(shown, QString("None"));
        QVERIFY(!printAvailable);
    }

private:
    std::unique_ptr<test::TempDataDir> m_dir;
    std::unique_ptr<test::ModalRecorder> m_modals;
    std::unique_ptr<GraphsProgram> m_program;
    // Owned by m_program, and valid only between a successful start() in init() and the reset in
    // cleanup().
    GraphWindow* m_window = nullptr;
};
ODOVA_TEST(TestGraphPrinting)
#include "tst_GraphPrinting.moc"
