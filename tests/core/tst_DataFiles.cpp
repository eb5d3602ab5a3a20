// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"

#include <QDir>
#include <QTest>
#include <functional>

using namespace odova;

namespace {

// Builds one record of six items whose readings tell its number: n = 1 gives "1/2/2024",100,190
// and n = 2000 gives 200000 in the second column. The remainder by 28 keeps the day between 1 and
// 28, so the date is valid for any n from zero up.
QByteArray fuelRecord(int n)
{
    return QByteArray("\"1/") + QByteArray::number(n % 28 + 1) + "/2024\"," + QByteArray::number(n * 100) +
           "," + QByteArray::number(n * 100 + 90) + ",\"20.50\",\"1.199\",\"\"\r\n";
}

QByteArray fuelRecords(int count)
{
    QByteArray records;
    for (int n = 1; n <= count; ++n)
        records += fuelRecord(n);
    return records;
}

// What reading a header gives: its three items, or the error it throws.
QString headerOutcome(const std::function<CategoryHeader()>& read)
{
    // An error becomes text like a header does, so two ways of reading can be compared by one
    // string whether they succeed or fail. Only the error's number counts, not its message.
    try {
        const CategoryHeader header = read();
        return header.highestReading + u'|' + header.lowestDueReading + u'|' + header.earliestDueDate;
    } catch (const OdovaError& error) {
        return QStringLiteral("error %1").arg(error.number());
    }
}

// Fills just the first and the sixth column, which is enough for the row not to count as blank.
// The text in column 6 identifies the row after a reload.
void setRow(AppState& state, int row, const QString& text)
{
    state.table.setCell(1, row, CellValue::fromText("1/2/2024"));
    state.table.setCell(6, row, CellValue::fromText(text));
}

// The base name and the category together name the file: CAR1 and category 1 make a save write
// CAR1.V-1.
AppState vehicleState()
{
    AppState state;
    state.settings.setEntry(entry::BaseName, "CAR1");
    state.currentCategory = 1;
    return state;
}

} // namespace

// Loading and saving one category of a vehicle in its data file.
class TestDataFiles : public QObject {
    Q_OBJECT
private slots:

