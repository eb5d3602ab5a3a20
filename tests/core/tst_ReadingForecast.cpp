// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/ReadingForecast.h"
#include "core/Regional.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// A fixed day keeps the results the same whenever the tests run.
const QDate kToday(2026, 6, 15);

// One row as typed: month-first dates and readings as text, where an empty text leaves that cell
// without a value.
struct Fill {
    QString date;
    QString start;
    QString end;
};
using Fills = QList<Fill>;

CategoryTable fuelTable(const Fills& fills)
{
    CategoryTable table;
    int row = 0;
    for (const Fill& fill : fills) {
        ++row;
        table.setCell(fuelColumn::Date, row, CellValue::fromText(fill.date));
        table.setCell(fuelColumn::StartReading, row, CellValue::fromText(fill.start));
        table.setCell(fuelColumn::EndReading, row, CellValue::fromText(fill.end));
    }
    // Rows count from 1, so after the loop the last row number is also the row count, and 0 for an
    // empty list.
    table.setRowCount(row);
    return table;
}

// Fill-ups every `step` days from `first`, one per reading.
Fills series(QDate first, int step, const QList<double>& readings)
{
    Fills fills;
    // Only the end reading is filled. Row i is dated i * step days after the first, so the first
    // reading falls on the first day itself.
    for (int i = 0; i < readings.size(); ++i)
        fills.append({first.addDays(i * step).toString("M/d/yyyy"), QString(), QString::number(readings[i])});
    return fills;
}

// Weekly for 20 weeks: 100 a week for six weeks, then 700 a week.
QList<double> slowThenFast()
{
    QList<double> readings;
    // Both formulas give 1,600 at week 6, so the readings join without a jump. Week 19 ends at
    // 1,600 + 700 * 13 = 10,700.
    for (int week = 0; week < 20; ++week)
        readings.append(week <= 6 ? 1000 + 100 * week : 1600 + 700 * (week - 6));
    return readings;
}

} // namespace

// QFETCH and addColumn need these types known to Qt's meta-type system. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Fills)
Q_DECLARE_METATYPE(std::optional<ReadingPace>)

// The pace of readings from the Fuel table and the forecast due day of an alert.
class TestReadingForecast : public QObject {
    Q_OBJECT
private slots:

    void pace_data()
    {
        QTest::addColumn<Fills>("fills");
        QTest::addColumn<double>("perDay"); // 0: no pace
        QTest::addColumn<QDate>("to");
        QTest::newRow("no fill-ups") << Fills{} << 0.0 << QDate();
        QTest::newRow("one fill-up") << Fills{{"1/1/2026", "", "10000"}} << 0.0 << QDate();
        // 900 in the 30 days from 1/1 to 1/31 gives 30 a day, and the pace is dated by the later
        // fill-up.
        QTest::newRow("two, a month apart")
            << Fills{{"1/1/2026", "", "10000"}, {"1/31/2026", "", "10900"}} << 30.0 << QDate(2026, 1, 31);
        // The same two fill-ups with the later one first: the dates decide which is the earlier,
        // not the rows.
        QTest::newRow("out of date order")
            << Fills{{"1/31/2026", "", "10900"}, {"1/1/2026", "", "10000"}} << 30.0 << QDate(2026, 1, 31);
        QTest::newRow("start reading when no end")
            << Fills{{"1/1/2026", "10000", ""}, {"1/31/2026", "10600", ""}} << 20.0 << QDate(2026, 1, 31);
        // Neither middle row can be placed on a line of readings by date: one has no date, the
        // other no reading. Using the 50,000 would spoil the pace.
        QTest::newRow("undated and unread rows skipped") << Fills{{"1/1/2026", "", "10000"},
                                                                  {"", "", "50000"},
                                                                  {"1/11/2026", "", ""},
                                                                  {"1/31/2026", "", "10900"}}
                                                         << 30.0 << QDate(2026, 1, 31);
        // No days lie between the fill-ups, so dividing by them would be a division by zero. The
        // result is no pace.
        QTest::newRow("one day only")
            << Fills{{"1/1/2026", "", "10000"}, {"1/1/2026", "", "10300"}} << 0.0 << QDate();
        // A pace of zero counts as none, because the due reading would not be reached at that
        // rate.
        QTest::newRow("zero pace") << Fills{{"1/1/2026", "", "10000"}, {"1/31/2026", "", "10000"}} << 0.0
                                   << QDate();
        QTest::newRow("falling readings")
            << Fills{{"1/1/2026", "", "10000"}, {"1/31/2026", "", "9000"}} << 0.0 << QDate();
        QTest::newRow("hours per day")
            << Fills{{"1/1/2026", "", "100"}, {"1/11/2026", "", "125"}} << 2.5 << QDate(2026, 1, 11);
        // 13 fill-ups in the last 90 days: the slow weeks before take no part.
        QTest::newRow("90 days hold more than ten")
            << series(QDate(2026, 1, 1), 7, slowThenFast()) << 100.0 << QDate(2026, 5, 14);
        // Monthly: the last 90 days hold three, so the last ten count, from
        // 3/1 (6,000) to 12/1 (15,000) in 275 days.
        QTest::newRow("ten fill-ups span more than 90 days")
            << Fills{{"1/1/2025", "", "1000"},   {"2/1/2025", "", "5000"},   {"3/1/2025", "", "6000"},
                     {"4/1/2025", "", "7000"},   {"5/1/2025", "", "8000"},   {"6/1/2025", "", "9000"},
                     {"7/1/2025", "", "10000"},  {"8/1/2025", "", "11000"},  {"9/1/2025", "", "12000"},
                     {"10/1/2025", "", "13000"}, {"11/1/2025", "", "14000"}, {"12/1/2025", "", "15000"}}
            << 9000.0 / 275 << QDate(2025, 12, 1);
    }

