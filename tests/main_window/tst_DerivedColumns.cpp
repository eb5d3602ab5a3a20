// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "main_window/DerivedColumns.h"
#include "main_window/WindowLayout.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// Checks how CellText turns stored cells into shown text, and where ArrangeWindow puts the
// buttons, bars and grid. No window is opened: a bare AppState and plain pixel sizes are enough.
// The day is passed in and fixed, so that dates typed without a year give the same result whenever
// the tests run. CellText takes row then column, while setCell takes column then row.
const QDate kToday(2026, 6, 15);

} // namespace

// The Fuel table's derived distance, quantity and efficiency, and the
// pixel arithmetic of the main window's layout.
class TestDerivedColumns : public QObject {
    Q_OBJECT
private slots:

    void fuelRow_data()
    {
        QTest::addColumn<QStringList>("cells"); // start, end, cost, price
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("per100");
        QTest::addColumn<QStringList>("derived"); // distance, quantity, efficiency as plain numbers
        // Distance is 12310 - 12000 = 310, quantity 18.50 / 1.199 = 15.42952, and distance over
        // quantity about 20.0914.
        const QStringList fill{"12000", "12310", "18.50", "1.199"};
        QTest::newRow("miles per gallon") << fill << "Mile"
                                          << ""
                                          << "" << QStringList{"310", "15.42952", "20.09137"};
        // Per 100 turns the ratio round: 15.42952 / 310 * 100 = 4.97726.
        QTest::newRow("litres per 100 km") << fill << "Mile"
                                           << "1"
                                           << "1" << QStringList{"310", "15.42952", "4.97726"};
        // Metric without per 100 keeps distance over quantity, so the figure equals that of miles
        // per gallon.
        QTest::newRow("km per litre") << fill << "Mile"
                                      << "1"
                                      << "0" << QStringList{"310", "15.42952", "20.09137"};
        // An hours vehicle gets quantity per hour, 15.42952 / 310 = 0.04977, even with both metric
        // settings on: no factor of 100.
        QTest::newRow("hours") << fill << "Hour"
                               << "1"
                               << "1" << QStringList{"310", "15.42952", "0.04977"};
        // A distance of zero shows dashes and leaves nothing to work out an efficiency from; the
        // quantity doesn't depend on it.
        QTest::newRow("end equals start") << QStringList{"12000", "12000", "18.50", "1.199"} << "Mile"
                                          << ""
                                          << "" << QStringList{"---", "15.42952", "---"};
        // An empty start reading counts as zero, so the distance is the whole end reading. Cost
        // and price both empty leave the quantity empty, not dashed.
        QTest::newRow("only end reading") << QStringList{"", "12310", "", ""} << "Mile"
                                          << ""
                                          << "" << QStringList{"12310", "", "---"};
        QTest::newRow("cost without price") << QStringList{"12000", "12310", "18.50", ""} << "Mile"
                                            << ""
                                            << "" << QStringList{"310", "---", "---"};
        // A negative cost gives no quantity, only dashes. With no readings the efficiency stays
        // empty, where the row above has a distance and shows dashes.
        QTest::newRow("rebate") << QStringList{"", "", "-5", "1.199"} << "Mile"
                                << ""
                                << "" << QStringList{"", "---", ""};
        QTest::newRow("date and notes only") << QStringList{"", "", "", ""} << "Mile"
                                             << ""
                                             << "" << QStringList{"", "", ""};
    }
    void fuelRow()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QString, per100);
        QFETCH(QStringList, derived);
        AppState state;
        state.currentCategory = 1;
        state.settings.setEntry(entry::VehicleType, type);
        state.settings.setEntry(entry::UnitSystem, metric);
        state.settings.setEntry(entry::MetricEfficiency, per100);
        state.table.setCell(1, 1, CellValue::fromText("3/5/2024"));
        state.table.setCell(6, 1, CellValue::fromText("full"));
        // The four inputs go to columns 2 to 5, between the date in column 1 and the notes in
        // column 6.
        for (int i = 0; i < 4; ++i)
            state.table.setCell(i + 2, 1, CellValue::fromText(cells[i]));
        for (int i = 0; i < 3; ++i) {
            const QString text = *CellText(state, 1, 7 + i, kToday);
            // Numbers are compared within 0.0001, as the expected ones are rounded to five places;
            // dashes and empty text must match exactly.
            if (isNumber(derived[i]))
                QVERIFY2(isNumber(text) && qAbs(leadingNumber(text) - leadingNumber(derived[i])) < 1e-4,
                         qPrintable(text));
            else
                QCOMPARE(text, derived[i]);
        }
    }

    // Stored cells may hold text, a date or a number. Column 1 is shown as a date with a
    // four-digit year whichever way it was entered, "3/5/24" becoming "3/5/2024".
    void storedColumns()
    {
        AppState state;
        state.currentCategory = 2;
        state.table.setCell(1, 1, CellValue::fromText("n/a"));
        state.table.setCell(1, 2, CellValue::fromText("3/5/24"));
        state.table.setCell(1, 3, CellValue::fromDate(QDate(2024, 12, 1)));
        state.table.setCell(2, 1, CellValue::fromNumber(12000));
        state.table.setCell(1, 4, CellValue::fromText("2/29"));
        QCOMPARE(*CellText(state, 1, 1, kToday), QString()); // no date: shown empty, still held
        QCOMPARE(*CellText(state, 2, 1, kToday), QString("3/5/2024"));
        QCOMPARE(*CellText(state, 3, 1, kToday), QString("12/1/2024"));
        QCOMPARE(*CellText(state, 1, 2, kToday), QString("12000"));
        QCOMPARE(*CellText(state, 4, 1, QDate(2024, 6, 15)), QString("2/29/2024")); // year of the day given
        QCOMPARE(*CellText(state, 4, 1, kToday), QString());                        // 2026 has no 29 February
        QVERIFY(!CellText(state, 1, 7, kToday)); // derived columns are the Fuel table's only
    }

    void layoutOf800PixelWindow()
    {
        const WindowLayout layout = ArrangeWindow(800, 400, 38, 24, 26);
        QList<int> lefts;
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(layout.categoryButtons[i].width(), 93);
            lefts << layout.categoryButtons[i].left();
        }
        QCOMPARE(lefts.mid(0, 3), (QList<int>{1, 95, 189}));
        // Eight buttons of 93 pixels, each with a gap of one, start at 1 and so end before 1 + 8 *
        // 94 = 753. The ninth takes the 46 pixels left, up to the one-pixel margin.
        QCOMPARE(layout.categoryButtons[8].left(), 753);
        QCOMPARE(layout.categoryButtons[8].width(), 46);
        QCOMPARE(layout.bottomButtons[0], QRect(1, 400 - 26 - 1, 158, 26));
        QCOMPARE(layout.bottomButtons[1].left(), 160);
        QCOMPARE(layout.bottomButtons[4].left(), 1 + 4 * 159);
        // The last button starts at 637 and takes up the rounding: it is 162 pixels wide, not 158,
        // to end at pixel 798.
        QCOMPARE(layout.bottomButtons[4].right(), 800 - 2);
        QCOMPARE(layout.topBar, QRect(0, 0, 801, 27));
        QCOMPARE(layout.bottomBar, QRect(0, 372, 800, 28));
        // The grid covers rows 26 to 371: it overlaps the top bar's last row by one pixel and
        // stops right above the bottom bar at 372.
        QCOMPARE(layout.grid, QRect(0, 26, 800, 400 - 27 - 28 + 1));
    }
};
ODOVA_TEST(TestDerivedColumns)
#include "tst_DerivedColumns.moc"
