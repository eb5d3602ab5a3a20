// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "core/Regional.h"
#include "core/Settings.h"
#include "graphs/DateCheck.h"
#include "graphs/GraphComputation.h"
#include "graphs/StatisticLines.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QTest>
#include <cmath>

using namespace odova;

namespace {

// Checks computeGraph against category tables held in memory, together with the helpers for year
// labels, statistic lines and date checking. The graph tests fill a MemoryTables, send it through
// compute with a vehicle's Settings and a date range, and then examine the GraphOutcome. An
// outcome carries a graph or a refusal text, and after a failed load it has neither, so
// outcome.graph is verified before it is dereferenced. Qt Test runs a slot once per row of the
// _data slot with the matching name, which means QFETCH names and types must agree with the
// addColumn calls.
QDate day(const char* text)
{
    // Text that does not parse, or that names a day which does not exist, gives an invalid QDate
    // rather than an error, so a typing slip in a test date goes unnoticed here.
    return QDate::fromString(QString::fromLatin1(text), "M/d/yyyy");
}

Settings vehicleSettings(const QString& type = "Mile", const QString& metric = "", const QString& per100 = "")
{
    // Entry 17 supplies the "Van: " that graph titles start with. Entries 20, 81 and 80 choose the
    // unit; the flags are strings, "1" for on and empty for off.
    Settings settings;
    settings.setEntry(17, "Van");
    settings.setEntry(20, type);
    settings.setEntry(80, per100);
    settings.setEntry(81, metric);
    return settings;
}

GraphOutcome compute(int graph, const Settings& settings, test::MemoryTables& tables, const char* start,
                     const char* end)
{
    GraphRequest request;
    request.graph = graph;
    // The request borrows the settings by address. Callers may pass a temporary, because
    // computeGraph finishes within the call and nothing in the returned outcome is compared
    // through that pointer.
    request.settings = &settings;
    // The third date is fixed rather than taken from the clock, so a run gives the same input on
    // whatever day it takes place.
    request.range = InRange(day(start), day(end), day("6/1/2024"));
    request.source = tables.source();
    return computeGraph(request);
}

QList<double> rounded(const QList<double>& values)
{
    // Four decimals let quotients without an exact binary or decimal form be compared with
    // literals: 10 / 300 * 100 becomes 3.3333.
    QList<double> result;
    for (const double value : values)
        result << std::round(value * 10000) / 10000;
    return result;
}

// A Fuel entry in 1999: 100 miles on 5 units of fuel costing 10.
const QStringList kKnownFill{"3/1/1999", "2000", "2100", "10", "2", ""};

} // namespace

// The graph computations: the values, labels and refusals of each graph.
class TestGraphComputation : public QObject {
    Q_OBJECT
private slots:

