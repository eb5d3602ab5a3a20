// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "MainWindowFixture.h"

#include "core/MessageService.h"
#include "core/Regional.h"
#include "main_window/CategoryGrid.h"
#include "main_window/TableEditing.h"
#include "testsupport/TestRegistry.h"

#include <QLineEdit>
#include <QTest>

using namespace odova;

namespace {
// Checks how text gets into the main grid's table, from single keys to the checked and committed
// cell, and how cells and rows are deleted. Many cases type through a MainWindowFixture and then
// compare the stored cell, the messages and the unsaved flag; the validation table calls
// ValidateCell on a bare AppState instead. Answers to a question are queued before the key or
// command that raises it. Watch the argument order: type and select take the row first, stored,
// cell and setCell take the column first, and the model counts both from 0.
const QString kTitle = QStringLiteral("Odova Vehicle Management");
}

// Typing into the main grid: the key filter and shortcuts per category and
// column, the checks of a committed cell, and the delete commands.
class TestTableEditing : public QObject {
    Q_OBJECT
private slots:
    // Each case names the cell, the highest reading set beforehand, the keys as typed and the text
    // the table must hold after the commit. The two differ where a key is swallowed, replaced or
    // turned into a value.
    void typedKeys_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("highest"); // entry 36
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const QString today = QDate::currentDate().toString("M/d/yyyy");
        QTest::newRow("quote in notes becomes apostrophe") << 1 << 1 << 6 << ""
                                                           << "say \"hi\""
                                                           << "say 'hi'";
        QTest::newRow("x in date enters today") << 2 << 1 << 1 << ""
                                                << "x" << today;
        QTest::newRow("X in alert date enters today") << 9 << 1 << 1 << ""
                                                      << "X" << today;
        QTest::newRow("x in notes is typed") << 1 << 1 << 6 << ""
                                             << "x"
                                             << "x";
        // The filter drops "#" and "!", which leaves 3/5/24, and the commit then writes the year
        // out: 3/5/2024.
        QTest::newRow("date keys") << 1 << 1 << 1 << ""
                                   << "3#/5!/24"
                                   << "3/5/2024";
        // The highest reading is empty here, so the 12000 must come from elsewhere than entry 36,
        // unlike the maintenance and alert cases below.
        QTest::newRow("x in fuel start, row 1") << 1 << 1 << 2 << ""
                                                << "x"
                                                << "12000";
        // With nothing to offer, the "x" is still swallowed and does not end up as text. The cell
        // stays empty, yet typedKeys expects the unsaved flag to be set for this case too.
        QTest::newRow("x in maint. reading without fuel reading") << 2 << 1 << 2 << ""
                                                                  << "x"
                                                                  << "";
        QTest::newRow("x in maint. reading") << 2 << 1 << 2 << "12310"
                                             << "x"
                                             << "12310";
        // A highest reading of "0" counts as no reading, so "x" offers nothing instead of a zero.
        QTest::newRow("x in alert reading without fuel reading") << 9 << 1 << 2 << "0"
                                                                 << "x"
                                                                 << "";
        // The reading is offered with its decimals, not rounded to a whole number.
        QTest::newRow("x in alert reading") << 9 << 1 << 2 << "500.5"
                                            << "x"
                                            << "500.5";
        // Only the minus is lost; the decimal point passes the filter, so -1.199 becomes 1.199.
        QTest::newRow("minus swallowed in fuel price") << 1 << 1 << 5 << ""
                                                       << "-1.199"
                                                       << "1.199";
        QTest::newRow("minus swallowed in fuel start") << 1 << 1 << 2 << ""
                                                       << "-12000"
                                                       << "12000";
        // A cost may be negative, so the minus passes in this column while the letter after it is
        // still dropped.
        QTest::newRow("minus taken in expense cost") << 4 << 1 << 3 << ""
                                                     << "-5a"
                                                     << "-5";
        // Blank, comma and dollar sign are each swallowed, which leaves the digits 1, 2 and 5 as
        // 125. The comma is not read as a decimal separator.
        QTest::newRow("letters swallowed in maint. cost") << 3 << 1 << 5 << ""
                                                          << "1 2,5$"
                                                          << "125";
        // Row 1 has no cell above to copy, so the quote falls through to the ordinary replacement
        // and is typed as an apostrophe. dittoCopiesCellAbove covers the other rows.
        QTest::newRow("ditto in row 1 types apostrophe") << 1 << 1 << 6 << ""
                                                         << "\""
                                                         << "'";
        // Characters that the date and number columns swallow or treat as commands, such as "#",
        // the blank and "x", must arrive unchanged here.
        QTest::newRow("text columns unfiltered") << 2 << 1 << 4 << ""
                                                 << "Joe's #1 (x)"
                                                 << "Joe's #1 (x)";
    }
    // Runs a case from the first key to the commit, so the key filter and the check of the
    // finished cell act together. A case passes only if the edit has closed without a message.
    void typedKeys()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, highest);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        test::MainWindowFixture fixture(category);
        // Set before typing, because "x" looks the reading up at the moment the key arrives.
        fixture.state.settings.setEntry(entry::HighestReading, highest);
        fixture.type(row, column, typed);
        QCOMPARE(fixture.stored(column, row), stored);
        QVERIFY(!fixture.window->grid()->isEditing());
        QVERIFY(fixture.state.unsavedChanges);
        QVERIFY(fixture.responder.messages().isEmpty());
    }

    // The reading "x" offers stays in an open edit until the user commits it.
    void xInFuelStartLeavesTheEditOpen_data()
    {
        // No commit follows the "x" here, so the offered text can be seen in the editor before the
        // table gets it.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("offered");
        QTest::newRow("row 1: the vehicle's start") << 1 << "12000";
        // Row 5 takes the end reading of row 4, the row directly above, which the test fills in.
        QTest::newRow("row 5: the end above") << 5 << "12310";
    }
    void xInFuelStartLeavesTheEditOpen()
    {
        QFETCH(int, row);
        QFETCH(QString, offered);
        test::MainWindowFixture fixture(1);
        // Column 3 of row 4, the end reading that row 5 continues from. The case for row 1 is not
        // affected by it.
        fixture.state.table.setCell(3, 4, CellValue::fromText("12310"));
        // The last argument leaves out the commit, so the editor is still there to be inspected.
        fixture.type(row, 2, "x", false);
        CategoryGrid* grid = fixture.window->grid();
        QVERIFY(grid->isEditing());
        auto* editor = grid->findChild<QLineEdit*>();
        // The null check comes first, since findChild returns null when the grid has no editor,
        // and a failing QVERIFY returns before the text is read.
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->text(), offered);
        // The offer lives in the editor alone; the table must not change until Return.
        QCOMPARE(fixture.stored(2, row), QString());
        // The added digit must land behind the offer, so 12000 becomes 120005. If the offer were
        // selected, the key would replace it and 5 alone would be stored.
        QTest::keyClicks(editor, "5");
        QTest::keyClick(editor, Qt::Key_Return);
        // Waits with events running, because the editor need not be closed yet when keyClick
        // returns.
        QTRY_VERIFY(!grid->isEditing());
        QCOMPARE(fixture.stored(2, row), offered + "5");
    }

    // The stored text goes even when the cell shows something else.
    void asteriskEmptiesTextThatShowsEmpty()
    {
        test::MainWindowFixture fixture(1);
        // "n/a" is no date, so the date column shows it as empty while the table still holds it. A
        // delete that looked at the shown text would find nothing to do.
        fixture.state.table.setCell(1, 1, CellValue::fromText("n/a"));
        QCOMPARE(fixture.shown(1, 1), QString());
        // Queued first, because the question comes up while the "*" key is still being handled.
        fixture.responder.queue(MessageService::Yes);
        fixture.type(1, 1, "*", false);
        QCOMPARE(fixture.stored(1, 1), QString());
        QVERIFY(fixture.state.unsavedChanges);
    }

    // Before settings are first saved the currency symbol is empty; the
    // message uses the one the column titles show.
    void negativePriceOnFirstStartNamesDollar()
    {
        // The empty symbol is handed to the constructor so that it is in the settings from the
        // start and not changed under a finished window.
        test::MainWindowFixture fixture(1, {{entry::CurrencySymbol, ""}});
        QAbstractItemModel* model = fixture.window->grid()->model();
        // Index 0, 4 is row 1, column 5, the fuel price. Writing to the model skips the key filter
        // and goes straight to the check of the committed text.
        model->setData(model->index(0, 4), "-1.2", Qt::EditRole); // "-" cannot be typed there
        QCOMPARE(fixture.responder.texts(), QStringList{"Negative $/Gal. not allowed"});
    }

    // The quote typed in row 3 must bring down the text of row 2 in the same column, apostrophe
    // included, and not be stored as a character itself.
    void dittoCopiesCellAbove()
    {
        test::MainWindowFixture fixture(3);
        fixture.state.table.setCell(4, 2, CellValue::fromText("Joe's Garage"));
        fixture.type(3, 4, "\"");
        QCOMPARE(fixture.stored(4, 3), QString("Joe's Garage"));
        QVERIFY(fixture.state.unsavedChanges);
    }

    // Asks twice about the same cell: No must leave "tolls" in place, and Yes must empty it.
    void asteriskClearsCellWhenConfirmed()
    {
        test::MainWindowFixture fixture(4);
        fixture.state.table.setCell(2, 1, CellValue::fromText("tolls"));
        fixture.responder.queue(MessageService::No);
        fixture.type(1, 2, "*", false);
        QCOMPARE(fixture.stored(2, 1), QString("tolls"));
        fixture.responder.queue(MessageService::Yes);
        fixture.type(1, 2, "*", false);
        QCOMPARE(fixture.stored(2, 1), QString());
        // One question for each "*"; the refused one counts as well.
        QCOMPARE(fixture.responder.messages().size(), 2);
        QCOMPARE(fixture.responder.messages()[0].text, QString("Delete highlighted cell contents?"));
        QCOMPARE(fixture.responder.messages()[0].style, 52);
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Warning"));
        // Clearing a cell leaves the marker at 0, whereas deleting a row sets it to 1, as
        // deleteRowOfTenRows checks.
        QCOMPARE(fixture.window->markerStyle(), 0);
        QVERIFY(fixture.state.unsavedChanges);
    }

    // "text" is the entry as committed, "stored" what the check returns for the table, and an
    // empty "message" means that nothing may be shown. A message does not always mean that the
    // entry is refused: a negative fuel cost is both reported and kept.
    void validation_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << 1 << 1 << ""
                                     << "2/30/99"
                                     << ""
                                     << "Invalid date entry";
        // Dashes are accepted as separators, and 3-5-24 comes back with slashes and the full year.
        QTest::newRow("date kept as date") << 5 << 1 << ""
                                           << "3-5-24"
                                           << "3/5/2024"
                                           << "";
        QTest::newRow("cost not a number") << 6 << 3 << ""
                                           << "12a"
                                           << ""
                                           << "Invalid number format";
        QTest::newRow("fuel cost not a number") << 1 << 4 << ""
                                                << "12a"
                                                << ""
                                                << "Invalid number format";
        QTest::newRow("negative start miles")
            << 1 << 2 << ""
            << "-5"
            << ""
            << "Negative mileages or hours not allowed (nor possible, at least in "
               "any realistic way).";
        // With the unit system set to "1" the wording changes from mileages to Km, but the entry
        // is refused all the same.
        QTest::newRow("negative end km") << 1 << 3 << "1"
                                         << "-5"
                                         << ""
                                         << "Negative Km or hours not allowed (nor possible, at least in any "
                                            "realistic way).";
        // The message is a notice here: -3.50 stays in the cell with its text unchanged.
        QTest::newRow("rebate allowed")
            << 1 << 4 << ""
            << "-3.50"
            << "-3.50"
            << "Negative costs ARE allowed, but Odova will assume that this row is a cost "
               "adjustment (like a rebate) rather than an actual fill of fuel.";
        QTest::newRow("negative price") << 1 << 5 << ""
                                        << "-1.2"
                                        << ""
                                        << "Negative $/Gal. not allowed";
        // Both the currency symbol and the unit in the message follow the settings, so $/Gal.
        // becomes $/L. with the metric entry.
        QTest::newRow("negative metric price") << 1 << 5 << "1"
                                               << "-1.2"
                                               << ""
                                               << "Negative $/L. not allowed";
        QTest::newRow("negative maint. reading")
            << 2 << 2 << ""
            << "-1"
            << ""
            << "Negative mileages or hours not allowed (nor possible, at least "
               "in any realistic way).";
        // Outside the fuel category a negative cost needs no explanation, so -20 is kept without
        // the rebate notice.
        QTest::newRow("negative repair cost silent") << 3 << 5 << ""
                                                     << "-20"
                                                     << "-20"
                                                     << "";
        QTest::newRow("negative alert reading")
            << 9 << 2 << ""
            << "-1"
            << ""
            << "Negative mileages or hours not allowed (nor possible, at least "
               "in any realistic way).";
        // Blanks around a number do not make it invalid, and they are not trimmed: the text is
        // returned exactly as typed.
        QTest::newRow("number with blanks") << 9 << 2 << ""
                                            << " 15000 "
                                            << " 15000 "
                                            << "";
        // The same 12a that a cost column refuses is plain text in this column and passes
        // untouched.
        QTest::newRow("text column as it is") << 9 << 3 << ""
                                              << "12a"
                                              << "12a"
                                              << "";
    }
    // Calls the check directly, without a window, so entries that the key filter would never let
    // through, such as 12a in a cost column, reach it as well.
    void validation()
    {
        QFETCH(int, category);
        QFETCH(int, column);
        QFETCH(QString, metric);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // Nothing hands the responder to ValidateCell; it has to exist before the call to receive
        // the messages.
        test::ScriptedResponder responder;
        AppState state;
        state.currentCategory = category;
        state.settings.setEntry(entry::UnitSystem, metric);
        // Without the fixture the symbol has to be set by hand, since the price messages quote it.
        state.settings.setEntry(entry::CurrencySymbol, "$");
        // The date is passed in, so the results do not depend on the day the test runs.
        QCOMPARE(ValidateCell(state, 1, column, text, QDate(2027, 1, 3)).toText(), stored);
        if (message.isEmpty()) {
            QVERIFY(responder.messages().isEmpty());
            return;
        }
        QCOMPARE(responder.texts(), QStringList{message});
        QCOMPARE(responder.messages()[0].style, 0);
        QCOMPARE(responder.messages()[0].caption, kTitle);
    }

    // A message box takes the focus from the editor, which commits the same text again while the
    // first commit is still waiting. The second commit must stay silent, or each message would
    // raise the next.
    void repeatedCommitShowsMessageOnce()
    {
        test::MainWindowFixture fixture(1);
        QAbstractItemModel* model = fixture.window->grid()->model();
        const QModelIndex date = model->index(0, 0);
        // Keeps the fixture's responder so that it can be put back after the lambda below has
        // taken its place.
        const auto previous = MessageService::responder();
        int shown = 0;
        MessageService::setResponder([&](const QString&, int, const QString&) {
            ++shown;
            model->setData(date, "2/30/99", Qt::EditRole); // the editor lost the focus to the message
            return 1;
        });
        model->setData(date, "2/30/99", Qt::EditRole);
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave a
        // responder that refers to the locals of a finished function.
        MessageService::setResponder(previous);
        QCOMPARE(shown, 1);
        QCOMPARE(fixture.stored(1, 1), QString());
    }

    // Committing the text a cell already holds must do nothing: setData returns false, the rebate
    // notice does not come up again and the table does not count as changed.
    void unchangedEditIsNotCheckedAgain()
    {
        test::MainWindowFixture fixture(1);
        fixture.state.table.setCell(4, 1, CellValue::fromText("-3.50")); // a rebate: committing it warns
        QAbstractItemModel* model = fixture.window->grid()->model();
        QVERIFY(!model->setData(model->index(0, 3), "-3.50", Qt::EditRole));
        QVERIFY(fixture.responder.messages().isEmpty());
        QVERIFY(!fixture.state.unsavedChanges);
    }

    // The typed 3.5.24, with dots as separators, must become a real date value and not remain text
    // that merely looks like one.
    void committedDateIsHeldAsDate()
    {
        test::MainWindowFixture fixture(1);
        fixture.type(1, 1, "3.5.24");
        QCOMPARE(fixture.state.table.cell(1, 1).kind(), CellValue::Date);
        QCOMPARE(fixture.shown(1, 1), QString("3/5/2024"));
    }

    // Deletes row 3 of ten, first refused and then confirmed, and checks that the rows below move
    // up by one.
    void deleteRowOfTenRows()
    {
        test::MainWindowFixture fixture(4);
        // Each row gets its own text, so a row that is skipped or copied twice shows up in the
        // comparison below.
        for (int row = 1; row <= 10; ++row)
            fixture.state.table.setCell(2, row, CellValue::fromText(QString("row %1").arg(row)));
        fixture.state.table.setRowCount(10);
        fixture.select(3, 2);
        fixture.responder.queue(MessageService::No);
        fixture.window->DeleteRow();
        QCOMPARE(fixture.stored(2, 3), QString("row 3"));
        // Filling the table directly does not set the flag, so it would be the refused delete that
        // set it.
        QVERIFY(!fixture.state.unsavedChanges);

        fixture.responder.queue(MessageService::Yes);
        fixture.window->DeleteRow();
        // Index 1, since index 0 is the question that was answered with No.
        QCOMPARE(fixture.responder.messages()[1].text, QString("Delete the highlighted row?"));
        QCOMPARE(fixture.responder.messages()[1].style, 52);
        QCOMPARE(fixture.responder.messages()[1].caption, QString("Warning"));
        QCOMPARE(fixture.state.table.rowCount(), 9);
        // Row 3 now holds "row 4", and so on down to row 9 with "row 10".
        for (int row = 3; row <= 9; ++row)
            QCOMPARE(fixture.stored(2, row), QString("row %1").arg(row + 1));
        // The old last row must be emptied after the move, or "row 10" would stand there twice.
        QVERIFY(fixture.state.table.isRowBlank(10));
        QVERIFY(fixture.state.unsavedChanges);
        QCOMPARE(fixture.window->markerStyle(), 1);
    }

    // Works at the end of the table, where row 2000 has no row below to move up. Row 1999 takes
    // over "last", and row 2000 must end up blank instead of keeping its copy.
    void deletingTheLastRowLeavesNoCopy()
    {
        AppState state;
        state.table.setCell(6, 1999, CellValue::fromText("second last"));
        state.table.setCell(6, 2000, CellValue::fromText("last"));
        deleteTableRow(state.table, 1999);
        QCOMPARE(state.table.cell(6, 1999).toText(), QString("last"));
        QVERIFY(state.table.isRowBlank(2000));
    }
};
// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
ODOVA_TEST(TestTableEditing)
#include "tst_TableEditing.moc"
