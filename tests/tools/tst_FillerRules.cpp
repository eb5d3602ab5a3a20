// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"
#include "tools/FillerRules.h"

#include <QTest>

using namespace odova;

namespace {

// Checks the filler through FillerTest, which accepts or refuses an input, and FillTable, which
// writes the rows, and checks unitWord on bare settings. A Fill supplies the application state, a
// fake main window that can be told to fail at a row, and a responder that answers questions from
// a queue and records the messages. The data-driven tests run one input per data row, then compare
// the result with the recorded messages or the table's text. Answers have to be queued before the
// call that asks for them. This fixed date is passed as today, so results don't depend on the day
// of the run.
const QDate kToday(2024, 6, 1);

// The main grid's side of a fill: rows written straight into the table,
// failing at one row when told.
class FillingGrid : public test::FakeMainWindow {
public:
    using FakeMainWindow::FakeMainWindow;
    void writeCell(int row, int column, const CellValue& value) override
    {
        // Throws before the base class is reached, so the failing row gets no cell while the rows
        // before it are already written. That is the half-done state failedFillRestoresTable
        // needs.
        if (row == failAtRow)
            throw OdovaError(OdovaError::OutOfMemory);
        FakeMainWindow::writeCell(row, column, value);
    }
    // Rows are numbered from 1, so 0 matches none and the grid doesn't fail unless a test sets
    // this.
    int failAtRow = 0;
};

// One test's surroundings. The order of the members matters: the grid is built on the state, so
// the state has to be constructed before it and destroyed after it.
struct Fill {
    explicit Fill(int category)
    {
        state.currentCategory = category;
        // Two of the checks depend on these entries: a starting mile of 500 is questioned because
        // it is below 1000, and the dollar sign shows up in the question about a large cost.
        state.settings.setEntry(entry::StartReading, "1000");
        state.settings.setEntry(entry::VehicleType, "Mile");
        state.settings.setEntry(entry::CurrencySymbol, "$");
    }
    void addRow(int row, const QString& date)
    {
        // Writes to the table directly instead of through the grid, and leaves the row count to
        // the test, which can so set up rows that were typed after the count was fixed.
        state.table.setCell(1, row, CellValue::fromText(date));
        state.table.setCell(2, row, CellValue::fromText("typed"));
    }
    // The text of a row's first cells. Three are enough by default because the expected rows in
    // rowsWritten_data have three cells.
    QStringList row(int row, int columns = 3) const
    {
        QStringList texts;
        for (int column = 1; column <= columns; ++column)
            texts << state.table.cell(column, row).toText();
        return texts;
    }

    test::ScriptedResponder responder;
    AppState state;
    FillingGrid grid{state};
};

// Argument order is start date, months between entries, number of entries. For example,
// ("1/5/2024", "1", "3") asks for 1/5, 2/5 and 3/5. The two mile fields come last and stay blank
// except in category 9 cases.
FillerInput input(const QString& date, const QString& months, const QString& quantity,
                  const QString& description = "Premium", const QString& mileCost = "",
                  const QString& incMile = "")
{
    return {date, months, quantity, description, mileCost, incMile};
}

using Rows = QList<QStringList>;

} // namespace

// Needed to hold a FillerInput in a test data column. The macro specializes a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(odova::FillerInput)