    void fuelEntryValues_data()
    {
        QTest::addColumn<int>("graph");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("per100");
        QTest::addColumn<QStringList>("probe");
        QTest::addColumn<QList<double>>("values");
        // 300 miles for a cost of 30 at a price of 3, which is 10 units of fuel and so 30 miles
        // per unit. The known fills on either side give 100 / (10 / 2) = 20.
        const QStringList fill{"2/1/1999", "1000", "1300", "30", "3"};
        QTest::newRow("MPG") << 0 << "Mile"
                             << ""
                             << "" << fill << QList<double>{20, 30, 20};
        QTest::newRow("Km/L") << 0 << "Mile"
                              << "1"
                              << "" << fill << QList<double>{20, 30, 20};
        // Consumption turns the quotient round: 5 units over 100 give 5, and 10 units over 300
        // give 3.3333.
        QTest::newRow("L/100Km") << 0 << "Mile"
                                 << "1"
                                 << "1" << fill << QList<double>{5, 3.3333, 5};
        // With the type "Hour" the readings count hours, and the result is fuel per hour without
        // the factor of 100: 5 / 100 = 0.05 and 10 / 300 = 0.0333.
        QTest::newRow("per hour") << 0 << "Hour"
                                  << "1"
                                  << "1" << fill << QList<double>{0.05, 0.0333, 0.05};
        // Both kinds of fill cost the same per mile, 10 / 100 and 30 / 300, so this row shows that
        // the probe is counted but cannot tell its value from its neighbours'.
        QTest::newRow("cost per mile") << 1 << "Mile"
                                       << ""
                                       << "" << fill << QList<double>{0.1, 0.1, 0.1};
        QTest::newRow("price") << 2 << "Mile"
                               << ""
                               << "" << fill << QList<double>{2, 3, 2};
        // Two expected values instead of three mean that the probe was left out, while the two
        // known fills still make up a graph.
        QTest::newRow("no readings") << 0 << "Mile"
                                     << ""
                                     << "" << QStringList{"2/1/1999", "0", "0", "30", "3"}
                                     << QList<double>{20, 20};
        // With a start reading of 0 the end reading stands for the distance itself: 350 / 10 = 35.
        QTest::newRow("no start reading")
            << 0 << "Mile"
            << ""
            << "" << QStringList{"2/1/1999", "0", "350", "30", "3"} << QList<double>{20, 35, 20};
        QTest::newRow("end below start")
            << 1 << "Mile"
            << ""
            << "" << QStringList{"2/1/1999", "900", "800", "30", "3"} << QList<double>{0.1, 0.1};
        QTest::newRow("no cost") << 0 << "Mile"
                                 << ""
                                 << "" << QStringList{"2/1/1999", "1000", "1300", "0", "3"}
                                 << QList<double>{20, 20};
        // A negative price does not disqualify an entry here: 30 / -2 is -15 units, and 300 / -15
        // gives -20. The price graph in the next row drops the same entry.
        QTest::newRow("negative price, efficiency")
            << 0 << "Mile"
            << ""
            << "" << QStringList{"2/1/1999", "1000", "1300", "30", "-2"} << QList<double>{20, -20, 20};
        QTest::newRow("negative price, price")
            << 2 << "Mile"
            << ""
            << "" << QStringList{"2/1/1999", "1000", "1300", "30", "-2"} << QList<double>{2, 2};
    }
    void fuelEntryValues()
    {
        QFETCH(int, graph);
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QString, per100);
        QFETCH(QStringList, probe);
        QFETCH(QList<double>, values);
        test::MemoryTables tables;
        // The probe sits between two valid fills so that at least two entries remain when it is
        // dropped; otherwise the graph would be refused. Its date is earlier than theirs, yet its
        // value is expected in the middle, so values follow table order and not date order.
        tables.set(1, {kKnownFill, probe, kKnownFill});
        const GraphOutcome outcome =
            compute(graph, vehicleSettings(type, metric, per100), tables, "1/1/1999", "12/31/1999");
        // On failure this prints the refusal, and it ends the test before the null graph would be
        // dereferenced below.
        QVERIFY2(outcome.graph, qPrintable(outcome.refusal));
        QCOMPARE(rounded(outcome.graph->series[0].values), values);
        QCOMPARE(outcome.graph->kind, GraphData::Line);
        QCOMPARE(outcome.graph->bottomTitle, QString("1/1/1999 - 12/31/1999"));
        QCOMPARE(outcome.graph->options, (GraphOptions{true, true, true, true}));
    }

    void fuelGraphTitles_data()
    {
        QTest::addColumn<int>("graph");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("per100");
        QTest::addColumn<QString>("title");
        // The per-100 flag is set but the metric flag is not, and the title remains MPG: for
        // miles, per 100 takes effect only together with metric.
        QTest::newRow("MPG") << 0 << "Mile"
                             << ""
                             << "1"
                             << "Van: MPG";
        QTest::newRow("Km/L") << 0 << "Mile"
                              << "1"
                              << ""
                              << "Van: Km/L";
        QTest::newRow("L/100Km") << 0 << "Mile"
                                 << "1"
                                 << "1"
                                 << "Van: L/100Km";
        QTest::newRow("GPH") << 0 << "Hour"
                             << ""
                             << "1"
                             << "Van: GPH";
        QTest::newRow("L/Hr") << 0 << "Hour"
                              << "1"
                              << "1"
                              << "Van: L/Hr";
        QTest::newRow("per mile") << 1 << "Mile"
                                  << ""
                                  << ""
                                  << "Van: Fuel Cost Per Mile";
        QTest::newRow("per km") << 1 << "Mile"
                                << "1"
                                << ""
                                << "Van: Fuel Cost Per Km";
        QTest::newRow("per hour") << 1 << "Hour"
                                  << "1"
                                  << ""
                                  << "Van: Fuel Cost Per Hour";
        // The price graph names only the fuel unit, so the type "Hour" does not show in its title.
        QTest::newRow("per gallon") << 2 << "Hour"
                                    << ""
                                    << ""
                                    << "Van: Fuel Cost Per Gallon";
        QTest::newRow("per liter") << 2 << "Hour"
                                   << "1"
                                   << ""
                                   << "Van: Fuel Cost Per Liter";
    }
    void fuelGraphTitles()
    {
        QFETCH(int, graph);
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QString, per100);
        QFETCH(QString, title);
        test::MemoryTables tables;
        // Two fills are the fewest a fuel graph accepts.
        tables.set(1, {kKnownFill, kKnownFill});
        const GraphOutcome outcome =
            compute(graph, vehicleSettings(type, metric, per100), tables, "1/1/1999", "1/1/2000");
        QVERIFY(outcome.graph);
        QCOMPARE(outcome.graph->title(), title);
    }

    void rangeEndsIncludedAndInvalidDatesNever()
    {
        test::MemoryTables tables;
        // Graph 9 draws table 4 and takes its values from the third column. Each row has a
        // different amount, so the expected list shows exactly which rows passed: the two on the
        // end dates of the range. The negative amount is kept as it is.
        tables.set(4, {{"12/31/1998", "before", "1"},
                       {"1/1/1999", "first day", "2"},
                       {"", "no date", "3"},
                       {"2/30/1999", "no such day", "4"},
                       {"0", "zero", "5"},
                       {"12/31/1999", "last day", "-6"},
                       {"1/1/2000", "after", "7"}});
        const GraphOutcome outcome = compute(9, vehicleSettings(), tables, "1/1/1999", "12/31/1999");
        QVERIFY(outcome.graph);
        QCOMPARE(outcome.graph->series[0].values, (QList<double>{2, -6}));
        QCOMPARE(outcome.graph->title(), QString("Van: Insurance Costs"));
    }

    void yearLabels()
    {
        // A label appears only where the year differs from that of the point before it, and the
        // first point always gets one. The second date in 1999 therefore has an empty label, which
        // keeps labels and points equal in number.
        const QList<QDate> dates{day("12/30/1998"), day("1/5/1999"), day("2/1/1999"), day("1/3/2000")};
        QCOMPARE(yearChangeLabels(dates), (QStringList{"1998", "1999", "", "2000"}));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("graph");
        QTest::addColumn<int>("rows");     // -1: no file
        QTest::addColumn<bool>("inRange"); // whether the rows fall in the range
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no fuel file") << 0 << -1 << true << "No Fuel data was found for this vehicle.";
        // The number of rows is tested separately from the number of valid ones, and each has its
        // own text. One row is too few even though it lies in the range.
        QTest::newRow("one fuel entry")
            << 1 << 1 << true
            << "Less than two Fuel entries were found for this graph.  At least two are necessary.";
        // Two rows are enough for the first count, but the range starts in 2005, so neither is
        // valid. For fuel, the date range counts among the minimum criteria.
        QTest::newRow("no valid fuel entries") << 2 << 2 << false
                                               << "Less than two valid Fuel entries (entries which meet the "
                                                  "minimum criteria) were found for this "
                                                  "graph.  At least two are necessary.";
        QTest::newRow("no repairs file") << 8 << -1 << true << "No Repairs data was found for this vehicle.";
        QTest::newRow("one repair")
            << 8 << 1 << true
            << "Less than two data entries were found for Repairs.  At least two are necessary for "
               "this graph.";
        // Categories other than fuel have their own text when the rows exist but the range
        // excludes them.
        QTest::newRow("no repairs in range") << 8 << 3 << false
                                             << "Less than two Repairs entries were found within the "
                                                "selected date criteria for this graph.  At least "
                                                "two are necessary.";
        // Zero rows still creates a table, unlike -1, so this is a file that is present but empty.
        QTest::newRow("no expenses") << 3 << 0 << true
                                     << "There are no expenses which fall within the selected date range.";
    }
    void refusals()
    {
        QFETCH(int, graph);
        QFETCH(int, rows);
        QFETCH(bool, inRange);
        QFETCH(QString, refusal);
        // Graphs from 6 upwards each draw a single category, numbered five lower: graph 8 reads
        // table 3, Repairs. The lower graphs in these rows need only the fuel table.
        const int category = graph <= 3 ? 1 : graph - 5;
        test::MemoryTables tables;
        if (rows >= 0)
            tables.set(category, QList<QStringList>(rows, {"3/1/1999", "100", "200", "10", "2", "10"}));
        // The rows are dated 1999, so moving the start to 2005 is enough to put them outside the
        // range.
        const GraphOutcome outcome =
            compute(graph, vehicleSettings(), tables, inRange ? "1/1/1999" : "1/1/2005", "12/31/2009");
        QVERIFY(!outcome.graph);
        QCOMPARE(outcome.refusal, refusal);
    }

    void failedLoadEndsTheGraph()
    {
        test::MemoryTables tables;
        tables.set(1, {kKnownFill, kKnownFill});
        // The tables hold enough rows to draw from, so the failed load is the only reason for the
        // missing graph.
        tables.failLoads = true;
        for (const int graph : {0, 3, 4, 5, 6}) {
            const GraphOutcome outcome = compute(graph, vehicleSettings(), tables, "1/1/1999", "1/1/2000");
            QVERIFY(!outcome.graph);
            // An empty refusal is what tells a failed load from a graph refused for lack of data.
            QVERIFY(outcome.refusal.isEmpty());
        }
    }

    void distancePerYear()
    {
        test::MemoryTables tables;
        // 1999 adds up to 300 + 350 = 650. For 2000 only 2000 - 1650 = 350 counts: the row with no
        // start reading and the row that ends below its start add nothing. The fuel efficiency
        // graph, by contrast, does accept an entry without a start reading.
        tables.set(1, {{"3/1/1999", "1000", "1300"},
                       {"6/1/1999", "1300", "1650"},
                       {"1/1/2000", "0", "350"},
                       {"2/1/2000", "1650", "1600"},
                       {"3/1/2000", "1650", "2000"}});
        const GraphOutcome outcome = compute(4, vehicleSettings(), tables, "1/1/1999", "12/31/2000");
        QVERIFY(outcome.graph);
        QCOMPARE(outcome.graph->kind, GraphData::Bar);
        QCOMPARE(outcome.graph->series[0].values, (QList<double>{650, 350}));
        QCOMPARE(outcome.graph->labels, (QStringList{"`99", "`00"}));
        QCOMPARE(outcome.graph->title(), QString("Van: Miles Per Year"));
        QCOMPARE(outcome.graph->options, (GraphOptions{false, true, false, true}));
    }

    void yearCounts_data()
    {
        QTest::addColumn<int>("graph");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QString>("title");
        // A range within one year still gives two bars, the second one empty.
        QTest::newRow("one year, distance") << 4 << "12/31/1999" << 2 << "Van: Miles Per Year";
        QTest::newRow("one year, costs") << 5 << "12/31/1999" << 2 << "Van: Total Annual Expenses";
        // 1999 to 2118 is 120 years. Distances stop at 100 bars with an unchanged title, while
        // costs stop at 50 and say so in the title.
        QTest::newRow("120 years, distance") << 4 << "12/31/2118" << 100 << "Van: Miles Per Year";
        QTest::newRow("120 years, costs")
            << 5 << "12/31/2118" << 50 << "Van: Total Annual Expenses (first 50 years only)";
    }
    void yearCounts()
    {
        QFETCH(int, graph);
        QFETCH(QString, end);
        QFETCH(int, bars);
        QFETCH(QString, title);
        test::MemoryTables tables;
        // One table serves both graphs: distances come from the second and third columns, costs
        // from the fourth. The years 2060 and 2100 are chosen to fall on different sides of the
        // two limits.
        tables.set(1, {{"3/1/1999", "1000", "1300", "40"},
                       {"3/1/2060", "1300", "1400", "50"},
                       {"3/1/2100", "1400", "1500", "60"}});
        const GraphOutcome outcome = compute(graph, vehicleSettings(), tables, "1/1/1999", qPrintable(end));
        QVERIFY(outcome.graph);
        QCOMPARE(outcome.graph->labels.size(), bars);
        QCOMPARE(outcome.graph->title(), title);
        const QList<double>& first = outcome.graph->series[0].values;
        QCOMPARE(first.size(), bars);
        QCOMPARE(first[0], graph == 4 ? 300.0 : 40.0);
        // The second bar is 2000, which has no entries in the table or lies beyond the one-year
        // range; either way it must be 0 and not missing.
        QCOMPARE(first[1], 0.0);
        if (bars == 100)
            QCOMPARE(first[61], 100.0); // 2060; 2100 is after the 100th year
        // The sum catches entries placed in a wrong bar. 100 bars reach 2098, giving 300 + 100 =
        // 400. 50 bars reach 2048, so only the cost of 40 from 1999 remains.
        double total = 0;
        for (const double value : first)
            total += value;
        QCOMPARE(total, graph == 4 ? (bars == 100 ? 400.0 : 300.0) : 40.0);
    }

    void costsPerYear()
    {
        test::MemoryTables tables;
        // The cost is in the fourth column for Fuel, the fifth for category 2 and the third for
        // category 8, so a change to one layout must not move the others.
        tables.set(1, {{"3/1/1999", "", "", "40"}, {"3/1/2000", "", "", "-5"}});
        tables.set(2, {{"3/1/2000", "", "", "", "12"}});
        tables.set(8, {{"3/1/1999", "x", "7"}, {"4/1/1999", "x", "8"}});
        const GraphOutcome outcome = compute(5, vehicleSettings(), tables, "1/1/1999", "12/31/2000");
        QVERIFY(outcome.graph);
        QCOMPARE(outcome.graph->kind, GraphData::StackedBar);
        // There is one series per category, at the index one below its number, even for categories
        // without a table. Those hold a zero for each year, as series 3 shows.
        QCOMPARE(outcome.graph->series.size(), 8);
        QCOMPARE(outcome.graph->series[0].name, QString("Fuel"));
        QCOMPARE(outcome.graph->series[0].values, (QList<double>{40, -5}));
        QCOMPARE(outcome.graph->series[1].values, (QList<double>{0, 12}));
        QCOMPARE(outcome.graph->series[3].values, (QList<double>{0, 0}));
        QCOMPARE(outcome.graph->series[7].name, QString("Misc."));
        // Entries of one category in the same year are added: 7 + 8 = 15.
        QCOMPARE(outcome.graph->series[7].values, (QList<double>{15, 0}));
    }

    void expensePie_data()
    {
        QTest::addColumn<QList<double>>("sums"); // by category 1 to 8, 0 for none
        QTest::addColumn<QStringList>("legends");
        QTest::newRow("two") << QList<double>{300, 0, 0, 100}
                             << QStringList{"Fuel, 75.0%", "Insurance, 25.0%"};
        // The total is 950, so Fuel is 500 / 950 = 52.6%. The legends stay in category order and
        // are not sorted by size.
        QTest::newRow("five") << QList<double>{500, 10, 300, 40, 100}
                              << QStringList{"Fuel, 52.6%", "Maint., 1.1%", "Repairs, 31.6%",
                                             "Insurance, 4.2%", "License, 10.5%"};
        // A category whose sum is negative gets no slice and does not reduce the total either: 300
        // / 400 is 75.0%, whereas a total of 350 would give 85.7%.
        QTest::newRow("a refund") << QList<double>{300, 0, -50, 100}
                                  << QStringList{"Fuel, 75.0%", "Insurance, 25.0%"};
        QTest::newRow("equal sums keep their order")
            << QList<double>{0, 0, 0, 20, 20, 20}
            << QStringList{"Insurance, 33.3%", "Purchase, 33.3%", "License, 33.3%"};
    }
    void expensePie()
    {
        QFETCH(QList<double>, sums);
        QFETCH(QStringList, legends);
        test::MemoryTables tables;
        for (int category = 1; category <= sums.size(); ++category) {
            const QString sum = QString::number(sums[category - 1]);
            // The sum has to stand in the column its category keeps costs in: the fourth for 1,
            // the fifth for 2 and 3, and the third for the rest.
            const QStringList row = category == 1   ? QStringList{"3/1/1999", "", "", sum}
                                    : category <= 3 ? QStringList{"3/1/1999", "", "", "", sum}
                                                    : QStringList{"3/1/1999", "", sum};
            // The second row lies outside the range and has 999 in each of the possible cost
            // columns, so counting it by mistake would upset the percentages in any category.
            tables.set(category, {row, {"3/1/2005", "", "999", "999", "999"}});
        }
        const GraphOutcome outcome = compute(3, vehicleSettings(), tables, "1/1/1999", "12/31/1999");
        QVERIFY2(outcome.graph, qPrintable(outcome.refusal));
        QCOMPARE(outcome.graph->kind, GraphData::Pie);
        QCOMPARE(outcome.graph->legends, legends);
        QCOMPARE(outcome.graph->series[0].values.size(), legends.size());
        QCOMPARE(outcome.graph->title(), QString("Van: Total Expenses"));
        QCOMPARE(outcome.graph->options, GraphOptions{});
    }

    void pieNeedsTwoCategories()
    {
        test::MemoryTables tables;
        // The two amounts net to 10, a positive sum, but they belong to a single category. The pie
        // counts categories, not entries.
        tables.set(1, {{"3/1/1999", "", "", "30"}, {"3/1/1999", "", "", "-20"}});
        const GraphOutcome outcome = compute(3, vehicleSettings(), tables, "1/1/1999", "12/31/1999");
        QVERIFY(!outcome.graph);
        QCOMPARE(outcome.refusal,
                 QString("The pie chart requires data from at least two categories (data from less "
                         "than two were found which fall within the selected date range)."));
    }

    void statistics()
    {
        // The squared distances from the mean of 5 add up to 32, and 32 / 8 = 4 gives a deviation
        // of 2. Dividing by 7, as for a sample, would give about 2.14 and fail.
        const StatisticLines lines = statisticLines({2, 4, 4, 4, 5, 5, 7, 9});
        QCOMPARE(lines.mean, 5.0);
        QCOMPARE(lines.mean - lines.deviation, 3.0);
        QCOMPARE(lines.mean + lines.deviation, 7.0);
        QCOMPARE(lines.minimum, 2.0);
        QCOMPARE(lines.maximum, 9.0);
        // The fit is a least-squares line over the positions 0 to 7. Its slope is 34 / 42, about
        // 0.8095, so the ends lie 3.5 * 0.8095 = 2.8333 below and above the mean of 5.
        QCOMPARE(std::round(lines.fitAtFirst * 10000) / 10000, 2.1667);
        QCOMPARE(std::round(lines.fitAtLast * 10000) / 10000, 7.8333);
    }

    void dateCheck_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("accepted") << "1/1/1999"
                                  << "1/2/1999"
                                  << "";
        QTest::newRow("no start") << ""
                                  << "1/2/1999"
                                  << "A starting date must be entered";
        QTest::newRow("no end") << "1/1/1999"
                                << ""
                                << "An ending date must be entered";
        // When both dates are missing, the ending date is the one reported. The same holds when
        // both are malformed, so the order of the checks is part of the behaviour.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "An ending date must be entered";
        QTest::newRow("bad start") << "13/13/1999"
                                   << "1/2/1999"
                                   << "The starting date is not in a valid format";
        QTest::newRow("bad end") << "1/1/1999"
                                 << "1/"
                                 << "The ending date is not in a valid format";
        QTest::newRow("both bad") << "x"
                                  << "0"
                                  << "The ending date is not in a valid format";
        // The end must be later than the start; equal dates are refused with the same text as
        // reversed ones.
        QTest::newRow("same day") << "1/1/1999"
                                  << "1/1/1999"
                                  << "The ending date must succeed the starting date";
        QTest::newRow("end first") << "1/2/1999"
                                   << "1/1/1999"
                                   << "The ending date must succeed the starting date";
    }
    void dateCheck()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refusal);
        const DateCheck check = checkGraphDates(start, end, day("6/1/2024"));
        QCOMPARE(check.refusal, refusal);
        // The parsed dates are compared only for an accepted pair; what they hold after a refusal
        // is not laid down here.
        if (refusal.isEmpty()) {
            QCOMPARE(check.start, day("1/1/1999"));
            QCOMPARE(check.end, day("1/2/1999"));
        }
    }
};
ODOVA_TEST(TestGraphComputation)
#include "tst_GraphComputation.moc"
