// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryTable.h"
#include "core/Regional.h"
#include "statistics/ExpenseCalculator.h"
#include "statistics/FuelStatistics.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// One row of the Fuel table as the texts a user would type, so that a test can leave a price
// empty. The fuel of a fill-up is not entered but follows from cost and price: 20.00 / 1.250 = 16
// units.
struct FillUp {
    QString start;
    QString end;
    QString cost;
    QString price;
};

// A Fuel table of the fill-ups, all counted.
struct FuelTable {
    explicit FuelTable(const QList<FillUp>& fillUps)
    {
        int row = 0;
        for (const FillUp& fillUp : fillUps) {
            // Table rows count from 1, so the number is raised before the first cell is set.
            ++row;
            table.setCell(1, row, CellValue::fromText("1/1/2024"));
            table.setCell(2, row, CellValue::fromText(fillUp.start));
            table.setCell(3, row, CellValue::fromText(fillUp.end));
            table.setCell(4, row, CellValue::fromText(fillUp.cost));
            table.setCell(5, row, CellValue::fromText(fillUp.price));
            rows.push_back({row, 2024, fillUp.cost.toDouble()});
        }
        table.setRowCount(row);
    }
    // The default distance of 500 matches the two standard fill-ups, which cover 300 and 200; the
    // 12 months make the yearly fuel equal to the total.
    std::array<QString, 11> texts(EfficiencyRule rule, double distance = 500, double months = 12) const
    {
        return fuelTexts(ComputeFuelStatistics(table, rows, rule, distance, months));
    }

    CategoryTable table;
    CountedEntries rows;
};

using Texts = std::array<QString, 11>;

} // namespace

// The fuel figures, their label texts and the expense calculator.
class TestFuelStatistics : public QObject {
    Q_OBJECT
private slots:

    void figuresOfTheFillUps_data()
    {
        QTest::addColumn<QList<FillUp>>("fillUps");
        QTest::addColumn<int>("rule");
        QTest::addColumn<Texts>("texts");
        // Rules are stored in the table as int and cast back to the enum in the test function.
        const auto mpg = int(EfficiencyRule::DistancePerFuelUnit);
        // This fill-up gives 16 units over 300, or 18.75 per unit, shown as 18.8. The second gives
        // 15.00 / 1.500 = 10 units over 200, or 20.0. Together that is 26 units: 500 / 26 = 19.2
        // for the efficiency, 35 / 26 = 1.346 for the average price and 35 / 500 = 0.070 for the
        // cost per distance.
        const FillUp first{"1000", "1300", "20.00", "1.250"};
        const FillUp second{"1300", "1500", "15.00", "1.500"};
        // GS1 to GS11: fuel, per year, month, week, efficiency, average
        // price, cost per distance, high and low efficiency, high and low price.
        QTest::newRow("two fill-ups") << QList<FillUp>{first, second} << mpg
                                      << Texts{"26.00", "26.00", "2.17", "0.50",  "19.2", "1.346",
                                               "0.070", "20.0",  "18.8", "1.500", "1.250"};
        // No price: counts in the cost but gives no fuel, price or efficiency.
        QTest::newRow("cost without price") << QList<FillUp>{first, {"1300", "1500", "15.00", ""}} << mpg
                                            << Texts{"16.00", "16.00", "1.33", "0.31",  "31.3", "2.188",
                                                     "0.070", "18.8",  "18.8", "1.250", "1.250"};
        // End not above start: no efficiency, but the fuel counts.
        QTest::newRow("end not above start")
            << QList<FillUp>{first, {"1500", "1500", "15.00", "1.500"}} << mpg
            << Texts{"26.00", "26.00", "2.17", "0.50",  "19.2", "1.346",
                     "0.070", "18.8",  "18.8", "1.500", "1.250"};
        // The highest figure is the thirstiest fill-up.
        QTest::newRow("litres per 100 km")
            << QList<FillUp>{first, second} << int(EfficiencyRule::LitresPer100Km)
            << Texts{"26.00", "26.00", "2.17", "0.50",  "5.2",  "1.346",
                     "0.070", "5.3",   "5.0",  "1.500", "1.250"};
        // Here the readings are hours: 16 units in 14 - 10 = 4 hours give 4.0 for the high and low
        // marks. The overall figure divides by the range distance of 500 instead, and 16 / 500 =
        // 0.032 shows as 0.0.
        QTest::newRow("fuel per hour")
            << QList<FillUp>{{"10", "14", "20.00", "1.250"}} << int(EfficiencyRule::FuelPerHour)
            << Texts{"16.00", "16.00", "1.33", "0.31",  "0.0",  "1.250",
                     "0.040", "4.0",   "4.0",  "1.250", "1.250"};
        // Prices of large-unit currencies are marks like any other.
        QTest::newRow("price of 20000")
            << QList<FillUp>{{"1000", "1300", "400000", "20000"}, {"1300", "1500", "500000", "25000"}} << mpg
            << Texts{"40.00",    "40.00", "3.33", "0.77",      "12.5",     "22500.000",
                     "1800.000", "15.0",  "10.0", "25000.000", "20000.000"};
        // Sums and figures per period or distance show zeros, while those that would divide by the
        // fuel or need at least one mark stay empty.
        QTest::newRow("no fill-ups") << QList<FillUp>{} << mpg
                                     << Texts{"0.00",  "0.00", "0.00", "0.00", "", "",
                                              "0.000", "",     "",     "",     ""};
    }
    void figuresOfTheFillUps()
    {
        QFETCH(QList<FillUp>, fillUps);
        QFETCH(int, rule);
        QTEST(FuelTable(fillUps).texts(EfficiencyRule(rule)), "texts");
    }