// The filler's checks and the rows it writes, without its window.
class TestFillerRules : public QObject {
    Q_OBJECT
private slots:
    void checks_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<FillerInput>("fill");
        QTest::addColumn<int>("answer"); // to every question
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("passes");
        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        // A number of entries alone is nothing to fill: with date, months and description blank,
        // this is reported before a missing date is.
        QTest::newRow("nothing") << 4 << input("", "", "3", "") << yes
                                 << QStringList{"Nothing to fill into table"} << false;
        QTest::newRow("no date") << 4 << input("", "1", "3") << yes
                                 << QStringList{"A starting date must be entered"} << false;
        // Category 9 has its own wording here because a date is optional there. It becomes
        // required once a month increment is given; the last case passes with neither.
        QTest::newRow("alerts, increment without date")
            << 9 << input("", "1", "3") << yes
            << QStringList{"A starting date must be entered (in order to fill in dates)"} << false;
        // Dates step by whole months, so a start on the 31st would have no match in February. The
        // 28th is accepted, as rowsWritten_data shows.
        QTest::newRow("day 31")
            << 4 << input("1/31/2024", "1", "3") << yes
            << QStringList{"The day of the month of the starting date must be 28 or less (to "
                           "avoid falling on a month, February, which might have only 28 days "
                           "in it)."}
            << false;
        QTest::newRow("no increment")
            << 9 << input("1/5/2024", "", "3") << yes
            << QStringList{"A date increment must be entered in order to fill dates "
                           "into table"}
            << false;
        // 85 months is 7.08 years, shown as about 7. This case and the next differ in the answer
        // alone, which decides whether the input passes.
        QTest::newRow("85 months, yes")
            << 4 << input("1/5/2024", "85", "1") << yes
            << QStringList{"Date increment is very large.  85 months is about 7 years.  Use it anyway?"}
            << true;
        QTest::newRow("85 months, no")
            << 4 << input("1/5/2024", "85", "1") << no
            << QStringList{"Date increment is very large.  85 months is about 7 years.  Use it anyway?"}
            << false;
        // The answer is No on purpose: if 84 months raised a question, the input would be refused.
        // Passing with no messages puts the limit between 84 and 85.
        QTest::newRow("84 months") << 4 << input("1/5/2024", "84", "1") << no << QStringList{} << true;
        // The 9 years count the steps between entries: 11 entries have 10 steps of 11 months, 110
        // months or 9.17 years. The product of 121 months would have given 10.
        QTest::newRow("span 11 x 11, no") << 4 << input("1/5/2024", "11", "11") << no
                                          << QStringList{"11 entries, incremented 11 months each, is a span "
                                                         "of about 9 years.  Use it anyway?"}
                                          << false;
        // Nine steps of 12 months make 108 months, which raises no question. As above, the answer
        // No would turn one into a refusal.
        QTest::newRow("span 10 x 12") << 4 << input("1/5/2024", "12", "10") << no << QStringList{} << true;
        QTest::newRow("large cost")
            << 4 << input("1/5/2024", "1", "1", "Car", "12000") << yes
            << QStringList{"Cost per entry is very large ($12,000.00).  Use it anyway?"} << true;
        QTest::newRow("bad cost") << 4 << input("1/5/2024", "1", "1", "Car", "1.2.3") << yes
                                  << QStringList{"Cost is not in a valid format"} << false;
        // A blank number and a zero are told apart, each with its own message.
        QTest::newRow("no quantity") << 4 << input("1/5/2024", "1", "") << yes
                                     << QStringList{"Number of entries must be specified"} << false;
        QTest::newRow("zero entries") << 4 << input("1/5/2024", "1", "0") << yes
                                      << QStringList{"\"Number of entries\" must be at least one"} << false;
        // The entries would fall on 1/5/9999, 7/5/9999 and 1/5/10000, so the third is the one past
        // the last date allowed.
        QTest::newRow("past 9999") << 4 << input("1/5/9999", "6", "3") << yes
                                   << QStringList{"The last date would fall after 12/31/9999"} << false;
        // Starting mile and mile increment go together: this case and the next give one without
        // the other, and both are refused outright, with no question.
        QTest::newRow("alerts, step without start")
            << 9 << input("", "", "3", "Oil", "", "3000") << yes
            << QStringList{"A starting mile must be entered in order to fill miles"} << false;
        QTest::newRow("alerts, start without step")
            << 9 << input("", "", "3", "Oil", "5000", "") << yes
            << QStringList{"A mile increment must be entered in order to fill miles"} << false;
        QTest::newRow("alerts, start below the vehicle's, no")
            << 9 << input("", "", "3", "Oil", "500", "3000") << no
            << QStringList{"Starting mile is less than the starting mile for the vehicle.  Use it anyway?"}
            << false;
        QTest::newRow("alerts, step below 1") << 9 << input("", "", "3", "Oil", "5000", "0.5") << yes
                                              << QStringList{"Mile increment must be at least 1"} << false;
        // Two questions in a row, both answered Yes. The total here is entries times increment, 6
        // x 200,000 = 1,200,000, unlike the date span, which counts the steps between entries.
        QTest::newRow("alerts, large step")
            << 9 << input("", "", "6", "Oil", "5000", "200000") << yes
            << QStringList{"Mile increment is VERY large (200000 miles).  Use it anyway?",
                           "6 entries, incremented 200,000.0 miles each, is a total of 1,200,000.0 miles.  "
                           "Use it anyway?"}
            << true;
        QTest::newRow("alerts, description and count")
            << 9 << input("", "", "3", "Oil") << yes << QStringList{} << true;
    }
    void checks()
    {
        QFETCH(int, category);
        QFETCH(FillerInput, fill);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(bool, passes);
        Fill f(category);
        // More answers than needed: no data row expects more than two questions, and the rows that
        // expect none leave the queue untouched.
        for (int i = 0; i < 3; ++i)
            f.responder.queue(answer);
        QCOMPARE(FillerTest(f.state, 2000, fill, false, kToday), passes);
        // Questions and refusals land in the same list, so this checks their order and wording and
        // also that nothing further was shown.
        QCOMPARE(f.responder.texts(), messages);
    }

    void testModeSaysSo()
    {
        Fill f(4);
        // The true asks for the confirming message. In checks() the same argument is false, and an
        // input that passes without a question leaves the message list empty.
        QVERIFY(FillerTest(f.state, 2000, input("1/5/2024", "1", "2"), true, kToday));
        QCOMPARE(f.responder.texts(), QStringList{"Test O.K."});
    }

    void rowsWritten_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<FillerInput>("fill");
        QTest::addColumn<Rows>("rows");
        // Three steps of 3 months from 11/15/1995 cross the year end after the first row. The cost
        // typed as 85 reaches the table with two decimals.
        QTest::newRow("every 3 months into the next year")
            << 4 << input("11/15/1995", "3", "4", "Premium", "85")
            << Rows{{"11/15/1995", "Premium", "85.00"},
                    {"2/15/1996", "Premium", "85.00"},
                    {"5/15/1996", "Premium", "85.00"},
                    {"8/15/1996", "Premium", "85.00"}};
        // The day stays 28 in February of a leap year instead of moving to the month's end, and a
        // blank cost leaves the cell blank rather than 0.00.
        QTest::newRow("the 28th, monthly")
            << 5 << input("1/28/2024", "1", "3", "Tag", "")
            << Rows{{"1/28/2024", "Tag", ""}, {"2/28/2024", "Tag", ""}, {"3/28/2024", "Tag", ""}};
        QTest::newRow("negative cost")
            << 8 << input("3/1/2024", "1", "1", "Rebate", "-25") << Rows{{"3/1/2024", "Rebate", "-25.00"}};
        // Category 9 has another column order: date, reading, description. The readings are 5000
        // plus 0, 1 and 2 times 3000, and the date column stays blank because no date was given.
        QTest::newRow("alerts with readings")
            << 9 << input("", "", "3", "Oil", "5000", "3000")
            << Rows{{"", "5000.0", "Oil"}, {"", "8000.0", "Oil"}, {"", "11000.0", "Oil"}};
        QTest::newRow("alerts, description only")
            << 9 << input("", "", "2", "Belt") << Rows{{"", "", "Belt"}, {"", "", "Belt"}};
    }
    void rowsWritten()
    {
        QFETCH(int, category);
        QFETCH(FillerInput, fill);
        QFETCH(Rows, rows);
        Fill f(category);
        QVERIFY(FillTable(f.state, fill, kToday));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(f.row(i + 1), rows[i]);
        // Checked in both directions: a cell written to column 1 has to be a date, and a cell in
        // another column must not be. The text comparison above can't tell a date from text that
        // looks like one.
        for (const test::FakeMainWindow::WrittenCell& cell : f.grid.writtenCells)
            QCOMPARE(cell.value.kind() == CellValue::Date, cell.column == 1); // dates handed over as dates
        // The run has to stop after the last entry: the next row is still blank and the row count
        // ends with the run.
        QVERIFY(f.state.table.isRowBlank(int(rows.size()) + 1));
        QCOMPARE(f.state.table.rowCount(), int(rows.size()));
        QVERIFY(f.state.unsavedChanges);
        QCOMPARE(f.responder.texts(), QStringList{"Data filled into the table"});
    }

    // Rows typed since the load count as in use: the run goes after them,
    // and a second run after the first.
    void appendsAfterRowsInUse()
    {
        Fill f(4);
        f.addRow(1, "1/1/2024");
        // Set between the two addRow calls, so row 1 plays the loaded row and row 3 one typed
        // since, with row 2 blank between them.
        f.state.table.setRowCount(1);
        f.addRow(3, "1/3/2024"); // typed, after a blank row
        QVERIFY(FillTable(f.state, input("2/1/2024", "1", "2"), kToday));
        QVERIFY(FillTable(f.state, input("5/1/2024", "1", "1"), kToday));
        QCOMPARE(f.row(3), (QStringList{"1/3/2024", "typed", ""}));
        // Row 2 isn't used although it is blank. The first run takes rows 4 and 5 after the last
        // row in use, and the second starts at 6.
        QCOMPARE(f.row(4).first(), QString("2/1/2024"));
        QCOMPARE(f.row(6).first(), QString("5/1/2024"));
        QCOMPARE(f.state.table.rowCount(), 6);
    }

    // Rows past those a save keeps would vanish at the next save.
    void roomEndsWhereSavingEnds_data()
    {
        QTest::addColumn<int>("rowsOffered");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("refusal");
        // With row 1990 in use, 2000 offered rows would leave 10, but saving keeps 1998, which
        // leaves 8. When 1995 are offered, the smaller number rules and 5 are left.
        QTest::newRow("2000 offered, 1998 kept")
            << 2000 << 9
            << "Number of rows available in table (8) is less than the number of entries requested (9).";
        QTest::newRow("8 free") << 2000 << 8 << "";
        QTest::newRow("fewer offered") << 1995 << 6
                                       << "Number of rows available in table (5) is less than the number of "
                                          "entries requested (6).";
    }
    void roomEndsWhereSavingEnds()
    {
        QFETCH(int, rowsOffered);
        QFETCH(int, entries);
        QFETCH(QString, refusal);
        Fill f(4);
        f.grid.rows = rowsOffered;
        // One row far down is enough: room is counted from the last row in use, not from the
        // number of rows that hold something.
        f.addRow(1990, "1/1/2024");
        const bool filled = FillTable(f.state, input("1/5/2024", "1", QString::number(entries)), kToday);
        QCOMPARE(filled, refusal.isEmpty());
        QCOMPARE(f.responder.texts().first(),
                 refusal.isEmpty() ? QString("Data filled into the table") : refusal);
        // Row 1991 is the first one a fill would write, so it shows that a refusal comes before
        // anything is written.
        QCOMPARE(f.state.table.isRowBlank(1991), !filled);
    }

    void failedFillRestoresTable()
    {
        Fill f(4);
        f.addRow(1, "1/1/2024");
        f.state.table.setRowCount(1);
        // Cleared by hand so that the check at the end means something: the failed fill must leave
        // the flag as it found it.
        f.state.unsavedChanges = false;
        const CategoryTable before = f.state.table;
        // The four entries are due in rows 2 to 5. Failing at 3 means row 2 has been written by
        // then, so there is something to take back.
        f.grid.failAtRow = 3;
        QVERIFY(!FillTable(f.state, input("2/1/2024", "1", "4"), kToday));
        // Covers the row that was there before and the four rows the fill was to write, compared
        // with the copy made before it.
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(f.row(row), [&] {
                QStringList texts;
                for (int column = 1; column <= 3; ++column)
                    texts << before.cell(column, row).toText();
                return texts;
            }());
        QCOMPARE(f.state.table.rowCount(), 1);
        QVERIFY(!f.state.unsavedChanges);
        QCOMPARE(f.responder.messages().size(), 1);
        QVERIFY(f.responder.texts().first().startsWith("Error filling data into table"));
    }

    void unitWords_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("word");
        QTest::newRow("miles") << "Mile"
                               << ""
                               << "Mile";
        // A unit system of "1" turns miles into kilometres. The last case shows that it leaves
        // hours alone.
        QTest::newRow("kilometres") << "Mile"
                                    << "1"
                                    << "Km";
        QTest::newRow("hours, metric") << "Hour"
                                       << "1"
                                       << "Hour";
    }
    void unitWords()
    {
        QFETCH(QString, type);
        QFETCH(QString, units);
        QFETCH(QString, word);
        Settings settings;
        settings.setEntry(entry::VehicleType, type);
        settings.setEntry(entry::UnitSystem, units);
        QCOMPARE(unitWord(settings), word);
    }
};
ODOVA_TEST(TestFillerRules)
#include "tst_FillerRules.moc"
