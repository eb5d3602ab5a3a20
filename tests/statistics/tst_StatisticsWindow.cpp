// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleFiles.h"
#include "core/AlertColours.h"
#include "core/Categories.h"
#include "core/MessageService.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsPicture.h"
#include "statistics/StatisticsTables.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>

using namespace odova;

namespace {

// The vehicle's files, and the main window the statistics open over.
struct StatisticsFiles : test::VehicleFiles {
    using VehicleFiles::VehicleFiles;
    // The state belongs to the base class, which is built before this member and destroyed after
    // it, so the reference stays valid for the window's whole life.
    test::FakeMainWindow mainWindow{state};
};

// With the default T any widget matches by name alone, which is enough for checks of visibility or
// enabling. The result is never null, since qFatal ends the run first.
template <typename T = QWidget> T* child(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Reads an edit box or a label through one call. The box is tried first; a name that belongs to
// neither ends the run in child().
QString text(QWidget& window, const QString& name)
{
    if (auto* box = window.findChild<QLineEdit*>(name))
        return box->text();
    return child<QLabel>(window, name)->text();
}

// Fills the boxes from TextBox1 on: start date, end date, start reading, end reading. A shorter
// list leaves the later boxes as they are.
void setBoxes(QWidget& window, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        child<QLineEdit>(window, QString("TextBox%1").arg(i + 1))->setText(texts.at(i));
}

// The drawn text of a category's row (9: the total) in a figure column of the summary.
const DrawnText& summaryText(QWidget& window, int figureRow, int category)
{
    // The picture has no drawing until a run has succeeded. Both numbers count from 1: figure 2 of
    // category 3 is 6 + 9 + 2, index 17. The result refers to a text inside the picture's own
    // drawing, so read it at once and fetch it again after a click.
    const TableDrawing* drawing = child<StatisticsPicture>(window, "OS")->drawing();
    if (!drawing)
        qFatal("no summary drawn");
    return drawing->texts.at(std::size_t(6 + (figureRow - 1) * 9 + (category - 1)));
}

// Two fill-ups, a repair and an insurance payment in 2024, one repair outside.
void writeYear(const test::VehicleFiles& files)
{
    // The fourth item is the cost and the fifth the price: 20.00 at 1.250 is 16 gallons, 15.00 at
    // 1.500 is 10. With 200.00 for the repair and 600.00 for the insurance, 2024 comes to 835.00.
    files.write(1, {{"1/10/2024", "1000", "1300", "20.00", "1.250"},
                    {"2/10/2024", "1300", "1500", "15.00", "1.500"}});
    files.write(3, {{"3/1/2024", "1400", "brakes", "Joe", "200.00"}, {"1/1/2025", "", "", "", "99"}});
    files.write(4, {{"4/1/2024", "policy", "600.00"}});
}

} // namespace

// The statistics window on real widgets: what it shows on opening, the
// run, the views, the category ticks and the calculator.
class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void opensUncalculatedWithTheVehiclesRange()
    {
        StatisticsFiles files({{entry::StartDate, "3/15/1993"},
                               {entry::StartReading, "12000"},
                               {entry::HighestReading, "15000.56"},
                               {2, "Maint & Care"}});
        Statistics window(files.state);
        QCOMPARE(window.windowTitle(), QString("Statistics: My Car"));
        QCOMPARE(text(window, "TextBox1"), QString("3/15/1993"));
        // The end date defaults to today, so the expected text is taken from the clock as well.
        QCOMPARE(text(window, "TextBox2"), QDate::currentDate().toString("M/d/yyyy"));
        QCOMPARE(text(window, "TextBox3"), QString("12000.0"));
        // Readings are shown with one decimal, so 15000.56 is rounded up to 15000.6.
        QCOMPARE(text(window, "TextBox4"), QString("15000.6"));
        QCOMPARE(child<QPushButton>(window, "ReCalcButton")->text(), QString("&Calculate"));
        QVERIFY(!child(window, "PrintButton")->isEnabled());
        QVERIFY(child<QRadioButton>(window, "MainOB1")->isChecked());
        QVERIFY(child<QRadioButton>(window, "AHOB1")->isChecked());
        // Qt takes a single ampersand in a caption as the mark of a shortcut key, so the one in
        // the category's name has to be doubled to be seen.
        QCOMPARE(child<QCheckBox>(window, "SACB2")->text(), QString("Maint && Care"));
        for (int category = 1; category <= 8; ++category)
            QVERIFY(child<QCheckBox>(window, QString("SACB%1").arg(category))->isChecked());
        QVERIFY(child<StatisticsPicture>(window, "OS")->isEmpty());
        // The window has not been shown, so isVisible() would be false for every control.
        // isVisibleTo() tells whether the note would appear along with the window.
        QVERIFY(!child(window, "CalculateNote")->isVisibleTo(&window));
        QVERIFY(!window.calculated());

