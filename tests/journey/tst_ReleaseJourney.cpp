// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "graphs/GraphFixture.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "printing/PrintFixture.h"
#include "printing/PrinterChoice.h"
#include "statistics/Statistics.h"
#include "testsupport/Controls.h"
#include "testsupport/GridTyping.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleListFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace odova;
using test::child;
using test::click;
using test::setBox;

namespace {

constexpr int kInsurance = category::FirstExpense;

// A month of fill-ups of the Blue Van: date, start and end reading, cost,
// price; the start reading is typed as "x" (the reading before it).
const QList<QStringList> kFillups{{"3/1/2024", "12000", "12300", "30.00", "3.000"},
                                  {"3/8/2024", "12300", "12600", "37.20", "3.100"},
                                  {"3/15/2024", "12600", "12900", "32.00", "3.200"},
                                  {"3/22/2024", "12900", "13200", "36.00", "3.000"},
                                  {"3/29/2024", "13200", "13500", "21.00", "3.500"}};

// Every file's header: the highest reading, the lowest due reading and the
// earliest due date (none) once the alert is in.
const QStringList kAlertSummary{"13500", "13400", kNoDueDate};

// The Insurance table after the filler and the sort by cost, ascending.
const QList<QStringList> kPremiums{{"3/1/2024", "Premium", "100.00"},
                                   {"4/1/2024", "Premium", "100.00"},
                                   {"5/1/2024", "Premium", "100.00"},
                                   {"2/15/2024", "Policy", "250"}};

// What the statistics window shows for March 2024, worked out by hand:
// 31 days are 31 / (365 / 12) = 1.01918 months; 1500 miles on 50 gallons
// (each fill-up's cost over its price: 10 + 12 + 10 + 12 + 6) for $156.20
// of fuel, and the one premium of March, $100.
struct ShownFigures {
    QString months;
    QString distance;
    QStringList fuel;      // the fuel figures GS1 to GS11
    QList<double> summary; // entries and cost of Fuel and Insurance, total cost
};

const ShownFigures kMarch{"1.01918",
                          "1500.0",
                          {"50.00",  // fuel
                           "588.71", // per year: 50 / 1.01918 * 12
                           "49.06",  // per month
                           "11.32",  // per week: 49.06 / 4.333
                           "30.0",   // miles per gallon: 1500 / 50
                           "3.124",  // average price: 156.20 / 50
                           "0.104",  // cost per mile: 156.20 / 1500
                           "50.0",   // best fill-up: 300 / 6
                           "25.0",   // worst: 300 / 12
                           "3.500", "3.000"},
                          {5, 156.2, 1, 100, 256.2}};

// Runs the statistics for March 2024 and reads its figures.
ShownFigures runMarchStatistics(QDialog& window)
{
    const QStringList range{"3/1/2024", "3/31/2024", "12000", "13500"};
    for (int box = 1; box <= 4; ++box)
        child<QLineEdit>(&window, QString("TextBox%1").arg(box))->setText(range[box - 1]);
    click(&window, "ReCalcButton");
    const auto label = [&window](const QString& name) {
        return child<QLabel>(&window, name)->text().trimmed();
    };
    ShownFigures shown{label("TMo"), label("TMi"), {}, {}};
    for (int index = 1; index <= 11; ++index)
        shown.fuel << label(QString("GS%1").arg(index));
    const SummaryFigures& summary = static_cast<Statistics&>(window).summaryFigures();
    for (const int column : {category::Fuel, kInsurance})
        shown.summary << summary.figure(SummaryFigures::Entries, column)
                      << summary.figure(SummaryFigures::Total, column);
    shown.summary << summary.figure(SummaryFigures::Total, SummaryFigures::TotalColumn);
    return shown;
}

void compareFigures(const ShownFigures& shown, const ShownFigures& expected)
{
    QCOMPARE(shown.months, expected.months);
    QCOMPARE(shown.distance, expected.distance);
    QCOMPARE(shown.fuel, expected.fuel);
    QCOMPARE(shown.summary, expected.summary);
}

// The settings file's entry of that number, unquoted.
QByteArray settingsEntry(const QByteArray& file, int number)
{
    const QByteArray record = file.split('\n').value(number - 1).trimmed();
    return record.mid(1, record.size() - 2);
}

} // namespace

