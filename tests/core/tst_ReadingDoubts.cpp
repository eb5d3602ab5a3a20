// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/ReadingDoubts.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// Fill-ups of the given distances from 45,000 on, one a row.
CategoryTable fillups(const QList<double>& distances)
{
    // Each end reading is the next row's start. Distances of 300 and 310 give 45000 to 45300 in
    // row 1 and 45300 to 45610 in row 2.
    CategoryTable fuel;
    double reading = 45000;
    int row = 1;
    for (double distance : distances) {
        // QString::number writes six significant digits by default, so these readings must stay
        // whole and below 1,000,000 to be written in full.
        fuel.setCell(fuelColumn::StartReading, row, CellValue::fromText(QString::number(reading)));
        reading += distance;
        fuel.setCell(fuelColumn::EndReading, row, CellValue::fromText(QString::number(reading)));
        ++row;
    }
    return fuel;
}

} // namespace

// The questions about readings that look mistyped, from the readings alone.
class TestReadingDoubts : public QObject {
    Q_OBJECT
private slots:
    void median_data()
    {
        QTest::addColumn<QList<double>>("distances");
        QTest::addColumn<double>("median"); // 0: none
        // A median needs at least five fill-ups; with fewer there is none, and the test writes
        // that as 0.
        QTest::newRow("four fill-ups are too few") << QList<double>{300, 310, 320, 330} << 0.0;
        // The distances are sorted first: 100, 300, 310, 320, 900 has 310 in the middle. An
        // outlier such as 900 doesn't shift it as it would a mean.
        QTest::newRow("odd count") << QList<double>{300, 900, 310, 100, 320} << 310.0;
        // With an even count the two middle distances are averaged: (320 + 330) / 2 = 325.
        QTest::newRow("even count") << QList<double>{300, 310, 320, 330, 340, 350} << 325.0;
    }
    void median()
    {
        QFETCH(QList<double>, distances);
        QFETCH(double, median);
        // The row passed is the one after the last fill-up, where the next entry would go.
        const auto found = medianFillupDistance(fillups(distances), int(distances.size()) + 1);
        QCOMPARE(found.value_or(0), median);
    }

    void fuelDoubt_data()
    {
        QTest::addColumn<QList<double>>("distances"); // the rows above
        QTest::addColumn<QString>("start");           // the row's start reading
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("question"); // empty: none
        // Five fill-ups of 300 end at 46,500 and have a median of 300, so a distance is questioned
        // above 1,500.
        const QList<double> five{300, 300, 300, 300, 300};
        // The order of the two readings is checked without a median, so this question comes even
        // with no fill-ups above.
        QTest::newRow("end below start") << QList<double>{} << "45530" << fuelColumn::EndReading << 45210.0
                                         << "45,210 is below the start reading 45,530 of this row. Keep it?";
        QTest::newRow("end above start")
            << QList<double>{} << "45530" << fuelColumn::EndReading << 45800.0 << "";
        QTest::newRow("end without start") << QList<double>{} << "" << fuelColumn::EndReading << 1.0 << "";
        QTest::newRow("distance over five medians")
            << five << "46500" << fuelColumn::EndReading << 48001.0
            << "The distance 1,501 of this row is more than five times the usual 300 per fill-up. Keep it?";
        // The limit itself is allowed: 48,000 - 46,500 is exactly 1,500, and only 48,001 in the
        // row before goes past it.
        QTest::newRow("distance of five medians")
            << five << "46500" << fuelColumn::EndReading << 48000.0 << "";
        // The distance of 3,800 is far above five times 300, but four fill-ups give no median to
        // measure it by.
        QTest::newRow("long distance after four fill-ups")
            << QList<double>{300, 300, 300, 300} << "46200" << fuelColumn::EndReading << 50000.0 << "";
        QTest::newRow("notes are no reading") << QList<double>{} << "45530" << fuelColumn::Notes << 1.0 << "";
    }
    void fuelDoubt()
    {
        QFETCH(QList<double>, distances);
        QFETCH(QString, start);
        QFETCH(int, column);
        QFETCH(double, typed);
        QFETCH(QString, question);
        CategoryTable fuel = fillups(distances);
        const int row = int(distances.size()) + 1;
        // Only the start reading is put into the table. The typed value is passed on its own, as
        // an entry still in question.
        fuel.setCell(fuelColumn::StartReading, row, CellValue::fromText(start));
        // No question compares as an empty text, since QString treats null and empty as equal.
        QCOMPARE(fuelReadingDoubt(fuel, row, column, typed).value_or(QString()), question);
    }

    // A start reading typed below an end already there: the distance is
    // checked, not the order (the end reading is the one mistyped).
    void startReadingChecksDistance()
    {
        CategoryTable fuel = fillups({300, 300, 300, 300, 300});
        fuel.setCell(fuelColumn::EndReading, 6, CellValue::fromText("46800"));
        // 46,800 - 46,500 is the usual 300. From 40,000 the distance would be 6,800, above the
        // limit of 1,500.
        QVERIFY(!fuelReadingDoubt(fuel, 6, fuelColumn::StartReading, 46500));
        QVERIFY(fuelReadingDoubt(fuel, 6, fuelColumn::StartReading, 40000));
    }

    void workDoubt_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("median"); // 0: none
        QTest::addColumn<QString>("question");
        // The limit is the highest reading plus five medians: 45,530 + 1,500 = 47,030. 60,000 is
        // above it, while 47,030 itself raises no question.
        QTest::newRow("far above") << 60000.0 << 45530.0 << 300.0
                                   << "60,000 is above the highest Fuel reading 45,530 by more than five "
                                      "times the usual 300 per fill-up. Keep it?";
        QTest::newRow("within five medians") << 47030.0 << 45530.0 << 300.0 << "";
        // A reading below the highest one is not doubted, however far below it lies.
        QTest::newRow("below") << 100.0 << 45530.0 << 300.0 << "";
        QTest::newRow("too few fill-ups") << 60000.0 << 45530.0 << 0.0 << "";
        // A highest reading of 0 means that there is none. Taken as a real reading, it would make
        // 60,000 look far too high.
        QTest::newRow("no fuel reading") << 60000.0 << 0.0 << 300.0 << "";
    }
    void workDoubt()
    {
        QFETCH(double, typed);
        QFETCH(double, highest);
        QFETCH(double, median);
        QFETCH(QString, question);
        // The table's 0 becomes an absent median, because a limit of five times 0 would question
        // each reading above the highest.
        const auto known = median > 0 ? std::optional<double>(median) : std::nullopt;
        QCOMPARE(workReadingDoubt(typed, highest, known).value_or(QString()), question);
    }
};

ODOVA_TEST(TestReadingDoubts)
#include "tst_ReadingDoubts.moc"