    void pace()
    {
        QFETCH(Fills, fills);
        QFETCH(double, perDay);
        QFETCH(QDate, to);
        const auto pace = readingPace(fuelTable(fills), kToday);
        // Whether a pace exists is compared first. A mismatch ends the test here, before the
        // optional is read.
        QCOMPARE(pace.has_value(), perDay > 0);
        if (!pace)
            return;
        QCOMPARE(pace->perDay, perDay);
        QCOMPARE(pace->to, to);
    }

    void dueDay_data()
    {
        // The pace is a starting point and a rate: reading 10,900 on 1/31, then 30 more each day.
        const ReadingPace thirtyADay{QDate(2026, 1, 31), 10900, 30};
        QTest::addColumn<std::optional<ReadingPace>>("pace");
        QTest::addColumn<QString>("dueDate");
        QTest::addColumn<QString>("dueReading");
        QTest::addColumn<QString>("shown");
        // (11,800 - 10,900) / 30 is 30 days, and 30 days after 1/31/2026 is 3/2/2026.
        QTest::newRow("reading only") << std::optional(thirtyADay) << ""
                                      << "11800"
                                      << "about 3/2/2026";
        // 910 / 30 is 30.33 days. The reading is reached during the 31st day, so the result is one
        // day later than above.
        QTest::newRow("part of a day counts whole") << std::optional(thirtyADay) << ""
                                                    << "11810"
                                                    << "about 3/3/2026";
        // With both limits given the earlier day counts: 2/15 comes before the 3/2 forecast from
        // the reading. In the next row the due date is 4/1 and the reading wins.
        QTest::newRow("due date first") << std::optional(thirtyADay) << "2/15/2026"
                                        << "11800"
                                        << "about 2/15/2026";
        QTest::newRow("reading first") << std::optional(thirtyADay) << "4/1/2026"
                                       << "11800"
                                       << "about 3/2/2026";
        // Without a due reading there is nothing to estimate, so the text is empty although a due
        // date is present.
        QTest::newRow("date only: no forecast") << std::optional(thirtyADay) << "4/1/2026"
                                                << ""
                                                << "";
        QTest::newRow("no pace") << std::optional<ReadingPace>() << ""
                                 << "11800"
                                 << "";
        // The same sum works for hours: (150 - 125) / 2.5 is 10 days after 1/11.
        QTest::newRow("hours vehicle") << std::optional(ReadingPace{QDate(2026, 1, 11), 125, 2.5}) << ""
                                       << "150"
                                       << "about 1/21/2026";
    }

    void dueDay()
    {
        QFETCH(std::optional<ReadingPace>, pace);
        QFETCH(QString, dueDate);
        QFETCH(QString, dueReading);
        QFETCH(QString, shown);
        // Both due cells are built from text as if typed, and an absent due day turns into an
        // empty text. The due days here lie before kToday and are still shown unchanged.
        QCOMPARE(forecastText(forecastDueDate(pace, CellValue::fromText(dueDate),
                                              CellValue::fromText(dueReading), kToday)),
                 shown);
    }

    // A kept text follows its row's cells: an edit gets its own forecast.
    void keptTextsFollowEdits()
    {
        AlertForecasts forecasts;
        CategoryTable alerts;
        alerts.setCell(alertColumn::DueReading, 1, CellValue::fromText("11800"));
        QCOMPARE(forecasts.text(alerts, 1, kToday), QString()); // no pace yet
        // The cells haven't changed since the empty text above, so a new pace must also replace
        // texts already kept.
        forecasts.setPace(ReadingPace{QDate(2026, 1, 31), 10900, 30});
        QCOMPARE(forecasts.text(alerts, 1, kToday), QString("about 3/2/2026"));
        alerts.setCell(alertColumn::DueReading, 1, CellValue::fromText("12100"));
        // (12,100 - 10,900) / 30 is 40 days after 1/31, which is 3/12.
        QCOMPARE(forecasts.text(alerts, 1, kToday), QString("about 3/12/2026"));
        alerts.setCell(alertColumn::DueDate, 1, CellValue::fromDate(QDate(2026, 2, 1)));
        // The due reading is unchanged, yet the new due date is earlier than 3/12 and takes over.
        // Both due cells have to be watched for edits.
        QCOMPARE(forecasts.text(alerts, 1, kToday), QString("about 2/1/2026"));
        // A row that was not filled gives an empty text rather than a failure.
        QCOMPARE(forecasts.text(alerts, 2000, kToday), QString());
    }
};
ODOVA_TEST(TestReadingForecast)
#include "tst_ReadingForecast.moc"