    void savedFileLayout()
    {
        test::TempDataDir dir;
        AppState state = vehicleState();
        // The three entries become the header record, in the order highest reading, lowest due
        // reading, earliest due date, and are written as the texts they hold.
        state.settings.setEntry(entry::HighestReading, "12310");
        state.settings.setEntry(entry::LowestDueReading, "15000");
        state.settings.setEntry(entry::EarliestDueDate, "2900000");
        // The cells of this row cover the kinds a save tells apart. A date is written quoted as
        // month/day/year without leading zeros, a number without quotes, and a text in quotes even
        // when it looks like a number, as "12310" does. Column 5 is left unset and must still come
        // out as "", or the note would move into its place.
        state.table.setCell(1, 1, CellValue::fromDate(QDate(2024, 3, 5)));
        state.table.setCell(2, 1, CellValue::fromNumber(12000));
        state.table.setCell(3, 1, CellValue::fromText("12310"));
        state.table.setCell(4, 1, CellValue::fromNumber(-18.5));
        state.table.setCell(6, 1, CellValue::fromText("oil, filter"));
        // A text in the date column is no error: it is written as it stands, and the five empty
        // cells after it keep the record at six items.
        state.table.setCell(1, 2, CellValue::fromText("not a date"));
        state.unsavedChanges = true;
        SaveCategory(state);
        QVERIFY(!state.unsavedChanges);
        QCOMPARE(dir.read("CAR1.V-1"),
                 QByteArray("\"12310\",\"15000\",\"2900000\"\r\n"
                            "\"3/5/2024\",12000,\"12310\",-18.5,\"\",\"oil, filter\"\r\n"
                            "\"not a date\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    }

    void roundTripKeepsCellsAndKinds()
    {
        test::TempDataDir dir;
        AppState state = vehicleState();
        state.table.setCell(2, 1, CellValue::fromNumber(12000.5));
        state.table.setCell(6, 1, CellValue::fromText("oil, filter"));
        // The file has no way to escape a double quote, so a save has to replace it; written as it
        // is, it would end the item early and shift the rest of the record.
        state.table.setCell(3, 2, CellValue::fromText("Joe's \"best\" garage"));
        state.table.setCell(4, 2, CellValue::fromText("after the quote"));
        SaveCategory(state);
        AppState loaded = vehicleState();
        // Starts on another category, so the check after the load shows that LoadCategory itself
        // set it to 1.
        loaded.currentCategory = 0;
        LoadCategory(loaded, 1);
        QCOMPARE(loaded.currentCategory, 1);
        QCOMPARE(loaded.table.rowCount(), 2);
        // Compares the kind as well as the value: the missing quotes in the file are what bring
        // this cell back as a number and not as text.
        QCOMPARE(loaded.table.cell(2, 1), CellValue::fromNumber(12000.5));
        QCOMPARE(loaded.table.cell(6, 1), CellValue::fromText("oil, filter"));
        // A double quote cannot be stored; the items after it stay in place.
        QCOMPARE(loaded.table.cell(3, 2).toText(), QString("Joe's 'best' garage"));
        QCOMPARE(loaded.table.cell(4, 2).toText(), QString("after the quote"));
    }

    // An unquoted number too large for a double keeps its text, so saving
    // writes it back as it was read and the file stays the same from then on.
    void numberBeyondTheDoubleRangeKeepsItsText()
    {
        test::TempDataDir dir;
        // The largest double is about 1.8e308, so 1e999 and -2E+400 would turn into infinities if
        // converted. The 12 beside them shows that an ordinary number in the same record still
        // becomes a number.
        dir.write("CAR1.V-1", "\"\",\"\",\"\"\r\n\"3/5/2024\",1e999,-2E+400,12,\"\",\"\"\r\n");
        AppState state = vehicleState();
        LoadCategory(state, 1);
        QCOMPARE(state.table.cell(2, 1), CellValue::fromText("1e999"));
        QCOMPARE(state.table.cell(3, 1), CellValue::fromText("-2E+400"));
        QCOMPARE(state.table.cell(4, 1), CellValue::fromNumber(12));
        SaveCategory(state);
        const QByteArray saved = dir.read("CAR1.V-1");
        // The two items are text cells now, so this save puts quotes around them. Quoted items
        // load as text again, which is why the second round below gives the same bytes.
        QCOMPARE(saved, QByteArray("\"\",\"\",\"\"\r\n\"3/5/2024\",\"1e999\",\"-2E+400\",12,\"\",\"\"\r\n"));
        AppState again = vehicleState();
        LoadCategory(again, 1);
        SaveCategory(again);
        QCOMPARE(dir.read("CAR1.V-1"), saved);
    }

    // Rows are given by their numbers in the table, and the texts are those expected in rows 1, 2
    // and so on after a save and a load.
    void blankRowsOnSave_data()
    {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QStringList>("reloaded");
        QTest::newRow("gap of one closes up") << QList<int>{1, 2, 4} << QStringList{"r1", "r2", "r4"};
        QTest::newRow("gap of two closes up") << QList<int>{1, 4} << QStringList{"r1", "r4"};
        // Rows 2, 3 and 4 are blank, so the save stops there and r5 is not written. In the case
        // before, rows 2 and 3 are blank, one short of that limit, and r4 moves up to row 2.
        QTest::newRow("three blank rows end the table") << QList<int>{1, 5} << QStringList{"r1"};
    }
    void blankRowsOnSave()
    {
        QFETCH(QList<int>, filled);
        QFETCH(QStringList, reloaded);
        test::TempDataDir dir;
        AppState state = vehicleState();
        for (int row : filled)
            setRow(state, row, QString("r%1").arg(row));
        SaveCategory(state);
        LoadCategory(state, 1);
        QCOMPARE(state.table.rowCount(), reloaded.size());
        for (int i = 0; i < reloaded.size(); ++i)
            QCOMPARE(state.table.cell(6, i + 1).toText(), reloaded[i]);
        // The same state is loaded over, so the row after the last one may still hold what was
        // typed: in the first case r4 stood in row 4 and now belongs in row 3 only.
        QVERIFY(state.table.isRowBlank(reloaded.size() + 1));
    }

    void rowLimits()
    {
        test::TempDataDir dir;
        QByteArray bytes = "\"\",\"\",\"\"\r\n";
        // 500 records more than the table has rows; the load has to stop at its last row without
        // an error.
        for (int n = 1; n <= 2500; ++n)
            bytes += fuelRecord(n);
        dir.write("CAR1.V-1", bytes);
        AppState state = vehicleState();
        LoadCategory(state, 1);
        QCOMPARE(state.table.rowCount(), 2000);
        // Row 2000 holds record 2000, whose reading is 2000 * 100, so it is the end of the file
        // that was left out and not its start.
        QCOMPARE(state.table.cell(2, 2000).toNumber(), 200000.0);
        SaveCategory(state);
        LoadCategory(state, 1);
        // The load was just seen to take 2000 rows, so the limit met here is that of the save: of
        // a full table it writes two rows fewer.
        QCOMPARE(state.table.rowCount(), 1998);
    }

    // The header read from a file's first bytes is the one the whole file
    // gives, errors alike, wherever those bytes end.
    void headerFromTheFileStart_data()
    {
        // No row states the header it expects. The test compares two ways of reading the same
        // bytes, so a case only has to be a file on which they might differ.
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = "\"12310\",\"15000\",\"7/1/2026\"\r\n";
        const QByteArray many = fuelRecords(60); // far past the bytes read first
        // The byte E9 alone is an e with an acute accent in Windows-1252 and invalid in UTF-8,
        // where C3 A9 is that letter. Both records are put behind the long run of rows, where a
        // read of the first bytes does not see them.
        const QByteArray latin = "\"1/2/2024\",1,2,\"20.50\",\"1.199\",\"caf\xE9\"\r\n";
        const QByteArray utf8 = "\"1/2/2024\",1,2,\"20.50\",\"1.199\",\"caf\xC3\xA9\"\r\n";
        QTest::newRow("short file") << header + fuelRecords(2);
        QTest::newRow("long file") << header + many;
        QTest::newRow("unquoted, blanks around") << " 12310 , 15000,7/1/2026 \n" + many;
        QTest::newRow("empty header") << "\"\",\"\",\"\"\r\n" + many;
        QTest::newRow("blank lines first") << "\r\n  \r\n" + header + many;
        QTest::newRow("Windows-1252 rows after") << header + many + latin;
        QTest::newRow("UTF-8 rows after") << header + many + utf8;
        // The same question with the telling byte inside the first bytes: 80 cannot begin a
        // character in UTF-8, but is a valid one in Windows-1252.
        QTest::newRow("Windows-1252 in the header") << "\"\x80\",\"15000\",\"7/1/2026\"\r\n" + many;
        QTest::newRow("UTF-8 in the header") << "\"\xC3\xA9\",\"15000\",\"7/1/2026\"\r\n" + many;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + header + many;
        QTest::newRow("items over two lines") << "\"12310\",\r\n\"15000\",\"7/1/2026\"\r\n" + many;
        QTest::newRow("two items a line") << "\"12310\",\"15000\"\r\n" + many;
        QTest::newRow("more items than three") << "\"1\",\"2\",\"3\",\"4\"\r\n" + many;
        // The third item is longer than the 1024 bytes read first, so they end inside its quotes.
        // The short read must not take the part it has for the item.
        QTest::newRow("quote open past the start")
            << "\"1\",\"2\",\"" + QByteArray(1100, 'x') + "\"\r\n" + many;
        QTest::newRow("quote open over lines past the start")
            << "\"1\",\"2\",\"ab\r\n" + QByteArray(1100, 'x') + "\"\r\n" + many;
        QTest::newRow("quoted line ends in an item") << "\"1\",\"2\",\"7/1\r\n/2026\"\r\n" + many;
        QTest::newRow("item too long") << "\"1\",\"" + QByteArray(40, '9') + "\",\"3\"\r\n" + many;
        // The third item begins with blanks that run on past the first bytes, so its text lies
        // wholly beyond them.
        QTest::newRow("one line of 2000 bytes") << "1,2," + QByteArray(2000, ' ') + "3\r\n" + many;
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("two items only") << QByteArray("\"1\",\"2\"");
        // Files that end just before, at and just after the bytes read first.
        for (const int size : {1023, 1024, 1025}) {
            QByteArray file = header + fuelRecords(20);
            // Pads the file to exactly the size wanted; the 4 stands for the two quotes and the
            // line end. The header and 20 records take 842 bytes, so for 1023 the last line holds
            // 177 letters.
            file += "\"" + QByteArray(size - file.size() - 4, 'n') + "\"\r\n";
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size))) << file;
        }
    }
    void headerFromTheFileStart()
    {
        QFETCH(QByteArray, bytes);
        test::TempDataDir dir;
        dir.write("CAR1.V-1", bytes);
        const QString file = dir.filePath("CAR1.V-1");
        // The reader over the whole file is the reference; readCategoryFileHeader below has to
        // agree with it, down to the number of an error.
        const QString whole = headerOutcome([&] {
            RecordReader reader = RecordReader::fromFile(file);
            return readCategoryHeader(reader);
        });
        QCOMPARE(headerOutcome([&] { return readCategoryFileHeader(file); }), whole);
    }

