// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryColumns.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// One letter a column, columns 1 to 9 left to right.
ColumnContent contentOf(QChar letter)
{
    // The tables write '-' for an unused column, which lands in the default; so does a mistyped
    // letter, which then fails the comparison with the real column.
    switch (letter.unicode()) {
    case 'd':
        return ColumnContent::Date;
    case 'r':
        return ColumnContent::Reading;
    case 'c':
        return ColumnContent::Cost;
    case 'p':
        return ColumnContent::Price;
    case 't':
        return ColumnContent::Text;
    case 's':
        return ColumnContent::Distance;
    case 'q':
        return ColumnContent::Quantity;
    case 'e':
        return ColumnContent::Efficiency;
    case 'f':
        return ColumnContent::DueAbout;
    default:
        return ColumnContent::Unused;
    }
}

int kindOf(QChar letter)
{
    // Capitals keep the kinds apart from the content letters. A '-' gives 0, the kind an unused
    // column reports.
    switch (letter.unicode()) {
    case 'D':
        return ColumnConfig::DateValue;
    case 'N':
        return ColumnConfig::NumberValue;
    case 'T':
        return ColumnConfig::TextValue;
    default:
        return 0;
    }
}

SignRule signOf(QChar letter)
{
    // A '-' here does not mean unused but that a negative number is accepted, which also holds for
    // date and text columns.
    switch (letter.unicode()) {
    case 'x':
        return SignRule::Refused;
    case 'a':
        return SignRule::Adjustment;
    default:
        return SignRule::Any;
    }
}

} // namespace

// The columns of every category: what each holds, its kind, what a negative
// number in it does, whether the statistics read it, and which are derived.
class TestCategoryColumns : public QObject {
    Q_OBJECT
private slots:
    void columnsOfEachCategory_data()
    {
        // Each string must have nine characters, because the test indexes it by column without
        // checking its length.
        QTest::addColumn<int>("category");
        // A letter for each of columns 1 to 9. Contents: d date, r reading,
        // c cost, p price, t text, s distance, q quantity, e efficiency,
        // f the forecast due day.
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("kinds");   // D date, N number, T text
        QTest::addColumn<QString>("signs");   // x refused, a adjustment
        QTest::addColumn<QString>("figures"); // f read by the statistics and graphs
        QTest::addColumn<int>("cost");
        // Takes plain literals so that the rows can line up as a table, and turns them into the
        // QString columns declared above.
        const auto row = [](const char* name, int category, const char* contents, const char* kinds,
                            const char* signs, const char* figures, int cost) {
            QTest::newRow(name) << category << QString(contents) << QString(kinds) << QString(signs)
                                << QString(figures) << cost;
        };
        // clang-format off
        row("Fuel",          1,  "drrcptsqe", "DNNNNTNNN", "-xxax----", "fffff----", 4);
        // Repairs has the same layout: cost stands in column 5 between text columns, and the
        // statistics read columns 1, 2 and 5.
        row("Maint.",        2,  "drttct---", "DNTTNT---", "-x-------", "ff--f----", 5);
        row("Repairs",       3,  "drttct---", "DNTTNT---", "-x-------", "ff--f----", 5);
        // Categories 4 to 8 share one layout of date, text and cost, with neither a reading nor a
        // derived column.
        row("Insurance",     4,  "dtc------", "DTN------", "---------", "f-f------", 3);
        row("License",       5,  "dtc------", "DTN------", "---------", "f-f------", 3);
        row("Purchase",      6,  "dtc------", "DTN------", "---------", "f-f------", 3);
        row("Cleaning",      7,  "dtc------", "DTN------", "---------", "f-f------", 3);
        row("Misc.",         8,  "dtc------", "DTN------", "---------", "f-f------", 3);
        // The one category without a cost column, given as 0, and without a column for the
        // statistics. It is also the only one with a forecast day, in column 4.
        row("Alerts",        9,  "drtf-----", "DNTT-----", "-x-------", "---------", 0);
        // A number outside 1 to 9 gets the layout of categories 4 to 8 instead of failing, both
        // below the range and above it.
        row("no category",   0,  "dtc------", "DTN------", "---------", "f-f------", 3);
        row("past the last", 10, "dtc------", "DTN------", "---------", "f-f------", 3);
        // clang-format on
    }
    void columnsOfEachCategory()
    {
        QFETCH(int, category);
        QFETCH(QString, contents);
        QFETCH(QString, kinds);
        QFETCH(QString, signs);
        QFETCH(QString, figures);
        QFETCH(int, cost);
        const CategoryColumns& columns = categoryColumns(category);
        // Counts from 0, so column 1 is at position 0, and covers the stored columns only.
        StoredColumnSet expectedFigures;
        for (int column = 1; column <= CategoryTable::Columns; ++column) {
            const ColumnDescription& described = columns.column(column);
            const qsizetype at = column - 1;
            const QByteArray columnName = "column " + QByteArray::number(column);
            // Points into columnName, which has to stay alive as long as the messages below use
            // it.
            const char* where = columnName.constData();
            QVERIFY2(described.content == contentOf(contents[at]), where);
            QVERIFY2(described.kind == kindOf(kinds[at]), where);
            QVERIFY2(described.sign == signOf(signs[at]), where);
            QVERIFY2(described.figure == (figures[at] == u'f'), where);
            // Distance, quantity, efficiency and the forecast day are worked out from other
            // columns; everything else is entered.
            QVERIFY2(described.isDerived() == QStringView(u"sqef").contains(contents[at]), where);
            // Narrower than derived: of the four derived contents only the forecast day counts as
            // shown only.
            QVERIFY2(described.isShownOnly() == (contents[at] == u'f'), where);
            // The table has more columns than are stored, and a later position would lie outside
            // the set.
            if (column <= CategoryTable::StoredColumns)
                expectedFigures[std::size_t(at)] = figures[at] == u'f';
        }
        // For Alerts, "drtf-----" has five dashes, so 9 - 5 = 4 columns are used. One of them is
        // the forecast day, which is not printed, leaving 3.
        QCOMPARE(columns.usedCount(), int(contents.size() - contents.count(u'-')));
        QCOMPARE(columns.printedCount(), columns.usedCount() - int(contents.count(u'f')));
        QCOMPARE(costColumn(category), cost);
        QCOMPARE(figureColumns(category), expectedFigures);
    }