// A new user's way through both programs on one data directory, stage by
// stage: each stage goes on from where the one before left the program.
class TestReleaseJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!test::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PrinterChoice::setCurrent(&m_printer);
        m_arguments = QStringList{"odova60", "--data-dir", m_dir.path()};
    }
    void cleanupTestCase() { PrinterChoice::setCurrent(nullptr); }

    // First start: the welcome window and About, then an empty main window.
    void firstStart()
    {
        m_modals.onOpen("WelcomeIntro", [](QDialog& welcome) { click(&welcome, "ContinueButton"); });
        m_modals.onOpen("About", [](QDialog& about) { click(&about, "CloseButton"); });
        m_program = std::make_unique<MainProgram>();
        QVERIFY(m_program->StartMainProgram(m_arguments));
        QCOMPARE(m_modals.opened(), (QStringList{"WelcomeIntro", "About"}));
        QCOMPARE(window()->windowTitle(), QString("Odova"));
        QCOMPARE(table().rowCount(), 0);
        QCOMPARE(m_program->state().settings.entry(entry::BaseName), QString());
    }

    // Two vehicles made in the vehicle list; the first one is opened.
    void twoVehicles()
    {
        m_modals.onOpen("ChooseVehicle", test::useVehicleList);
        window()->findChild<QAction*>("MOpen")->trigger();
        QCOMPARE(m_modals.opened().last(), QString("ChooseVehicle"));
        QCOMPARE(window()->windowTitle(), QString("Odova: Blue Van"));
        // The width record holds the list's column widths as laid out on this screen.
        const QByteArray list = m_dir.read("ODOVA-VL.DAT");
        const QByteArray widths = list.left(list.indexOf("\r\n"));
        QCOMPARE(widths.split(',').size(), 5);
        QCOMPARE(list, test::vehicleListFile({{"Blue Van", "1/1/2024", "12000", "Mile", "VAN"},
                                              {"Red Car", "1/1/2024", "500", "Mile", "CAR"}},
                                             widths));
    }

    // A month of fill-ups typed into the Fuel grid, then saved.
    void monthOfFillups()
    {
        click(window(), "TopButton1");
        QCOMPARE(window()->windowTitle(), QString("Odova: Fuel For Blue Van"));
        for (int row = 1; row <= kFillups.size(); ++row) {
            const QStringList& fillup = kFillups[row - 1];
            test::typeIntoGrid(window()->grid(), row, 1, fillup[0]);
            test::typeIntoGrid(window()->grid(), row, 2, "x");
            for (int column = 3; column <= 5; ++column)
                test::typeIntoGrid(window()->grid(), row, column, fillup[column - 1]);
        }
        QCOMPARE(table().cell(2, 5).toText(), QString("13200"));
        click(window(), "BButton0"); // Save
        QVERIFY(!m_program->state().unsavedChanges);
        QCOMPARE(m_dir.read("VAN.V-1"), test::vehicleFile(kFillups, {"13500", "", ""}));
    }

    // An oil change due at 13400 miles, passed already: the Alerts button
    // shows it due.
    void alertFallsDue()
    {
        click(window(), "TopButton9");
        QCOMPARE(window()->windowTitle(), QString("Odova: Alerts For Blue Van"));
        test::typeIntoGrid(window()->grid(), 1, 2, "13400");
        test::typeIntoGrid(window()->grid(), 1, 3, "Oil change");
        click(window(), "BButton0");
        QCOMPARE(alertsButtonColour(), dueColour());
        QCOMPARE(m_dir.read("VAN.V-9"), test::vehicleFile({{"", "13400", "Oil change"}}, kAlertSummary));
        QCOMPARE(m_program->state().settings.entry(entry::AlertState), QString("1"));
    }

    // A policy typed in, three monthly premiums from the filler, sorted by
    // cost with the sorter, saved after each step.
    void fillerAndSorter()
    {
        click(window(), "TopButton4");
        QCOMPARE(window()->windowTitle(), QString("Odova: Insurance For Blue Van"));
        test::typeIntoGrid(window()->grid(), 1, 1, "2/15/2024");
        test::typeIntoGrid(window()->grid(), 1, 2, "Policy");
        test::typeIntoGrid(window()->grid(), 1, 3, "250");
        click(window(), "BButton0");
        m_modals.onOpen("TableFiller", [](QDialog& filler) {
            setBox(&filler, "DateBox", "3/1/2024");
            setBox(&filler, "MonthsBox", "1");
            setBox(&filler, "QtyBox", "3");
            setBox(&filler, "DescriptionBox", "Premium");
            setBox(&filler, "MileCostBox", "100");
            click(&filler, "TestButton");
            click(&filler, "EnterButton");
            click(&filler, "CloseButton");
        });
        click(window(), "BButton3");
        QCOMPARE(table().rowCount(), 4);
        click(window(), "BButton0"); // saved before sorting, or the sorter warns
        m_modals.onOpen("Sorter", [](QDialog& sorter) {
            child<QRadioButton>(&sorter, "OOB3")->click();
            child<QRadioButton>(&sorter, "Sort1")->click();
            click(&sorter, "SortButton");
            click(&sorter, "CloseButton");
        });
        click(window(), "BButton2");
        QCOMPARE(m_responder.texts().join(" | "), QString("Test O.K. | Data filled into the table"));
        m_responder.clear();
        click(window(), "BButton0");
        QCOMPARE(m_dir.read("VAN.V-4"), test::vehicleFile(kPremiums, kAlertSummary));
    }

    // The statistics of March: every figure against the hand-worked ones.
    void statistics()
    {
        ShownFigures shown;
        m_modals.onOpen("Statistics", [&shown](QDialog& window) {
            shown = runMarchStatistics(window);
            click(&window, "CloseButton");
        });
        window()->findChild<QAction*>("MStats")->trigger();
        QCOMPARE(m_modals.opened().last(), QString("Statistics"));
        compareFigures(shown, kMarch);
        QVERIFY2(m_responder.messages().isEmpty(), qPrintable(m_responder.texts().join(" | ")));
    }

    // The Fuel table printed to a PDF file, then the program left with the
    // last vehicle and category to open at the next start.
    void categoryPrintout()
    {
        click(window(), "TopButton1");
        const QString pdf = m_dir.filePath("fuel.pdf");
        test::printIntoPdf(m_modals, pdf);
        window()->findChild<QAction*>("MPrint")->trigger();
        const QString text = test::pdfText(pdf);
        QVERIFY2(text.contains("Fuel Data For: Blue Van"), qPrintable(text));
        QStringList lines;
        for (const QString& line : text.split('\n'))
            lines << line.simplified();
        // Each fill-up with its distance, fuel and miles per gallon.
        const int heading = int(lines.indexOf("Date Start Mi End Mi Cost $/Gal Notes Miles Gal MPG"));
        QVERIFY2(heading >= 0, qPrintable(text));
        QCOMPARE(lines.mid(heading + 1, 5),
                 (QStringList{"3/1/2024 12000.0 12300.0 30.00 3.000 300.0 10.00 30.0",
                              "3/8/2024 12300.0 12600.0 37.20 3.100 300.0 12.00 25.0",
                              "3/15/2024 12600.0 12900.0 32.00 3.200 300.0 10.00 30.0",
                              "3/22/2024 12900.0 13200.0 36.00 3.000 300.0 12.00 25.0",
                              "3/29/2024 13200.0 13500.0 21.00 3.500 300.0 6.00 50.0"}));
        QVERIFY(lines.contains("Odova Vehicle Manager, V6.0"));
        // Arial prints in its metric-compatible substitute, without a notice.
        QVERIFY2(m_responder.texts().isEmpty(), qPrintable(m_responder.texts().join(" | ")));
        m_responder.clear();

        // The Setup window would set these: reopen the last vehicle and category.
        m_program->state().settings.setEntry(entry::StartVehicle, " 1");
        m_program->state().settings.setEntry(entry::StartCategory, " 10");
        window()->findChild<QAction*>("MExit")->trigger();
        QVERIFY(!window()->isVisible());
        m_program.reset();
        const QByteArray settings = m_dir.read("ODOVA-DF.DAT");
        QCOMPARE(settings.count("\r\n"), Settings::Count);
        const QList<std::pair<int, QByteArray>> entries{
            {entry::BaseName, "VAN"},           {entry::VehicleName, "Blue Van"},
            {entry::StartReading, "12000"},     {entry::StartDate, "1/1/2024"},
            {entry::VehicleType, "Mile"},       {entry::HighestReading, "13500"},
            {entry::LowestDueReading, "13400"}, {entry::EarliestDueDate, kNoDueDate},
            {entry::AlertState, "1"},           {entry::StartVehicle, " 1"},
            {entry::StartCategory, " 10"}};
        for (const auto& [number, value] : entries)
            QCOMPARE(settingsEntry(settings, number), value);
    }

    // The graphs program on the same data: the expenses pie printed to PDF.
    void graphPrintout()
    {
        m_modals.onOpen("ChooseGraph", [](QDialog& selection) {
            test::createGraph(selection, 3, "1/1/2024", "12/31/2024");
        });
        const QString pdf = m_dir.filePath("graph.pdf");
        test::choosePdfFile(m_modals, pdf);
        test::printFromSetup(m_modals, true);
        GraphsProgram graphs;
        QVERIFY2(graphs.start(test::graphsArguments(m_dir.path())),
                 qPrintable(m_responder.texts().join(" | ")));
        GraphWindow* window = graphs.window();
        QCOMPARE(window->windowTitle(), QString("Odova Graphs: Blue Van"));
        window->findChild<QAction*>("MPrint")->trigger();
        window->findChild<QAction*>("MExit")->trigger();
        // The graph chosen (the expenses pie) and the default chart preferences.
        QCOMPARE(m_dir.read("ODOVAGDF.DAT"),
                 "3\r\n0\r\n100\r\n0\r\n0\r\n0\r\n0\r\n" + QByteArray("0\r\n").repeated(13));
        QVERIFY2(m_responder.messages().isEmpty(), qPrintable(m_responder.texts().join(" | ")));
        // $156.20 of fuel and $550 of insurance: 22.1% and 77.9%.
        const QString text = test::pdfText(pdf);
        for (const char* expected : {"Blue Van: Total Expenses", "Fuel, 22.1%", "Insurance, 77.9%"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    // The next start opens the same vehicle and table, with the same alert
    // and figures, and leaves the files as they were.
    void restart()
    {
        const QByteArray fuelFile = m_dir.read("VAN.V-1");
        const QByteArray alertsFile = m_dir.read("VAN.V-9");
        const QByteArray listFile = m_dir.read("ODOVA-VL.DAT");
        m_modals.onOpen("Statistics", [](QDialog& window) {
            compareFigures(runMarchStatistics(window), kMarch);
            click(&window, "CloseButton");
        });
        const int opened = int(m_modals.opened().size());
        m_program = std::make_unique<MainProgram>();
        QVERIFY(m_program->StartMainProgram(m_arguments));
        QCOMPARE(m_modals.opened().mid(opened).join(" "), QString("About"));
        QCOMPARE(window()->windowTitle(), QString("Odova: Fuel For Blue Van"));
        QCOMPARE(table().rowCount(), 5);
        for (int row = 1; row <= kFillups.size(); ++row)
            for (int column = 1; column <= 5; ++column)
                QCOMPARE(table().cell(column, row).toText(), kFillups[row - 1][column - 1]);
        QCOMPARE(alertsButtonColour(), dueColour());
        window()->findChild<QAction*>("MStats")->trigger();
        QCOMPARE(m_modals.opened().last(), QString("Statistics"));
        window()->close();
        QVERIFY2(m_responder.messages().isEmpty(), qPrintable(m_responder.texts().join(" | ")));
        QCOMPARE(m_dir.read("VAN.V-1"), fuelFile);
        QCOMPARE(m_dir.read("VAN.V-9"), alertsFile);
        QCOMPARE(m_dir.read("ODOVA-VL.DAT"), listFile);
    }

private:
    MainWindow* window() { return m_program->window(); }
    const CategoryTable& table() { return m_program->state().table; }
    QColor alertsButtonColour() { return child(window(), "TopButton9")->palette().color(QPalette::Button); }

    test::TempDataDir m_dir;
    test::ScriptedResponder m_responder;
    test::ModalRecorder m_modals;
    PrinterChoice m_printer;
    QStringList m_arguments;
    std::unique_ptr<MainProgram> m_program;
};
ODOVA_TEST(TestReleaseJourney)
#include "tst_ReleaseJourney.moc"