        // Without a valid start date or a highest reading the boxes stay empty.
        files.state.settings.setEntry(entry::StartDate, "0");
        files.state.settings.setEntry(entry::HighestReading, "0");
        files.state.settings.setEntry(entry::StartReading, "abc");
        // The boxes are filled when the window is built, so the changed settings need a second
        // window.
        Statistics empty(files.state);
        // Joining the three texts checks at once that all of them are empty.
        QCOMPARE(text(empty, "TextBox1") + text(empty, "TextBox3") + text(empty, "TextBox4"), QString());
    }

    void captionsFollowTheUnits_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("litresPer100");
        QTest::addColumn<QStringList>(
            "captions"); // TopLabel3, TMiLabel, TopLabel6, GasLabel1, 5, 7, 8, 14, 15
        QTest::newRow("miles") << "Mile"
                               << "0"
                               << "0" << QStringList{"Start &Mile:",
                                                     "Total Miles:",
                                                     "Avg. Miles Per Year:",
                                                     "Total Gal. Used:",
                                                     "Avg. MPG:",
                                                     "Avg. $/Mi:",
                                                     "MPG:",
                                                     "Total Miles:",
                                                     "$/Mi"};
        QTest::newRow("km per litre") << "Mile"
                                      << "1"
                                      << "0" << QStringList{"Start &Km:",
                                                            "Total Km:",
                                                            "Avg. Km Per Year:",
                                                            "Total Lit. Used:",
                                                            "Avg. Km/L:",
                                                            "Avg. $/Km:",
                                                            "Km/L:",
                                                            "Total Kms:",
                                                            "$/Km"};
        // Compared with the row above, only the two efficiency captions change.
        QTest::newRow("litres per 100 km")
            << "Mile"
            << "1"
            << "1" << QStringList{"Start &Km:",       "Total Km:",     "Avg. Km Per Year:",
                                  "Total Lit. Used:", "Avg. L/100Km:", "Avg. $/Km:",
                                  "L/100Km:",         "Total Kms:",    "$/Km"};
        QTest::newRow("hours") << "Hour"
                               << "0"
                               << "0"
                               << QStringList{"Start &Hour:",     "Total Hours:", "Avg. Hours Per Year:",
                                              "Total Gal. Used:", "Avg. Gal/Hr:", "Avg. $/Hr:",
                                              "Gal/Hr:",          "Total Hrs:",   "$/Hr"};
    }
    void captionsFollowTheUnits()
    {
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QString, litresPer100);
        StatisticsFiles files({{entry::VehicleType, type},
                               {entry::UnitSystem, metric},
                               {entry::MetricEfficiency, litresPer100}});
        // The settings are in place before the window is built, since its captions are checked
        // without any further step.
        Statistics window(files.state);
        QStringList shown;
        // The names stand in the same order as the texts in the captions column; a new control
        // needs its place in both.
        for (const char* name : {"TopLabel3", "TMiLabel", "TopLabel6", "GasLabel1", "GasLabel5", "GasLabel7",
                                 "GasLabel8", "GasLabel14", "GasLabel15"})
            shown << text(window, name);
        QTEST(shown, "captions");
        QCOMPARE(child<QRadioButton>(window, "MainOB3")->text(), QString("&Fuel"));
        QCOMPARE(child<QGroupBox>(window, "FuelCalcFrame")->title(), QString("Fuel Expense Calculator"));
    }

    void boxesTakeOnlyTheirKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A date may be typed with a month's name, so letters, spaces and commas stay, and so do
        // the slash, hyphen and period of the next row. The exclamation mark and the number sign
        // are dropped.
        QTest::newRow("date") << "TextBox1"
                              << "Jan 5,1995!"
                              << "Jan 5,1995";
        QTest::newRow("date signs") << "TextBox2"
                                    << "1/2-3.4#"
                                    << "1/2-3.4";
        // Readings keep digits and the period only: the letter, space, comma and hyphen vanish,
        // and 123.5 is left.
        QTest::newRow("reading") << "TextBox3"
                                 << "12a 3.5,-"
                                 << "123.5";
        QTest::newRow("calculator") << "Calc2"
                                    << "2x5/.0"
                                    << "25.0";
    }
    void boxesTakeOnlyTheirKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        StatisticsFiles files;
        Statistics window(files.state);
        // Calc2 belongs to the fuel view, so that view is chosen before its keys are sent.
        window.showView(Statistics::FuelView);
        window.show();
        auto* edit = child<QLineEdit>(window, box);
        edit->clear();
        // Keys are sent one by one because setText() would bypass the handling of typed input.
        QTest::keyClicks(edit, typed);
        QTEST(edit->text(), "kept");
    }

    void aRunFillsEveryView()
    {
        StatisticsFiles files;
        writeYear(files);
        test::ScriptedResponder responder;
        Statistics window(files.state);
        setBoxes(window, {"1/1/2024", "12/31/2024", "1000", "2000"});
        QList<int> meter;
        QList<bool> running;
        // valueChanged fires only when the value really changes, so the list holds the meter's
        // steps without repeats. The running flag is noted at the same moments, and the two lists
        // share their indexes.
        connect(child<QProgressBar>(window, "PercentFinished"), &QProgressBar::valueChanged, &window,
                [&](int value) {
                    meter << value;
                    running << files.state.statisticsRunning;
                });
        child<QPushButton>(window, "ReCalcButton")->click();
        QCOMPARE(responder.texts(), QStringList());
        // The meter falls once, from 60 back to 50, before it ends at 100. The exact order is part
        // of the check.
        QCOMPARE(meter, (QList<int>{5, 15, 25, 35, 40, 45, 50, 55, 60, 50, 90, 100}));
        // The full meter is the accent colour inside its grey border.
        const QImage drawn = child<QProgressBar>(window, "PercentFinished")->grab().toImage();
        const QColor accent = colourFromNumber(files.state.settings.number(entry::AccentColour));
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), accent);
        QCOMPARE(drawn.pixelColor(0, drawn.height() / 2), QColor(Qt::gray));
        // The flag is still off at the first step, 5, and on at 25 and at 100. It is off again
        // when the click returns.
        QCOMPARE(running.first(), false);
        QVERIFY(running.at(2) && running.at(11));
        QVERIFY(!files.state.statisticsRunning);
        QVERIFY(window.calculated());
        QCOMPARE(child<QPushButton>(window, "ReCalcButton")->text(), QString("&Recalculate"));
        QVERIFY(!child(window, "CalculateNote")->isVisibleTo(&window));
        // Both end days count: 366 days / 365 * 12 is 12.03288 months.
        QCOMPARE(text(window, "TMo"), QString("12.03288"));
        QCOMPARE(text(window, "TMi"), QString("1000.0"));
        // The run rewrites the typed 1000 with one decimal.
        QCOMPARE(text(window, "TextBox3"), QString("1000.0"));

        QCOMPARE(summaryText(window, 1, 1).text, QString("2"));
        QCOMPARE(summaryText(window, 2, 3).text, QString("200.00"));
        QCOMPARE(summaryText(window, 1, 3).text, QString("1")); // the 2025 repair is outside
        // 20 + 15 + 200 + 600. Divided by the 1000 miles of the range, this gives the 0.835 on the
        // next line.
        QCOMPARE(summaryText(window, 2, 9).text, QString("835.00"));
        QCOMPARE(summaryText(window, 6, 9).text, QString("0.835"));
        // A category without a file shows zeros.
        QCOMPARE(summaryText(window, 1, 7).text, QString("0"));
        QCOMPARE(summaryText(window, 3, 7).text, QString("0.00"));
        QCOMPARE(summaryText(window, 6, 7).text, QString("0.000"));
        QCOMPARE(text(window, "GS1"), QString("26.00"));
        // The first fill-up covers 1000 to 1300 on 16 gallons, which is 18.75 and shows as 18.8.
        QCOMPARE(text(window, "GS9"), QString("18.8"));
        // The run also fills in the calculator: 35.00 / 26 gallons is a price of 1.346, and 1000
        // miles / 26 gallons is 38.5.
        QCOMPARE(text(window, "Calc1"), QString("1.346"));
        QCOMPARE(text(window, "Calc3"), QString("1000.0"));
        QCOMPARE(text(window, "Calc2"), QString("38.5"));
        // The calculator works from the rounded texts in its boxes: 1000 / 38.5 * 1.346 is 34.96,
        // where the unrounded values would give 35.00.
        QCOMPARE(text(window, "CalcLabel2"), QString("34.96"));
        // Year columns count from 1 and begin with the latest year.
        QCOMPARE(window.annualFigures().value(1, AnnualFigures::YearRow, AnnualFigures::Cost), 2024.0);
        QCOMPARE(window.annualFigures().value(1, AnnualFigures::TotalRow, AnnualFigures::Cost), 835.0);
        // The last category read stays in the table.
        QCOMPARE(files.state.currentCategory, 4);
    }

    void ticksChangeOnlyTheTotals()
    {
        StatisticsFiles files;
        writeYear(files);
        Statistics window(files.state);
        setBoxes(window, {"1/1/2024", "12/31/2024", "1000", "2000"});
        // Nothing is drawn yet, but the box stays unticked and the run below already leaves
        // category 4 out: 835 - 600 is 235.
        child<QCheckBox>(window, "SACB4")->click(); // before a run: nothing
        QVERIFY(child<StatisticsPicture>(window, "OS")->isEmpty());
        window.RunStatistics();
        QCOMPARE(summaryText(window, 2, 9).text, QString("235.00"));
        // With the files gone, a tick can only be answered from the entries kept in memory since
        // the run.
        for (int category : {1, 3, 4})
            files.remove(category);
        // Takes the 35.00 of fuel out of the total. The fuel row keeps its own figure and only
        // turns grey.
        child<QCheckBox>(window, "SACB1")->click();
        QCOMPARE(summaryText(window, 2, 9).text, QString("200.00"));
        QCOMPARE(summaryText(window, 2, 1).text, QString("35.00"));
        QCOMPARE(summaryText(window, 2, 1).colour, QColor(128, 128, 128));
        QCOMPARE(summaryText(window, 2, 3).colour, QColor(Qt::white));
        // The annual total follows the ticks as well: of the categories still ticked, only the
        // repair falls in 2024, so the count is 1.
        QCOMPARE(window.annualFigures().value(1, AnnualFigures::TotalRow, AnnualFigures::Quantity), 1.0);
        // With both boxes ticked again the totals must return exactly: four entries and 835.00.
        child<QCheckBox>(window, "SACB1")->click();
        child<QCheckBox>(window, "SACB4")->click();
        QCOMPARE(summaryText(window, 2, 9).text, QString("835.00"));
        QCOMPARE(summaryText(window, 1, 9).text, QString("4"));
        QCOMPARE(window.annualFigures().value(1, AnnualFigures::TotalRow, AnnualFigures::Cost), 835.0);
    }

    // A tick repaints only what changed; the screen then shows what a full
    // repaint of the picture would.
    void aTickShowsTheWholeTableRedrawn()
    {
        StatisticsFiles files;
        writeYear(files);
        Statistics window(files.state);
        window.show();
        // The screen can only be read once the window is really on it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setBoxes(window, {"1/1/2024", "12/31/2024", "1000", "2000"});
        auto* picture = child<StatisticsPicture>(window, "OS");
        // Lets pending repaints happen first, then reads the pixels that are on the screen and
        // cuts out the picture's area. Without processEvents() it would see the state before the
        // click.
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPixmap screen = window.windowHandle()->screen()->grabWindow(window.winId());
            return screen.copy(QRect(picture->mapTo(&window, QPoint()), picture->size())).toImage();
        };
        // Has the whole picture painted anew into a pixmap, which is the standard the partial
        // repaint is measured against.
        const auto redrawn = [&] { return picture->grab().toImage(); };
        window.RunStatistics();
        const QImage before = onScreen();
        QCOMPARE(before, redrawn());
        // SACB1 is clicked twice, so rows are repainted both when going grey and when turning
        // white again. Only SACB4 is left unticked at the end.
        for (const char* box : {"SACB1", "SACB4", "SACB1"}) {
            child<QCheckBox>(window, box)->click();
            QCOMPARE(onScreen(), redrawn());
        }
        // Guards against a comparison that holds only because no click changed anything.
        QVERIFY(onScreen() != before);
    }

    void aFailedCheckLeavesNoFigures()
    {
        StatisticsFiles files;
        writeYear(files);
        test::ScriptedResponder responder;
        Statistics window(files.state);
        setBoxes(window, {"1/1/2024", "12/31/2024", "1000", "2000"});
        // A good run comes first so that there are figures the failed one has to clear.
        window.RunStatistics();
        QVERIFY(window.calculated());
        // The end date now lies a day before the start date, which the check refuses before
        // anything is counted.
        child<QLineEdit>(window, "TextBox2")->setText("12/31/2023");
        window.RunStatistics();
        QCOMPARE(responder.texts(), QStringList{"Starting date cannot succeed ending date"});
        QCOMPARE(responder.messages().first().caption, QString("Odova Vehicle Management"));
        QCOMPARE(text(window, "TMo"), QString());
        QVERIFY(!window.calculated());
        QCOMPARE(child<QPushButton>(window, "ReCalcButton")->text(), QString("&Calculate"));
        QVERIFY(child<StatisticsPicture>(window, "OS")->isEmpty());
        QVERIFY(child<StatisticsPicture>(window, "AH")->isEmpty());
        QCOMPARE(text(window, "GS1"), QString());
        // Nothing redraws the figures of the earlier run.
        child<QCheckBox>(window, "SACB2")->click();
        window.showView(Statistics::AnnualView);
        QVERIFY(child<StatisticsPicture>(window, "OS")->isEmpty());
        QVERIFY(child<StatisticsPicture>(window, "AH")->isEmpty());
    }

    // A damaged table counts nothing, not even the rows read before the
    // break, and is marked; the other tables are counted and drawn.
    void aTableThatCannotBeReadIsLeftOut()
    {
        StatisticsFiles files;
        writeYear(files);
        // The last record lacks items.
        const QByteArray damaged =
            "\"\",\"\",\"\"\r\n\"5/1/2024\",\"fee\",\"50\",\"\",\"\",\"\"\r\n\"5/2/2024\",\"x\"\r\n";
        files.dir.write("CAR.V-5", damaged);
        test::ScriptedResponder responder;
        Statistics window(files.state);
        setBoxes(window, {"1/1/2024", "12/31/2024", "1000", "2000"});
        window.RunStatistics();
        // The damaged table causes a single message and does not stop the run, which still ends as
        // calculated.
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts().first().startsWith("Error loading data:  "));
        QVERIFY(responder.texts().first().endsWith(" License (CAR.V-5)"));
        QVERIFY(window.calculated());
        QVERIFY(!child<StatisticsPicture>(window, "OS")->isEmpty());
        const SummaryFigures& summary = window.summaryFigures();
        QCOMPARE(summary.figure(SummaryFigures::Entries, category::Fuel), 2.0);
        QCOMPARE(summary.figure(SummaryFigures::Total, category::Repairs), 200.0);
        // Zero here means that the fee of 50 read before the break was taken back.
        QCOMPARE(summary.figure(SummaryFigures::Entries, 5), 0.0);
        QCOMPARE(summary.figure(SummaryFigures::Total, 5), 0.0);
        // The mark tells a table that could not be read from one that has no entries, as both have
        // zero figures.
        QVERIFY(summary.isUnread(5));
        const TableDrawing* drawn = child<StatisticsPicture>(window, "OS")->drawing();
        QVERIFY(std::any_of(drawn->texts.begin(), drawn->texts.end(),
                            [](const DrawnText& text) { return text.text == "not read"; }));
        QVERIFY(!child(window, "CalculateNote")->isVisibleTo(&window));
        QVERIFY(!files.state.statisticsRunning);

        // Mended, the table is read and counted again.
        files.write(5, {{"5/1/2024", "fee", "50"}});
        window.RunStatistics();
        // The count is still the one message of the first run, so the second run raised none.
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(!window.summaryFigures().isUnread(5));
        QCOMPARE(window.summaryFigures().figure(SummaryFigures::Total, 5), 50.0);
    }

    void viewsShowTheirControls_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("panelTitle");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The number of a view is also the number of its MainOB button, which the test uses to
        // switch.
        QTest::newRow("summary") << int(Statistics::SummaryView) << "Summary" << QStringList{"SAPanel", "OS"}
                                 << QStringList{"AHOBs", "AH", "GasPanel"};
        QTest::newRow("annual") << int(Statistics::AnnualView) << "Annual History"
                                << QStringList{"SAPanel", "AH", "AHOBs"} << QStringList{"OS", "GasPanel"};
        // SAPanel is hidden in the fuel view, so the title in this row is never compared.
        QTest::newRow("fuel") << int(Statistics::FuelView) << "Summary" << QStringList{"GasPanel"}
                              << QStringList{"SAPanel", "AHOBs", "AHScroll"};
    }
    void viewsShowTheirControls()
    {
        QFETCH(int, view);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        StatisticsFiles files;
        Statistics window(files.state);
        // isVisible() is true only if the window itself is shown, so it has to be open before the
        // checks.
        window.show();
        child<QRadioButton>(window, QString("MainOB%1").arg(view))->click();
        for (const QString& name : shown)
            QVERIFY2(child(window, name)->isVisible(), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!child(window, name)->isVisible(), qPrintable(name));
        // The bar scrolls through years, so it is enabled in the annual view alone.
        QCOMPARE(child(window, "AHScroll")->isEnabled(), view == Statistics::AnnualView);
        if (view != Statistics::FuelView)
            QTEST(child<QGroupBox>(window, "SAPanel")->title(), "panelTitle");
    }

    void theYearsScrollOnlyOnceCalculated()
    {
        StatisticsFiles files;
        // Neither the first nor the last year of the range has an entry, which shows that the
        // columns follow the dates asked for and not the entries.
        files.write(8, {{"6/1/2010", "x", "10"}, {"6/1/2020", "y", "20"}});
        Statistics window(files.state);
        window.show();
        setBoxes(window, {"1/1/2005", "12/31/2024", "1", "2"});
        window.showView(Statistics::AnnualView);
        auto* scroll = child<QScrollBar>(window, "AHScroll");
        QCOMPARE(scroll->maximum(), 43);
        QCOMPARE(scroll->pageStep(), 7);
        // Before a run there are no years to scroll through, so the bar goes straight back to 0.
        scroll->setValue(5);
        QCOMPARE(scroll->value(), 0);
        window.RunStatistics();
        const auto leftYear = [&window] {
            return child<StatisticsPicture>(window, "AH")->drawing()->texts.front().text;
        };
        QCOMPARE(leftYear(), QString("2024"));
        // Each step moves the columns on by one year: 2024 less 3 puts 2021 on the left.
        scroll->setValue(3);
        QCOMPARE(leftYear(), QString("2021"));
        // Switches the annual table from costs to counts. The single entry of 2020 then shows as
        // 1, where the cost was 20.00.
        child<QRadioButton>(window, "AHOB0")->click();
        const TableDrawing* drawing = child<StatisticsPicture>(window, "AH")->drawing();
        const auto quantity = std::find_if(drawing->texts.begin(), drawing->texts.end(),
                                           [](const DrawnText& t) { return t.text == "1"; });
        QVERIFY(quantity != drawing->texts.end());
    }

    void theCalculatorFollowsItsBoxes()
    {
        StatisticsFiles files;
        Statistics window(files.state);
        // The calculator works without a run: 1.25 / 25 is 0.050 per mile, and over 1000 miles
        // that makes 50.00.
        child<QLineEdit>(window, "Calc1")->setText("1.25");
        child<QLineEdit>(window, "Calc2")->setText("25");
        child<QLineEdit>(window, "Calc3")->setText("1000");
        QCOMPARE(text(window, "CalcLabel1"), QString("0.050"));
        QCOMPARE(text(window, "CalcLabel2"), QString("50.00"));
        // Both results depend on the price, so emptying its box turns both into dashes.
        child<QLineEdit>(window, "Calc1")->clear();
        QCOMPARE(text(window, "CalcLabel1"), QString("---"));
        QCOMPARE(text(window, "CalcLabel2"), QString("---"));
    }

    void keyboardRunsAndCloses()
    {
        StatisticsFiles files;
        test::ScriptedResponder responder;
        Statistics window(files.state);
        window.show();
        // The window must be on the screen before a box is given the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* start = child<QLineEdit>(window, "TextBox1");
        start->setFocus();
        start->clear();
        // Return pressed in a box starts the run. The empty starting date stops it at once, and
        // the message proves that it was started.
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(responder.texts(), QStringList{"A starting date must be entered"});
        // Escape is sent to the window itself and closes it without a question.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};
ODOVA_TEST(TestStatisticsWindow)
#include "tst_StatisticsWindow.moc"