    // The used columns are the first ones; what follows is unused, and a
    // column outside 1 to 9 is unused in every category.
    void unusedColumns()
    {
        for (int category = 1; category <= 9; ++category) {
            const CategoryColumns& columns = categoryColumns(category);
            // Starts just after the last used column. Fuel uses all nine, so for category 1 this
            // loop has nothing to check.
            for (int column = columns.usedCount() + 1; column <= CategoryTable::Columns; ++column) {
                const ColumnDescription& described = columns.column(column);
                QVERIFY(!described.isUsed());
                // A print width of -1 marks a column left out of printing, while on screen an
                // unused column still needs a real width.
                QCOMPARE(described.printWidth, -1);
                QVERIFY(described.screenWidth > 0);
            }
            // Just below the range, a negative number and just above it: each must give an unused
            // description and not read past the nine.
            for (const int outside : {0, -1, 10}) {
                QVERIFY(!columns.column(outside).isUsed());
                QCOMPARE(columns.column(outside).kind, 0);
            }
        }
    }

    // The named columns say what the descriptions hold there.
    void namedColumns_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("content");
        // Takes the content as its enum and stores it as an int, the type of the data column.
        const auto row = [](const char* name, int category, int column, ColumnContent content) {
            QTest::newRow(name) << category << column << int(content);
        };
        row("fuel date", 1, fuelColumn::Date, ColumnContent::Date);
        row("fuel start", 1, fuelColumn::StartReading, ColumnContent::Reading);
        row("fuel end", 1, fuelColumn::EndReading, ColumnContent::Reading);
        row("fuel cost", 1, fuelColumn::Cost, ColumnContent::Cost);
        row("fuel price", 1, fuelColumn::Price, ColumnContent::Price);
        row("fuel notes", 1, fuelColumn::Notes, ColumnContent::Text);
        row("fuel distance", 1, fuelColumn::Distance, ColumnContent::Distance);
        row("fuel quantity", 1, fuelColumn::Quantity, ColumnContent::Quantity);
        row("fuel efficiency", 1, fuelColumn::Efficiency, ColumnContent::Efficiency);
        // The work columns serve both category 2 and category 3, so the rows take turns between
        // the two.
        row("work date", 2, workColumn::Date, ColumnContent::Date);
        row("work reading", 3, workColumn::Reading, ColumnContent::Reading);
        row("work cost", 2, workColumn::Cost, ColumnContent::Cost);
        row("work notes", 3, workColumn::Notes, ColumnContent::Text);
        // The expense columns are checked at both ends of the range they serve, categories 4 and
        // 8.
        row("expense date", 4, expenseColumn::Date, ColumnContent::Date);
        row("expense cost", 8, expenseColumn::Cost, ColumnContent::Cost);
        row("alert due date", 9, alertColumn::DueDate, ColumnContent::Date);
        row("alert due reading", 9, alertColumn::DueReading, ColumnContent::Reading);
        row("alert description", 9, alertColumn::Description, ColumnContent::Text);
    }
    void namedColumns()
    {
        QFETCH(int, category);
        QFETCH(int, column);
        QFETCH(int, content);
        // Fails when a column is moved in the descriptions but its named constant is not changed
        // with it, or the other way round.
        QCOMPARE(int(categoryColumns(category).column(column).content), content);
    }
};
ODOVA_TEST(TestCategoryColumns)
#include "tst_CategoryColumns.moc"