    void emptyAndMissingFiles()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        AppState state = vehicleState();
        setRow(state, 1, "left over");
        state.table.setRowCount(1);
        // Differs from both categories loaded below, so it shows which of the two loads changes
        // it: the missing file leaves 2, the empty file sets 4.
        state.currentCategory = 2;
        test::FakeMainWindow main(state);

        LoadCategory(state, 3); // no file: empty table, category unchanged
        QCOMPARE(state.table.rowCount(), 0);
        QVERIFY(state.table.isRowBlank(1));
        QCOMPARE(state.currentCategory, 2);
        QCOMPARE(main.movesToFirstRow, 1);

        // This makes a file of no bytes, which is a different case from no file at all.
        dir.write("CAR1.V-4", QByteArray());
        setRow(state, 1, "left over");
        LoadCategory(state, 4); // zero length: empty table, category taken
        QCOMPARE(state.table.rowCount(), 0);
        QVERIFY(state.table.isRowBlank(1));
        QCOMPARE(state.currentCategory, 4);

        // Goes to CAR1.V-4 because the load above took the category over.
        SaveCategory(state); // an empty table still gets its header record
        QCOMPARE(dir.read("CAR1.V-4"), QByteArray("\"\",\"\",\"\"\r\n"));
        QVERIFY(responder.messages().isEmpty());
    }

    void missingItemInLastRecord()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // The last record has five items, so reading the sixth meets the end of the file. The
        // record before it is complete.
        dir.write("CAR1.V-2", "\"\",\"\",\"\"\r\n" + fuelRecord(1) + "\"1/1/2024\",5,\"x\",\"y\",\"\"\r\n");
        AppState state = vehicleState();
        // A count that fits neither the old nor the new table, so it is plain below whether the
        // failed load touched it.
        state.table.setRowCount(7);
        LoadCategory(state, 2);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts()[0].startsWith("Error loading data:  Input past end of file (Error #62-"));
        // The table and its file are named after the error.
        QVERIFY2(responder.texts()[0].endsWith("-2-2) Maint. (CAR1.V-2)"), qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
        // The count and the category change only when the load succeeds, while cells are written
        // as they are read. After an error the table therefore holds new cells under the old count
        // and category.
        QCOMPARE(state.table.rowCount(), 7);
        QCOMPARE(state.currentCategory, 1);
        QCOMPARE(state.table.cell(2, 1).toNumber(), 100.0); // rows read so far stay
    }

    // A load writes over the previous table: every cell it does not read is
    // empty after, the scratch columns and rows typed beyond the rows loaded
    // included.
    void loadLeavesNothingOfAPreviousTable_data()
    {
        const QByteArray header = "\"\",\"\",\"\"\r\n";
        // A null array means that no file is written, while QByteArray("") is empty but not null
        // and makes a file of no bytes.
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<int>("cellsRead");       // stored cells, row by row
        QTest::newRow("two rows") << header + fuelRecord(1) + fuelRecord(2) << 12;
        // One full record and five items of the next make 6 + 5 = 11 cells; what was read of the
        // broken record stays in the table.
        QTest::newRow("short last record") << header + fuelRecord(1) + "\"1/1/2024\",5,\"x\",\"y\",\"\"\r\n"
                                           << 11;
        QTest::newRow("empty file") << QByteArray("") << 0;
        QTest::newRow("no file") << QByteArray() << 0;
    }
    void loadLeavesNothingOfAPreviousTable()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, cellsRead);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        if (!contents.isNull())
            dir.write("CAR1.V-1", contents);
        AppState state = vehicleState();
        // Rows 3 and 4 lie just past the rows loaded and the last two at the end of the table.
        // Columns beyond the stored ones are filled too.
        for (int row : {1, 2, 3, 4, 1999, 2000})
            for (int column = 1; column <= CategoryTable::Columns; ++column)
                state.table.setCell(column, row, CellValue::fromText("old"));
        // Leaves rows 1999 and 2000 beyond the count, so a load that cleared only the counted rows
        // would be caught.
        state.table.setRowCount(4);
        LoadCategory(state, 1);
        for (int row = 1; row <= CategoryTable::Rows; ++row) {
            for (int column = 1; column <= CategoryTable::Columns; ++column) {
                const CellValue& cell = state.table.cell(column, row);
                // Numbers the stored cells row by row from 1. With 11 cells read, row 2 column 5
                // is 6 + 5 = 11 and counts as read, while column 6 is 12 and must be empty.
                const bool read = column <= CategoryTable::StoredColumns &&
                                  (row - 1) * CategoryTable::StoredColumns + column <= cellsRead;
                // A cell that was read need only have lost its old text, since the sixth item of
                // these records is empty in the file too.
                QVERIFY2(read ? cell.toText() != "old" : cell.isEmpty(),
                         qPrintable(QString("row %1, column %2").arg(row).arg(column)));
            }
        }
    }

    // A table of its own read over the table of another file keeps nothing
    // of it, whether the new file has rows, is empty, missing or broken.
    void fileReadOverAPreviousTableKeepsNothingOfIt_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << "\"\",\"\",\"\"\r\n" + fuelRecord(1) << 1;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("missing") << QByteArray() << 0;
        // Two items of the three a header needs, so the read fails before any row. The old table
        // must be gone by then.
        QTest::newRow("header cut short") << QByteArray("\"\",\"\"") << 0;
    }
    void fileReadOverAPreviousTableKeepsNothingOfIt()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, rows);
        test::TempDataDir dir;
        if (!contents.isNull())
            dir.write("OTHER.V-1", contents);
        CategoryTable table;
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= CategoryTable::Columns; ++column)
                table.setCell(column, row, CellValue::fromText("old"));
        table.setRowCount(3);
        // The error of the cut header is not what is tested; it is caught so that the table left
        // behind can be looked at.
        try {
            readCategoryFile("OTHER.V-1", table);
        } catch (const OdovaError&) {
        }
        QCOMPARE(table.rowCount(), rows);
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= CategoryTable::Columns; ++column)
                QVERIFY(table.cell(column, row).toText() != "old");
        QCOMPARE(table.isRowBlank(1), rows == 0);
    }

    // A load writes the new texts into the cells' own texts where it can:
    // longer, shorter and equal texts come out exact, and a copy of an old
    // text held elsewhere (as the grid holds them) keeps the old text.
    void loadOverHeldTextsKeepsCopies()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write("CAR1.V-1", "\"\",\"\",\"\"\r\n"
                              "\"1/2/2024\",100,\"a\",\"20.50\",\"\",\"a much longer note than before\"\r\n");
        AppState state = vehicleState();
        // Chosen against the texts in the file: the date gets shorter, the note longer, "20.75"
        // keeps its length and "x" gives way to an empty item.
        const QStringList old = {"12/31/2023", "old", "longer old text", "20.75", "x", "short"};
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
            state.table.setCell(column, 1, CellValue::fromText(old[column - 1]));
        // Replaces the text "old" by a date, so the load also has to change this cell's kind to a
        // number.
        state.table.setCell(2, 1, CellValue::fromDate(QDate(2023, 5, 1)));
        // A QString copy shares its characters with the cell until one of them is written to.
        // Writing into the cell in place must part the two first, or this copy would change along
        // with it.
        const QString heldCopy = state.table.cell(3, 1).text();
        QVERIFY(LoadCategory(state, 1));
        const QStringList expected = {"1/2/2024", "100", "a", "20.50", "", "a much longer note than before"};
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
            QCOMPARE(state.table.cell(column, 1).toText(), expected[column - 1]);
        QCOMPARE(state.table.cell(2, 1).kind(), CellValue::Number);
        QCOMPARE(heldCopy, QString("longer old text"));

        // A number or an empty item loaded over a held text leaves the copy
        // its text, and the cell none.
        state.table.setCell(2, 1, CellValue::fromText("held reading"));
        state.table.setCell(6, 1, CellValue::fromText("held note"));
        const QString heldReading = state.table.cell(2, 1).text();
        const QString heldNote = state.table.cell(6, 1).text();
        dir.write("CAR1.V-1", "\"\",\"\",\"\"\r\n\"1/2/2024\",100,\"a\",\"20.50\",\"\",\"\"\r\n");
        QVERIFY(LoadCategory(state, 1));
        QCOMPARE(state.table.cell(2, 1).kind(), CellValue::Number);
        QCOMPARE(state.table.cell(2, 1).toNumber(), 100.0);
        // The kind alone would not show an old text still kept behind the number, so the text is
        // asked for directly.
        QVERIFY(state.table.cell(2, 1).text().isEmpty());
        QVERIFY(state.table.cell(6, 1).isEmpty());
        QCOMPARE(heldReading, QString("held reading"));
        QCOMPARE(heldNote, QString("held note"));
    }

    // A load of some columns reads past the others, commas in quotes
    // included, and leaves them empty, also where a previous table had text.
    void loadOfSomeColumns()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // The items in columns 3 and 4 hold commas and are among those skipped. If the skipping
        // split at them, 45.50 would no longer be the fifth item.
        dir.write("CAR1.V-2",
                  "\"\",\"\",\"\"\r\n"
                  "\"3/1/2024\",\"12000\",\"Oil, filter\",\"Joe's, Main St.\",\"45.50\",\"ok\"\r\n"
                  "\"4/1/2024\",\"13000\",\"Tyres\",\"\",\"310\",\"\"\r\n");
        AppState state = vehicleState();
        for (int row : {1, 2})
            for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
                state.table.setCell(column, row, CellValue::fromText("old"));
        // Columns 1, 2 and 5 are asked for. They keep their own places in the table and are not
        // moved together, and the row count is that of the file.
        QVERIFY(LoadCategory(state, 2, storedColumns({1, 2, 5})));
        QCOMPARE(state.table.rowCount(), 2);
        const QStringList expected[] = {{"3/1/2024", "12000", "", "", "45.50", ""},
                                        {"4/1/2024", "13000", "", "", "310", ""}};
        for (int row = 1; row <= 2; ++row)
            for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
                QCOMPARE(state.table.cell(column, row).toText(), expected[row - 1][column - 1]);
    }

    void failedSaveKeepsPreviousFile()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        AppState state = vehicleState();
        setRow(state, 1, "first version");
        SaveCategory(state);
        const QByteArray before = dir.read("CAR1.V-1");

        setRow(state, 2, "second version");
        state.unsavedChanges = true;
        // Made after the first save, so the redraw counted below belongs to the failed one.
        test::FakeMainWindow main(state);
        {
            // The file itself could still be written in place; it is the folder that refuses. The
            // save fails because it needs to create or replace a name there. The inner scope ends
            // the restriction before the folder is read and cleaned up.
            test::ReadOnlyDirectory readOnly(dir.path());
            SaveCategory(state);
        }
        QCOMPARE(dir.read("CAR1.V-1"), before);
        // The flag has to stay set, or the second row would pass for saved when the file does not
        // have it.
        QVERIFY(state.unsavedChanges);
        QCOMPARE(main.redraws, 1);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts()[0].startsWith("Error saving data to disk:  "));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
    }

    void unsafeBaseNamesNeverBecomePaths_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("empty") << "";
        QTest::newRow("parent dir") << "../x";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("point") << "a.b";
        QTest::newRow("nine chars") << "ABCDEFGHI";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("blank") << "A B";
    }
    void unsafeBaseNamesNeverBecomePaths()
    {
        QFETCH(QString, base);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // A valid data file stands in the folder, so the last checks can show that nothing was
        // added beside it and nothing loaded from it.
        dir.write("x.V-1", "\"\",\"\",\"\"\r\n" + fuelRecord(1));
        AppState state = vehicleState();
        state.settings.setEntry(entry::BaseName, base);
        setRow(state, 1, "data");
        SaveCategory(state);
        LoadCategory(state, 1);
        // One message from the save and one from the load, in that order; neither call goes on
        // silently with another name.
        QCOMPARE(responder.messages().size(), 2);
        QVERIFY(responder.texts()[0].startsWith("Error saving data to disk:  The vehicle file name"));
        QVERIFY(responder.texts()[1].startsWith("Error loading data:  The vehicle file name"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"x.V-1"});
        // The bad name is refused before the table is cleared. A missing file, in contrast, does
        // empty the table.
        QCOMPARE(state.table.cell(6, 1).toText(), QString("data"));
    }
};
ODOVA_TEST(TestDataFiles)
#include "tst_DataFiles.moc"
