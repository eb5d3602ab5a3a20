// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ReferenceSort.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "tools/SortTable.h"

#include <QRandomGenerator>
#include <QTest>

using namespace odova;

namespace {

// Checks the sort of a category table: sortKindOf, the keys from buildSortKeys, the row order
// SortTable leaves, and the restore after a failure. Small tables with known orders cover the
// rules one at a time, and a run over random rows then compares SortTable with referenceSort for
// the sortable columns of four categories. Tables are filled with fillTable and read back with
// storedRow or orderOf. Rows that can't be compared go last in both directions, and ties keep
// their order. Today is fixed so that dates are read alike on each run.
const QDate kToday(2024, 6, 1);
using Rows = QList<QStringList>;
using Entries = QMap<int, QString>;

void fillTable(CategoryTable& table, const Rows& rows)
{
    // Cleared first because matchesExchangeOrder fills the same table again and again, and cells
    // of the last sort must not stay behind.
    table.clear();
    for (int row = 1; row <= rows.size(); ++row)
        for (int column = 1; column <= rows[row - 1].size(); ++column)
            table.setCell(column, row, CellValue::fromText(rows[row - 1][column - 1]));
    table.setRowCount(int(rows.size()));
}

// Covers the stored columns. Computed ones, such as the distance in column 7, aren't part of it.
QStringList storedRow(const CategoryTable& table, int row)
{
    QStringList texts;
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
        texts << table.cell(column, row).toText();
    return texts;
}

// Where each of the original rows went, as their numbers in the new order.
QList<int> orderOf(const CategoryTable& table, const Rows& original)
{
    QList<int> order;
    // Finds each row by its text, so the original rows must differ from each other and be equally
    // wide. For example, {cherry, apple, Banana} sorted ascending gives 2, 3, 1. A row that
    // matches none gives 0.
    for (int row = 1; row <= original.size(); ++row) {
        QStringList texts = storedRow(table, row);
        // Cuts the row to the width of the originals, which may give fewer cells than the table
        // stores.
        texts.resize(original.first().size());
        order << int(original.indexOf(texts)) + 1;
    }
    return order;
}

// A row of a category with the given cells and blanks elsewhere.
QStringList fuelRow(const QString& start, const QString& end, const QString& cost, const QString& price,
                    const QString& notes = "")
{
    // Start goes to column 2, end to 3, cost to 4, price to 5 and notes to 6. The date is the same
    // throughout, so it can't influence an order.
    return {"1/1/2024", start, end, cost, price, notes};
}

// Cells of every kind a table may hold: valid, blank, zero, negative, text
// that is no date or number, and ties.
QString randomCell(QRandomGenerator& random, int kind)
{
    static const QStringList dates{"",         "0",        "Jan 5 1995", "2/30/99",
                                   "1/1/1990", "3/1/2024", "12/31/2023", "6/15/2024"};
    // The two seven-digit values lie on either side of 3000000, the key given to cells that can't
    // be used, and 1e400 is too large for a double.
    static const QStringList numbers{"", "0", "-3", "12.5", "8", "100", "2999999", "3000001", "abc", "1e400"};
    static const QStringList texts{"", "apple", "Banana", "cherry", "Oil change", "OIL CHANGE", "oil", "Zed"};
    const QStringList& pool = kind == sort::Date ? dates : kind == sort::Number ? numbers : texts;
    // Half of the number cells come from 1 to 499, since the upper bound is excluded. The pool
    // alone would give few distinct values among 200 rows.
    if (kind == sort::Number && random.bounded(2) == 0)
        return QString::number(random.bounded(1, 500));
    return pool[random.bounded(int(pool.size()))];
}

} // namespace

// The sort keys and the order of rows, without the sorter's window.
class TestSortTable : public QObject {
    Q_OBJECT
private slots:

    void sorts_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("ascending");
        QTest::addColumn<QList<int>>("descending");
        // Blank, zero and negative costs can't be used, so rows 2, 3 and 4 close both orders
        // unreversed. Only 8 and 12.50 change places with the direction.
        const Rows costs{fuelRow("", "", "12.50", ""), fuelRow("", "", "", ""), fuelRow("", "", "0", ""),
                         fuelRow("", "", "-3", ""), fuelRow("", "", "8", "")};
        QTest::newRow("fuel cost, unusable rows last in order")
            << 1 << 4 << Entries{} << costs << QList<int>{5, 1, 2, 3, 4} << QList<int>{1, 5, 2, 3, 4};
        const Rows dates{{"", "a"}, {"3/1/2024", "b"}, {"Jan 5 1995", "c"}, {"1/1/1990", "d"}};
        QTest::newRow("dates, blank and month name last")
            << 4 << 1 << Entries{} << dates << QList<int>{4, 2, 1, 3} << QList<int>{2, 4, 1, 3};
        // Column 7 is computed as end minus start: 300 for row 1 and 100 for row 4. Row 2 has a
        // start but no end and comes before row 3, which has neither, in both directions.
        const Rows distances{fuelRow("100", "400", "", ""), fuelRow("500", "", "", ""),
                             fuelRow("", "", "", ""), fuelRow("1000", "1100", "", "")};
        QTest::newRow("fuel distance, start only before neither")
            << 1 << 7 << Entries{} << distances << QList<int>{4, 1, 2, 3} << QList<int>{1, 4, 2, 3};
        // Fuel is cost divided by price, 5 and 10. That makes 300/5 = 60 and 100/10 = 10 miles per
        // gallon, so row 2 is the smaller.
        const Rows efficiency{fuelRow("0", "300", "10", "2"), fuelRow("0", "100", "10", "1")};
        QTest::newRow("miles per gallon")
            << 1 << 9 << Entries{} << efficiency << QList<int>{2, 1} << QList<int>{1, 2};
        // The same rows turn round because fuel is now divided by the hours: 5/300 is less than
        // 10/100. Litres per 100 km below turns them round for the same reason.
        QTest::newRow("gallons per hour") << 1 << 9 << Entries{{entry::VehicleType, "Hour"}} << efficiency
                                          << QList<int>{1, 2} << QList<int>{2, 1};
        QTest::newRow("litres per 100 km")
            << 1 << 9 << Entries{{entry::UnitSystem, "1"}, {entry::MetricEfficiency, "1"}} << efficiency
            << QList<int>{1, 2} << QList<int>{2, 1};
        // Compared by character code, the capital B would put Banana before apple.
        const Rows fruit{{"", "cherry"}, {"", "apple"}, {"", "Banana"}};
        QTest::newRow("text ignores case")
            << 4 << 2 << Entries{} << fruit << QList<int>{2, 3, 1} << QList<int>{1, 3, 2};
        // Rows 1 and 2 tie once case is ignored, and row 1 stays ahead in both directions:
        // descending isn't the ascending order reversed. Their stored text still differs, which
        // lets orderOf tell them apart.
        const Rows oil{{"", "", "Oil change"}, {"", "", "OIL CHANGE"}, {"", "", "Brakes"}};
        QTest::newRow("same text keeps its order")
            << 9 << 3 << Entries{} << oil << QList<int>{3, 1, 2} << QList<int>{1, 2, 3};
    }
    void sorts()
    {
        QFETCH(int, category);
        QFETCH(int, column);
        QFETCH(Entries, entries);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, ascending);
        QFETCH(QList<int>, descending);
        for (const int direction : {sort::Ascending, sort::Descending}) {
            // A new state for each direction, so the second sort starts from the original rows and
            // not from the first one's result.
            AppState state;
            state.currentCategory = category;
            for (auto it = entries.begin(); it != entries.end(); ++it)
                state.settings.setEntry(it.key(), it.value());
            fillTable(state.table, rows);
            SortTable(state, sortKindOf(category, column), column, direction, kToday);
            QCOMPARE(orderOf(state.table, rows), direction == sort::Ascending ? ascending : descending);
            QVERIFY(state.unsavedChanges);
        }
    }

    void keys_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("key");
        // Date keys count days: this one and the last date's, 2968465, lie 2958463 days apart, and
        // both stay below 3000000.
        QTest::newRow("date ascending") << "1/1/1900" << int(sort::Date) << int(sort::Ascending) << "10002";
        // Descending order comes from negated keys, so the rows are still arranged by the smaller
        // key first.
        QTest::newRow("date descending")
            << "1/1/1900" << int(sort::Date) << int(sort::Descending) << "-10002";
        QTest::newRow("last date") << "12/31/9999" << int(sort::Date) << int(sort::Ascending) << "2968465";
        // The key for an unusable cell isn't negated for descending, which is what keeps such rows
        // last in both directions.
        QTest::newRow("no date") << "Jan 5 1995" << int(sort::Date) << int(sort::Descending) << "3000000";
        QTest::newRow("number descending") << "12.5" << int(sort::Number) << int(sort::Descending) << "-12.5";
        QTest::newRow("fifteen digits")
            << "0.1234567890123456" << int(sort::Number) << int(sort::Ascending) << "0.123456789012346";
        // Numbers above 3000000 aren't negated either, so this one sorts after the unusable cells
        // even when descending.
        QTest::newRow("large number stays")
            << "3000001" << int(sort::Number) << int(sort::Descending) << "3000001";
        QTest::newRow("infinite") << "1e400" << int(sort::Number) << int(sort::Ascending) << "3000000";
    }
    void keys()
    {
        QFETCH(QString, cell);
        QFETCH(int, kind);
        QFETCH(int, direction);
        QFETCH(QString, key);
        CategoryTable table;
        // The cell goes into columns 1 and 3 so that one table serves both kinds: dates are read
        // from the first, numbers from the third.
        fillTable(table, {{cell, "", cell}});
        const SortKeys keys =
            buildSortKeys(table, 4, Settings(), kind, kind == sort::Date ? 1 : 3, direction, kToday);
        // Keys are indexed by row number from 1, as referenceSort expects them too.
        QCOMPARE(keys.at(1), key.toDouble());
    }

    void kinds()
    {
        // The kinds are cast to int because QCOMPARE wants both sides to have the same type.
        QCOMPARE(sortKindOf(1, 6), int(sort::Text));
        QCOMPARE(sortKindOf(1, 9), int(sort::Number));
        QCOMPARE(sortKindOf(2, 4), int(sort::Text));
        QCOMPARE(sortKindOf(2, 5), int(sort::Number));
        QCOMPARE(sortKindOf(6, 3), int(sort::Number));
        QCOMPARE(sortKindOf(6, 4), int(sort::None));
        QCOMPARE(sortKindOf(9, 1), int(sort::Date));
        QCOMPARE(sortKindOf(9, 5), int(sort::None));
    }

    // A failure while the rows move leaves the table as its file holds it.
    void failureRestoresFile()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // The first record isn't a table row: the two that follow load as rows 1 and 2.
        dir.write("CAR.V-4", "\"\",\"\",\"\"\r\n\"3/1/2024\",\"b\",\"2\",\"\",\"\",\"\"\r\n"
                             "\"1/1/2024\",\"a\",\"1\",\"\",\"\",\"\"\r\n");
        AppState state;
        state.settings.setEntry(entry::BaseName, "CAR");
        LoadCategory(state, 4);
        // An edit below the loaded rows that isn't in the file. Restoring reads the file again, so
        // it is lost and the row count is back at 2.
        state.table.setCell(2, 3, CellValue::fromText("edited"));
        // Takes the place of the step that moves the rows. It overwrites a cell of row 1 before
        // throwing, so the table is already damaged when the sort has to recover.
        const auto failing = [](CategoryTable& table, const std::vector<int>& order) {
            table.setCell(2, 1, table.cell(2, order.front()));
            throw OdovaError(OdovaError::OutOfMemory);
        };
        SortTable(state, sort::Date, 1, sort::Ascending, kToday, failing);
        QCOMPARE(storedRow(state.table, 1), (QStringList{"3/1/2024", "b", "2", "", "", ""}));
        QCOMPARE(storedRow(state.table, 2), (QStringList{"1/1/2024", "a", "1", "", "", ""}));
        QCOMPARE(state.table.rowCount(), 2);
        // The table matches its file again, so there is nothing left to save.
        QVERIFY(!state.unsavedChanges);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts().first().startsWith("Error during sorting"));
        QVERIFY(responder.texts().first().endsWith("Will restore previous data."));
    }

    // The same order as the row-exchange walk, for every column and direction.
    void matchesExchangeOrder()
    {
        // A fixed seed gives the same rows on each run, so a failure can be repeated.
        QRandomGenerator random(1995);
        for (const int category : {1, 2, 5, 9}) {
            AppState state;
            state.currentCategory = category;
            Rows rows;
            for (int row = 0; row < 200; ++row) {
                QStringList cells;
                // The std::max raises a kind below 1 to 1, so a column that can't be sorted still
                // gets cells, and these have to move with their row.
                for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
                    cells << randomCell(random, std::max(1, sortKindOf(category, column)));
                rows << cells;
            }
            // Runs past the stored columns to include the computed ones, which have keys but no
            // cells of their own.
            for (int column = 1; column <= 9; ++column) {
                const int kind = sortKindOf(category, column);
                if (kind == sort::None)
                    continue;
                for (const int direction : {sort::Ascending, sort::Descending}) {
                    // Filled again for each direction, so both sorts start from the same unsorted
                    // rows.
                    fillTable(state.table, rows);
                    // Copied before SortTable runs, because both sorts need the same starting
                    // order for ties to come out alike.
                    CategoryTable expected = state.table;
                    // The reference uses the program's own keys, so this test is about the order
                    // made from them; the key values are checked in keys().
                    const SortKeys keys =
                        buildSortKeys(expected, category, state.settings, kind, column, direction, kToday);
                    // The walk goes back to row 1 after each exchange, and 200 rows can need up to
                    // 19,900 of them, so more rows would slow this test down quickly.
                    test::referenceSort(expected, keys, kind, column, direction);
                    SortTable(state, kind, column, direction, kToday);
                    // Compares whole rows, not just the sorted column, so tied rows in the wrong
                    // order show up too.
                    for (int row = 1; row <= 200; ++row)
                        for (int c = 1; c <= sort::MovedColumns; ++c)
                            QCOMPARE(state.table.cell(c, row), expected.cell(c, row));
                }
            }
        }
    }
};
ODOVA_TEST(TestSortTable)
#include "tst_SortTable.moc"
