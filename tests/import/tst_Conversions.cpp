// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"
#include "core/CategoryTable.h"
#include "core/ColumnConfig.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/Regional.h"
#include "import/ColumnWidthConversion.h"
#include "import/OldDataConversion.h"
#include "import/VehicleListConversion.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

// Gives the records as text, the form RecordReader is built from here.
QString lines(const QStringList& records)
{
    return QString::fromUtf8(test::records(records));
}

// The table an old file of these records loads into (after its header).
CategoryTable loaded(const QString& rows, int itemsPerRecord = 6)
{
    // The header of three empty items is put in front, so callers pass only rows and the first of
    // them becomes row 1.
    CategoryTable table;
    RecordReader reader("\"\",\"\",\"\"\r\n" + rows);
    int row = 0;
    readOldRows(reader, table, itemsPerRecord, row);
    return table;
}

// Quotes within the text are not doubled, so it suits only text without them.
QString quoted(const QString& text)
{
    return '"' + text + '"';
}

// A row's cells as the data file writes them: numbers bare, text quoted.
QString written(const CategoryTable& table, int row, int columns = 6)
{
    // The quotes show a cell's kind: a cost converted to a number reads 20, while the same digits
    // kept as text read "20". The expected strings of the tests depend on this difference.
    QStringList items;
    for (int column = 1; column <= columns; ++column) {
        const CellValue& cell = table.cell(column, row);
        items << (cell.kind() == CellValue::Number ? cell.toText() : quoted(cell.toText()));
    }
    return items.join(',');
}

// The note in front of the notes of a fill-up whose price was zero.
QString note(int version)
{
    // arg() replaces both places of %1, so the version appears twice. The quantity, the bars and
    // the old note are added by the caller.
    return QString("***NOTE***: $/Gal. imported from V%1 equalled zero, so cost could not be calculated. "
                   "Gallons in V%1 = ")
        .arg(version);
}

// Collects the nine screen widths of one category in column order, so that a whole category can be
// compared at once.
QList<int> screenWidths(const ColumnConfig& widths, int category)
{
    QList<int> values;
    for (int column = 1; column <= ColumnConfig::Columns; ++column)
        values << widths.value(category, column, ColumnConfig::ScreenWidth);
    return values;
}

} // namespace

// The row, list and width conversions of earlier versions' files.
class TestConversions : public QObject {
    Q_OBJECT
private slots:

