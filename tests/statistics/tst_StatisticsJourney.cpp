// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleFiles.h"
#include "core/MessageService.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindowFixture.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsPicture.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace odova;

namespace {

// Searches the nested children too, by object name and type T. A control that cannot be found ends
// the whole run through qFatal, so callers use the pointer without a null check.
template <typename T> T* child(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace

// From an unsaved edit of the Fuel table through the statistics and back.
class TestStatisticsJourney : public QObject {
    Q_OBJECT
private slots:
    void fromTheFuelTableAndBack()
    {
        test::MainWindowFixture fixture(1, {{entry::StartDate, "1/1/2024"}, {entry::HighestReading, "1500"}});
        test::writeVehicleFile(1, {{"1/10/2024", "1000", "1300", "20.00", "1.250", "full tank"},
                                   {"2/10/2024", "1300", "1500", "15.00", "1.500"}});
        // This single large cost dominates the grand total: 9,035.00 with fuel ticked, 9,000.00
        // without.
        test::writeVehicleFile(6, {{"1/2/2024", "car", "9000"}});
        fixture.window->SetWindow();
        // type() and shown() take the row first, stored() takes it last. Here the first fill-up's
        // price of 1.250 becomes 9.999 without being saved.
        fixture.type(1, 5, "9.999");
        QVERIFY(fixture.state.unsavedChanges);
        QVERIFY(!fixture.window->findChild<QAction*>("MFleet")->isEnabled());

        QList<int> meter;
        test::ModalRecorder modals;
        modals.onOpen("Statistics", [&meter](QDialog& window) {
            QCOMPARE(window.windowTitle(), QString("Statistics: My Car"));
            QCOMPARE(child<QLineEdit>(window, "TextBox1")->text(), QString("1/1/2024"));
            QCOMPARE(child<QLineEdit>(window, "TextBox3")->text(), QString("12000.0"));
            QCOMPARE(child<QLineEdit>(window, "TextBox4")->text(), QString("1500.0"));
            child<QLineEdit>(window, "TextBox2")->setText("12/31/2024");
            // The opening value of 12000 lies above the end reading of 1500. Starting from 1000
            // gives a distance of 500 miles.
            child<QLineEdit>(window, "TextBox3")->setText("1000");
            connect(child<QProgressBar>(window, "PercentFinished"), &QProgressBar::valueChanged, &window,
                    [&meter](int value) { meter << value; });
            child<QPushButton>(window, "ReCalcButton")->click();
            // Six headings come first, then nine texts for each figure column, so 6 + 9 + 8 is the
            // last text of the second column, the grand total. The drawing is fetched again on
            // each call because a tick changes it.
            const auto total = [&window] {
                return child<StatisticsPicture>(window, "OS")->drawing()->texts.at(6 + 9 + 8).text;
            };
            QCOMPARE(total(), QString("9,035.00"));
            child<QCheckBox>(window, "SACB1")->click();
            QCOMPARE(total(), QString("9,000.00"));

            child<QRadioButton>(window, "MainOB2")->click();
            child<QRadioButton>(window, "AHOB0")->click();
            // Moves the bar as a click on its arrow would. Offset 1 skips 2024, the only year in
            // the date range, which leaves no column to draw.
            child<QScrollBar>(window, "AHScroll")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(child<QScrollBar>(window, "AHScroll")->value(), 1);
            QVERIFY(child<StatisticsPicture>(window, "AH")->drawing()->texts.empty()); // one year only

            child<QRadioButton>(window, "MainOB3")->click();
            // 20.00 at 1.250 is 16 gallons and 15.00 at 1.500 is 10, together 26.00.
            QCOMPARE(child<QLabel>(window, "GS1")->text(), QString("26.00"));
            child<QLineEdit>(window, "Calc1")->setText("2.000");
            // 500 miles on 26 gallons is 19.2 per gallon, and 2.000 / 19.2 gives 0.104.
            QCOMPARE(child<QLabel>(window, "CalcLabel1")->text(), QString("0.104"));
            child<QPushButton>(window, "CloseButton")->click();
        });
        // QAction::trigger does nothing on a disabled action, so MStats has to stay enabled while
        // the edit is unsaved, unlike MFleet above.
        fixture.window->findChild<QAction*>("MStats")->trigger();

        QCOMPARE(modals.opened(), QStringList{"Statistics"});
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"Data has changed, but has not been saved.  Continue anyway?"});
        QCOMPARE(meter.last(), 100);
        QCOMPARE(fixture.window->windowTitle(), QString("Odova: Fuel For My Car"));
        QCOMPARE(fixture.state.currentCategory, 1);
        // Going on gave up the typed 9.999: both the stored table and the grid hold the price from
        // the file again.
        QCOMPARE(fixture.stored(5, 1), QString("1.250"));
        QCOMPARE(fixture.shown(1, 5), QString("1.250"));
        // The statistics read no notes; the table shown has them again.
        QCOMPARE(fixture.shown(1, 6), QString("full tank"));
        QVERIFY(!fixture.state.unsavedChanges);
    }

    void answeringNoKeepsTheEdit()
    {
        test::MainWindowFixture fixture(1);
        fixture.type(1, 4, "12.5");
        test::ModalRecorder modals;
        // The answer has to be queued before the call, because the question is asked while
        // OpenStatistics runs.
        fixture.responder.queue(MessageService::No);
        fixture.window->OpenStatistics();
        QVERIFY(modals.opened().isEmpty());
        QCOMPARE(fixture.stored(4, 1), QString("12.5"));
        QVERIFY(fixture.state.unsavedChanges);
    }
};
ODOVA_TEST(TestStatisticsJourney)
#include "tst_StatisticsJourney.moc"
