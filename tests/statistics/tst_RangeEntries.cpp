// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CellValue.h"
#include "core/ColumnTitles.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "statistics/RangeEntries.h"
#include "statistics/StatisticsUnits.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// Passed to the functions under test as the current day, so that no result hangs on the real date.
const QDate today(2024, 6, 1);

// Builds the units the way the program's state would hold them: the titles are derived from the
// settings first, as statisticsUnits takes both. "Mile" with system "0" speaks of miles and with
// "1" of Km, while "Hour" speaks of hours under either.
StatisticsUnits unitsFor(const QString& type, const QString& system)
{
    Settings settings;
    settings.setEntry(entry::VehicleType, type);
    settings.setEntry(entry::UnitSystem, system);
    ColumnTitles titles;
    BuildColumnTitles(settings, titles);
    return statisticsUnits(settings, titles);
}

StatisticsUnits miles()
{
    return unitsFor("Mile", "0");
}

} // namespace

// The range boxes: their checks in order, the months, distance and averages
// read back from their rounded texts, and which entry dates count.
class TestRangeEntries : public QObject {
    Q_OBJECT
private slots:

    // Both end dates count as days of the range. 1/1/2023 to 12/31/2023 is 365 days, or 12.00000
    // months. Then 1000 / 12 rounds to 83.3 per month, from which come 83.3 * 12 = 999.6 per year
    // and 83.3 / 4.333 = 19.2 per week.
    void figuresFromTheRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("perMonth");
        QTest::addColumn<QString>("perYear");
        QTest::addColumn<QString>("perWeek");
        // The year and week figures come from the rounded month figure.
        QTest::newRow("non-leap year") << "1/1/2023"
                                       << "12/31/2023"
                                       << "1000"
                                       << "12.00000"
                                       << "83.3"
                                       << "999.6"
                                       << "19.2";
        // The extra day makes 366 * 12 / 365 = 12.03288 months, so a leap year is slightly more
        // than twelve. 1000 / 12.03288 rounds to 83.1, and 83.1 * 12 = 997.2.
        QTest::newRow("leap year") << "1/1/2024"
                                   << "12/31/2024"
                                   << "1000"
                                   << "12.03288"
                                   << "83.1"
                                   << "997.2"
                                   << "19.2";
        // Equal dates are a valid range of one day, 12 / 365 = 0.03288 months. This row shows that
        // the rounded text is what gets divided: 10 / 0.03288 gives 304.1, whereas the unrounded
        // months would give 304.2.
        QTest::newRow("one day") << "5/5/2024"
                                 << "5/5/2024"
                                 << "10"
                                 << "0.03288"
                                 << "304.1"
                                 << "3649.2"
                                 << "70.2";
    }
    void figuresFromTheRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, distance);
        // The readings run from 500 to 500 plus the distance, so the check has to work out the
        // distance itself by subtraction.
        const RangeCheck check =
            CheckRangeEntries({start, end, "500", QString::number(500 + distance.toInt())}, miles(), today);
        QVERIFY2(check.passed(), qPrintable(check.message));
        QTEST(check.totalMonths, "months");
        // Mile readings keep one decimal, so "1000" comes back as "1000.0".
        QCOMPARE(check.totalDistance, distance + ".0");
        QTEST(check.perMonth, "perMonth");
        QTEST(check.perYear, "perYear");
        QTEST(check.perWeek, "perWeek");
    }

    void boxesAreRewrittenInNormalForm()
    {
        // Dates are accepted with a month name, with dashes, with a two-digit year and with
        // leading blanks, and all are rewritten as month/day/year. The reading 250.25 is rounded
        // half up to 250.3.
        const RangeCheck check =
            CheckRangeEntries({" Jan 5 1995", "3-1-95", "100", " 250.25"}, miles(), today);
        QVERIFY(check.passed());
        QCOMPARE(check.boxes, (RangeTexts{"1/5/1995", "3/1/1995", "100.0", "250.3"}));
        QCOMPARE(check.range.start, QDate(1995, 1, 5));
        QCOMPARE(check.range.end, QDate(1995, 3, 1));
        QCOMPARE(check.totalDistance, QString("150.3"));
        // Hour readings keep two decimals where mile readings keep one.
        QCOMPARE(unitsFor("Hour", "0").readingFormat, QString("######0.00"));
    }

    void firstFailureIsTold_data()
    {
        QTest::addColumn<RangeTexts>("boxes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("months");
        // A range that passes every check, so that a row changing one box fails for that box
        // alone. It covers 32 days with both ends, or 32 * 12 / 365 = 1.05205 months.
        const RangeTexts good{"1/1/2024", "2/1/2024", "100", "200"};
        // Returns a copy of the good boxes with one text replaced; boxes count from 0 in the order
        // start date, end date, start reading, end reading.
        auto with = [&good](int box, const QString& text) {
            RangeTexts boxes = good;
            boxes.at(std::size_t(box)) = text;
            return boxes;
        };
        QTest::newRow("no start date") << with(0, "") << "Mile"
                                       << "0"
                                       << "A starting date must be entered"
                                       << "";
        // A box holding only blanks counts as not entered.
        QTest::newRow("no end date") << with(1, " ") << "Mile"
                                     << "0"
                                     << "An ending date must be entered"
                                     << "";
        // The wording follows the units: system "1" turns the mile of the message into Km.
        QTest::newRow("no start reading") << with(2, "") << "Mile"
                                          << "1"
                                          << "A starting Km must be entered"
                                          << "";
        QTest::newRow("no end reading") << with(3, "") << "Hour"
                                        << "0"
                                        << "An ending hour must be entered"
                                        << "";
        // The start reading is checked before the start date.
        QTest::newRow("bad start reading and date")
            << RangeTexts{"13/45/2024", "2/1/2024", "1.2.3", "200"} << "Mile"
            << "0"
            << "The format of starting mile is not valid"
            << "";
        QTest::newRow("bad start date") << with(0, "13/45/2024") << "Mile"
                                        << "0"
                                        << "The format of starting date is not valid"
                                        << "";
        QTest::newRow("bad end reading") << with(3, "2x") << "Mile"
                                         << "0"
                                         << "The format of ending mile is not valid"
                                         << "";
        // Well formed, but February has no 30th, so the date must exist and not just look like
        // one.
        QTest::newRow("bad end date") << with(1, "2/30/2024") << "Mile"
                                      << "0"
                                      << "The format of ending date is not valid"
                                      << "";
        // Equal dates pass in the figures test, so one day back is the nearest failing case. The
        // check stops before the months are figured, hence their empty text.
        QTest::newRow("end a day early") << RangeTexts{"5/5/2024", "5/4/2024", "100", "200"} << "Mile"
                                         << "0"
                                         << "Starting date cannot succeed ending date"
                                         << "";
        // The months were figured and stay shown.
        QTest::newRow("equal miles") << with(3, "100") << "Mile"
                                     << "0"
                                     << "The ending mile must succeed the starting mile"
                                     << "1.05205";
        // A smaller end reading fails with the same message as an equal one.
        QTest::newRow("fewer Km") << with(3, "99") << "Mile"
                                  << "1"
                                  << "The ending Km must succeed the starting Km"
                                  << "1.05205";
        // "100" and "100.00" are different texts but equal readings, so the comparison has to be
        // by value.
        QTest::newRow("equal hours") << with(3, "100.00") << "Hour"
                                     << "1"
                                     << "The ending hour must succeed the starting hour"
                                     << "1.05205";
    }
    void firstFailureIsTold()
    {
        QFETCH(RangeTexts, boxes);
        QFETCH(QString, type);
        QFETCH(QString, system);
        const RangeCheck check = CheckRangeEntries(boxes, unitsFor(type, system), today);
        QVERIFY(!check.passed());
        QTEST(check.message, "message");
        QTEST(check.totalMonths, "months");
        // A failed check gives no distance or averages, even in the rows where the months were
        // already figured.
        QVERIFY(check.totalDistance.isEmpty());
        QVERIFY(check.perMonth.isEmpty());
        QCOMPARE(check.boxes, boxes); // not rewritten
    }

    void entryDatesCountFromStartToEnd_data()
    {
        QTest::addColumn<CellValue>("cell");
        QTest::addColumn<bool>("counts");
        // Both ends of the range count; the days just outside them, tried further down, do not.
        QTest::newRow("start date") << CellValue::fromText("3/15/1993") << true;
        QTest::newRow("end date") << CellValue::fromText("2/10/1995") << true;
        // A cell can hold a real date instead of text, and both forms must be accepted.
        QTest::newRow("edited date") << CellValue::fromDate(QDate(1994, 7, 1)) << true;
        QTest::newRow("day before") << CellValue::fromText("3/14/1993") << false;
        QTest::newRow("day after") << CellValue::fromText("2/11/1995") << false;
        QTest::newRow("empty") << CellValue::fromText("") << false;
        QTest::newRow("no date") << CellValue::fromText("oil") << false;
        // A plain number is not taken for a date.
        QTest::newRow("number") << CellValue::fromNumber(34500) << false;
    }
    void entryDatesCountFromStartToEnd()
    {
        QFETCH(CellValue, cell);
        const StatsRange range{QDate(1993, 3, 15), QDate(1995, 2, 10)};
        // The function returns an optional that has a value only when the cell's date counts.
        QTEST(DateInStatsRange(cell, range, today).has_value(), "counts");
        // An empty StatsRange accepts none of these cells, not even those with a valid date.
        QVERIFY(!DateInStatsRange(cell, StatsRange{}, today));
    }
};
ODOVA_TEST(TestRangeEntries)
#include "tst_RangeEntries.moc"