    void totalsAndCalculatorStart()
    {
        // The second fill-up has a cost but no price. It adds to the count and the cost, while the
        // fuel stays at 16 units.
        const FuelTable fuel({{"1000", "1300", "20.00", "1.250"}, {"1300", "1500", "15.00", ""}});
        const FuelFigures figures =
            ComputeFuelStatistics(fuel.table, fuel.rows, EfficiencyRule::DistancePerFuelUnit, 500, 12);
        QCOMPARE(figures.count, 2);
        QCOMPARE(figures.cost, 35.0);
        // The calculator starts from the average price, 35 / 16 = 2.188, the efficiency, 500 / 16
        // = 31.3, and the range distance.
        QCOMPARE(calculatorStart(figures), (std::array<QString, 3>{"2.188", "31.3", "500.0"}));
        // With no fill-ups and no months, the price and efficiency boxes start empty, but the
        // distance is still given.
        const FuelFigures none = ComputeFuelStatistics({}, {}, EfficiencyRule::DistancePerFuelUnit, 500, 0);
        QCOMPARE(calculatorStart(none), (std::array<QString, 3>{"", "", "500.0"}));
        // Without months there is no fuel per period.
        QCOMPARE(fuelTexts(none)[1], QString());
    }

    void calculatorResults_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("perDistance");
        QTest::addColumn<QString>("total");
        const auto mpg = int(EfficiencyRule::DistancePerFuelUnit);
        // Distance per unit divides: 1.25 / 25 = 0.050 per mile, times 1000 is 50.00.
        QTest::newRow("miles per gallon") << "1.25"
                                          << "25"
                                          << "1000" << mpg << "0.050"
                                          << "50.00";
        // Litres per 100 km multiply: 0.90 * 8.0 / 100 = 0.072 per km, times 500 is 36.00.
        QTest::newRow("litres per 100 km") << "0.90"
                                           << "8.0"
                                           << "500" << int(EfficiencyRule::LitresPer100Km) << "0.072"
                                           << "36.00";
        // Fuel per hour multiplies without the hundred: 1.5 * 2 = 3.000 per hour, times 10 is
        // 30.00.
        QTest::newRow("fuel per hour") << "1.5"
                                       << "2"
                                       << "10" << int(EfficiencyRule::FuelPerHour) << "3.000"
                                       << "30.00";
        // One missing value among filled boxes gives dashes for whatever depends on it; here both
        // results need the price.
        QTest::newRow("price emptied") << ""
                                       << "25"
                                       << "1000" << mpg << "---"
                                       << "---";
        // Three empty boxes give empty results, not dashes.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << mpg << ""
                                 << "";
        // The rate needs only price and efficiency, so it is still given; the total lacks its
        // distance.
        QTest::newRow("no distance") << "1.25"
                                     << "25"
                                     << "" << mpg << "0.050"
                                     << "---";
        // The total takes the unrounded rate.
        QTest::newRow("unrounded rate") << "1"
                                        << "3"
                                        << "1000" << mpg << "0.333"
                                        << "333.33";
    }
    void calculatorResults()
    {
        QFETCH(QString, price);
        QFETCH(QString, efficiency);
        QFETCH(QString, distance);
        QFETCH(int, rule);
        // The qualifier is needed because this test method has the same name and would hide the
        // function being tested.
        const CalculatorResults results =
            odova::calculatorResults(price, efficiency, distance, EfficiencyRule(rule));
        QTEST(results.costPerDistance, "perDistance");
        // In the last row 1 / 3 shows as 0.333, but the total is 333.33; multiplying the shown
        // rate would give 333.00.
        QTEST(results.totalCost, "total");
    }
};
ODOVA_TEST(TestFuelStatistics)
#include "tst_FuelStatistics.moc"