    void fuelCosts_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        // 16 times 1.25 gives 20: the cost takes the place of the quantity in the fourth column
        // and becomes a number, while the price stays the text it was.
        QTest::newRow("cost from quantity and price") << 2 << R"("3/1/95","1000","1300","16","1.25","a")"
                                                      << R"("3/1/95","1000","1300",20,"1.25","a")";
        // With price zero there is no cost to work out. The fourth column is emptied, and the
        // quantity survives only in the note, with three decimals, ahead of the old note "b".
        QTest::newRow("price zero keeps the quantity in a note")
            << 2 << R"("3/8/95","1300","1500","10","0","b")"
            << R"("3/8/95","1300","1500","","0",)" + quoted(note(2) + "10.000 ||b");
        // The fourth column stays as it was and no note is added, but the bare 42 comes out as
        // quoted text.
        QTest::newRow("quantity zero turns numeric notes into text")
            << 2 << R"("3/15/95","1500","1800","0","1.3",42)"
            << R"("3/15/95","1500","1800","0","1.3","42")";
        // The empty price counts as zero here. Unlike the row above, even the numeric 42 keeps its
        // kind.
        QTest::newRow("both zero leave the row") << 3 << R"("","","","0","",42)"
                                                 << R"("","","","0","",42)";
        // 12 times 1.1 is slightly more than 13.2 in binary floating point; the cell must still be
        // written as 13.2.
        QTest::newRow("V3 product") << 3 << R"("1/2/96","1","2","12","1.1","")"
                                    << R"("1/2/96","1","2",13.2,"1.1","")";
        // An empty price is treated like "0". The old note is empty, so the text ends right after
        // the bars.
        QTest::newRow("V4 note names V4") << 4 << R"("","","","2.5","","")"
                                          << R"("","","","","",)" + quoted(note(4) + "2.500 ||");
    }
    void fuelCosts()
    {
        QFETCH(int, version);
        QFETCH(QString, row);
        QFETCH(QString, expected);
        CategoryTable table = loaded(row);
        convertFuelCosts(table, version);
        QCOMPARE(written(table, 1), expected);
    }

    // A cost beyond the number range would be written as no number at all:
    // the conversion fails with an overflow instead.
    void fuelCostsBeyondTheRangeOverflow_data()
    {
        QTest::addColumn<QString>("row");
        // Each factor fits a double, but their product of 1e400 does not, the largest double being
        // about 1.8e308.
        QTest::newRow("product") << R"("1/2/96","1","2",1e200,1e200,"")";
        // With price zero no product is at stake; the quantity itself is too large to be a number.
        QTest::newRow("quantity beyond the range") << R"("1/2/96","1","2","1e400","0","")";
    }
    void fuelCostsBeyondTheRangeOverflow()
    {
        QFETCH(QString, row);
        // A good row comes first, to show how far the conversion got before it failed.
        CategoryTable table = loaded(lines({R"("1/1/96","1","2","12","1.1","")", row}));
        // Stays 0 when nothing is thrown, so a conversion that wrongly succeeds fails the
        // comparison with Overflow.
        int number = 0;
        try {
            convertFuelCosts(table, 2);
        } catch (const OdovaError& error) {
            number = error.number();
        }
        QCOMPARE(number, int(OdovaError::Overflow));
        QCOMPARE(table.cell(4, 1).toNumber(), 12 * 1.1); // the rows before are converted
    }

    // Three cases in one table: a two-digit year gets its century, text that is no date becomes
    // empty, and a date with four digits stays the same.
    void version4FuelDatesInTheShortForm()
    {
        CategoryTable table = loaded(lines(
            {R"("1/5/97","","","","","")", R"("junk","1","","","","")", R"("12/31/1999","2","","","","")"}));
        // The current date is handed in as a fixed value, so the result does not depend on the day
        // the test runs.
        rewriteFuelDates(table, QDate(2026, 1, 1));
        QCOMPARE(table.cell(1, 1).toText(), QString("1/5/1997"));
        QCOMPARE(table.cell(1, 2).toText(), QString(""));
        QCOMPARE(table.cell(1, 3).toText(), QString("12/31/1999"));
    }

    // Read over the table of another category, six or eight items a record,
    // the rows keep nothing of it: not past the rows read, nor in columns
    // the records do not reach, nor in the scratch columns.
    void readOverAPreviousTableKeepsNothingOfIt_data()
    {
        QTest::addColumn<int>("itemsPerRecord");
        QTest::newRow("six items") << 6;
        QTest::newRow("eight items") << 8;
    }
    void readOverAPreviousTableKeepsNothingOfIt()
    {
        QFETCH(int, itemsPerRecord);
        CategoryTable table;
        // Fills every column of three rows, scratch columns included, so anything left uncleared
        // shows up as "old text".
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= CategoryTable::Columns; ++column)
                table.setCell(column, row, CellValue::fromText("old text"));
        // Repeats one item to the record length under test, so six or eight columns should read
        // "new".
        const QString record = QStringList(itemsPerRecord, quoted("new")).join(',');
        RecordReader reader("\"\",\"\",\"\"\r\n" + lines({record}));
        int row = 0;
        readOldRows(reader, table, itemsPerRecord, row);
        QCOMPARE(table.rowCount(), 1);
        // Rows 2 and 3 are read although the table now counts one row, because stale cells beyond
        // the count must be gone as well. In row 1 only the columns the record reaches may hold
        // text.
        for (int at = 1; at <= 3; ++at)
            for (int column = 1; column <= CategoryTable::Columns; ++column)
                QCOMPARE(table.cell(column, at).toText(), at == 1 && column <= itemsPerRecord ? "new" : "");
    }

    // A file that broke off keeps its last row, partly read: its date is
    // rewritten like the others, not left in the old form.
    void version4FuelDatesOfABrokenFile()
    {
        CategoryTable table;
        // The second record has two of its six items, so the reader runs out of data in the middle
        // of row 2.
        RecordReader reader("\"\",\"\",\"\"\r\n" +
                            lines({R"("1/5/97","","","","","")", R"("1997-02-06","2")"}));
        int row = 0;
        QVERIFY_THROWS_EXCEPTION(OdovaError, readOldRows(reader, table, 6, row));
        // Only the complete row is counted. The rewriting must therefore reach past the count to
        // turn 1997-02-06 in row 2 into 2/6/1997, as checked below.
        QCOMPARE(table.rowCount(), 1);
        rewriteFuelDates(table, QDate(2026, 1, 1));
        QCOMPARE(table.cell(1, 1).toText(), QString("1/5/1997"));
        QCOMPARE(table.cell(1, 2).toText(), QString("2/6/1997"));
    }

    // Work done goes to Maintenance, the rest to Alerts; rows without their
    // first five cells are skipped, and three of them end the table.
    void version3MaintenanceSplits()
    {
        // Eight items a record: the due date and reading stand in columns 1 and 3, those of work
        // done in columns 2 and 4, and the description in column 5. The third row has text only in
        // column 8, which does not save it from being skipped, and the row after the three empty
        // ones must not turn up anywhere.
        const CategoryTable old =
            loaded(lines({R"("6/1/95","","30000","","Oil change","","","")",
                          R"("","5/20/95","","29500","Tires","Joe","25.00","rotated")",
                          R"("","","","","","","","x")", R"("7/1/95","","","0","Inspection","","","")",
                          R"("","","","12","Belt","","","")", R"("","","","","","","","")",
                          R"("","","","","","","","")", R"("","","","","","","","")",
                          R"("8/1/95","","","","After the end","","","")"}),
                   8);
        CategoryTable work;
        CategoryTable alerts;
        splitV3Maintenance(old, work, alerts, QDate(2026, 1, 1));
        QCOMPARE(work.rowCount(), 2);
        // Comes from the second old row: columns 2 and 4 move together to the front, and columns 5
        // to 8 follow them.
        QCOMPARE(written(work, 1), QString(R"("5/20/95","29500","Tires","Joe","25.00","rotated")"));
        // The fifth old row has no date at all; a reading of 12 in column 4 is enough to count it
        // as done.
        QCOMPARE(written(work, 2), QString(R"("","12","Belt","","","")"));
        QCOMPARE(alerts.rowCount(), 2);
        QCOMPARE(written(alerts, 1), QString(R"("6/1/95","30000","Oil change","","","")"));
        // The "0" in column 4 does not count as work done, so the inspection stays an alert, with
        // an empty reading.
        QCOMPARE(written(alerts, 2), QString(R"("7/1/95","","Inspection","","","")"));
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QList<QList<int>>>("expected"); // screen widths of categories 1 to 9
        // The Alerts widths the user had; versions 2 and 3 leave them.
        const QList<int> alerts(9, 7);
        // Gives the nine widths of one record: record(21) is 21 to 29, the tens naming the record
        // in the file and the units the column.
        const auto record = [](int first) {
            QList<int> widths;
            for (int column = 0; column < 9; ++column)
                widths << first + column;
            return widths;
        };
        // Categories 2 and 3 share the second record, so from category 4 on each takes the record
        // numbered one lower, up to the seventh for category 8. There the 0 and the 151 both
        // become 10.
        QTest::newRow("V2") << 2 << QList<QList<int>>{record(11), record(21),
                                                      record(21), record(31),
                                                      record(41), record(51),
                                                      record(61), {10, 10, 73, 74, 75, 76, 77, 78, 79},
                                                      alerts};
        // Here categories 2 and 3 share the third record and the second goes unused, so categories
        // 4 to 8 take the record of their own number.
        QTest::newRow("V3") << 3 << QList<QList<int>>{record(11),
                                                      record(31),
                                                      record(31),
                                                      record(41),
                                                      record(51),
                                                      record(61),
                                                      {10, 10, 73, 74, 75, 76, 77, 78, 79},
                                                      record(81),
                                                      alerts};
        // Like version 2 for the first eight categories, but the eighth record now supplies the
        // Alerts widths, so none of the held screen widths remain.
        QTest::newRow("V4") << 4 << QList<QList<int>>{record(11), record(21),
                                                      record(21), record(31),
                                                      record(41), record(51),
                                                      record(61), {10, 10, 73, 74, 75, 76, 77, 78, 79},
                                                      record(81)};
    }
    void columnWidths()
    {
        QFETCH(int, version);
        QFETCH(QList<QList<int>>, expected);
        // Records of 11..19, 21..29, ...; the seventh starts with 0 and 151.
        QString text;
        // Eight records are written for each version, also for version 2, whose expected widths
        // draw on only seven of them.
        for (int record = 1; record <= 8; ++record) {
            QStringList items;
            // Record 3, column 4 gives 34, so a wrong width tells which record and column it came
            // from. In record 7 the first two columns hold 0 and 151 in place of 71 and 72.
            for (int column = 1; column <= 9; ++column)
                items << QString::number(record == 7 && column <= 2 ? (column == 1 ? 0 : 151)
                                                                    : record * 10 + column);
            text += items.join(',') + "\r\n";
        }
        RecordReader reader(text);
        // The user's layout before the import: every screen width 7, every
        // printed width 123.
        ColumnConfig held;
        // Neither 7 nor 123 occurs in the file's records, so a width that was kept cannot be
        // mistaken for one that was read.
        for (int category = 1; category <= 9; ++category) {
            for (int column = 1; column <= 9; ++column) {
                held.set(category, column, ColumnConfig::ScreenWidth, 7);
                held.set(category, column, ColumnConfig::PrintWidth, 123);
            }
        }
        const ColumnConfig widths = importedColumnWidths(version, reader, held);
        for (int category = 1; category <= 9; ++category) {
            // Categories count from 1, the list of expected values from 0.
            QCOMPARE(screenWidths(widths, category), expected[category - 1]);
            // The file brings screen widths only; the printed widths must come through from held
            // for every version.
            for (int column = 1; column <= 9; ++column)
                QCOMPARE(widths.value(category, column, ColumnConfig::PrintWidth), 123);
        }
    }

    void widthFileEndingEarlyFails()
    {
        // One record of three widths, where nine are needed. Any standard exception will do here,
        // whichever class reports the end of the data.
        RecordReader reader("10,10,10\r\n");
        QVERIFY_THROWS_EXCEPTION(std::exception, importedColumnWidths(2, reader, ColumnConfig()));
    }

    void version2ListInThisOrder()
    {
        // The last record breaks off after two items. It must be dropped without an exception,
        // leaving the three complete ones.
        RecordReader reader(lines({R"("My Car","MYCAR","3/15/94",12000,"miles")",
                                   R"("Tractor","TRACT","4/1/95","350.5","HOURS")",
                                   R"("Van","VAN","5/1/96",0,"km")", R"("Cut","CUT")"}));
        const std::vector<ListRecord> records = readListRecords(reader, 200);
        QCOMPARE(records.size(), std::size_t(3));
        const VehicleList list = vehicleListFromV2(records);
        // Puts the cells of one list row side by side, so that a failure shows the whole row.
        const auto row = [&list](int number) {
            QStringList cells;
            for (int column = 1; column <= VehicleList::Columns; ++column)
                cells << list.cell(number, column);
            return cells;
        };
        // The file name moves from second place to last, and the unit from last to fourth. "miles"
        // becomes "Mile" and "HOURS" becomes "Hour", while "km" has no counterpart and leaves the
        // cell empty. The bare 12000 and the quoted "350.5" both arrive as plain text.
        QCOMPARE(row(1), (QStringList{"My Car", "3/15/94", "12000", "Mile", "MYCAR"}));
        QCOMPARE(row(2), (QStringList{"Tractor", "4/1/95", "350.5", "Hour", "TRACT"}));
        QCOMPARE(row(3), (QStringList{"Van", "5/1/96", "0", "", "VAN"}));
        // Nothing of the broken record may have reached the list.
        QCOMPARE(row(4), (QStringList{"", "", "", "", ""}));
    }
};

ODOVA_TEST(TestConversions)
#include "tst_Conversions.moc"
