// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "core/MessageService.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindowFixture.h"
#include "testsupport/GridTyping.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"
#include "tools/PartialFillups.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace odova;

namespace {

// Searches the whole widget tree below the window for an object with this name and of type T. The
// result is null when either does not match, and the tests use it without a check, so the names
// must stay in step with the object names in the tool windows.
template <typename T = QWidget> T* child(QWidget* window, const QString& name)
{
    return window->findChild<T*>(name);
}

QPushButton* button(test::MainWindowFixture& fixture, const QString& name)
{
    return child<QPushButton>(fixture.window.get(), name);
}

QString label(QWidget* window, const QString& name)
{
    return child<QLabel>(window, name)->text();
}

// Sends the text as separate key presses, so that the input rules of the box act on it as they
// would for a user. The box is emptied first because typing adds to what is already there.
void setBox(QWidget* window, const QString& name, const QString& text)
{
    auto* box = child<QLineEdit>(window, name);
    box->clear();
    QTest::keyClicks(box, text);
}

// First record of a category file. The records after it are the table rows, so the first one
// written behind it is row 1.
const QByteArray kHeader = "\"\",\"\",\"\"\r\n";

} // namespace

// The three table tools on real widgets, opened from the main window's
// bottom buttons and writing through its grid.
class TestToolWindows : public QObject {
    Q_OBJECT
private slots:
    // The fills column says whether BButton3 is enabled: Maint. and Repairs have the button but
    // cannot use it. Fuel has a caption of its own because the button opens the partial fill-up
    // calculator there instead of the table filler.
    void bottomButtons_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("fills");
        QTest::addColumn<QString>("caption");
        QTest::newRow("fuel") << 1 << true << "&PFC...";
        QTest::newRow("maint.") << 2 << false << "F&ill...";
        QTest::newRow("repairs") << 3 << false << "F&ill...";
        QTest::newRow("insurance") << 4 << true << "F&ill...";
        QTest::newRow("alerts") << 9 << true << "F&ill...";
    }
    void bottomButtons()
    {
        QFETCH(int, category);
        QFETCH(bool, fills);
        QFETCH(QString, caption);
        test::MainWindowFixture fixture(category);
        QVERIFY(button(fixture, "BButton2")->isEnabled());
        QCOMPARE(button(fixture, "BButton3")->isEnabled(), fills);
        QCOMPARE(button(fixture, "BButton3")->text(), caption);
    }

    // MileCostBox serves two purposes: it takes a cost for Insurance and a starting mileage for
    // Alerts. The step box IncMileBox goes with the second use and must stay hidden in the first.
    void fillerLayout_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("costCaption");
        QTest::addColumn<bool>("stepShown");
        QTest::newRow("insurance") << 4 << "C&ost:" << false;
        QTest::newRow("alerts") << 9 << "St&arting Mile" << true;
    }
    void fillerLayout()
    {
        QFETCH(int, category);
        QFETCH(QString, costCaption);
        QFETCH(bool, stepShown);
        test::MainWindowFixture fixture(category);
        TableFiller filler(fixture.state, fixture.window.get());
        // The window has to be shown before the checks below, because isVisible() is false for any
        // child of a hidden window.
        filler.show();
        QCOMPARE(filler.windowTitle(), QString("Table Filler"));
        auto* cost = child<QLineEdit>(&filler, "MileCostBox");
        QStringList captions;
        // Finds the caption through the buddy link, which also makes its shortcut key lead to the
        // box. Comparing whole lists means that no linked label, or a second one, fails the test
        // as well as a wrong text.
        for (const QLabel* label : filler.findChildren<QLabel*>())
            if (label->buddy() == cost)
                captions << label->text();
        QCOMPARE(captions, QStringList{costCaption});
        QCOMPARE(child(&filler, "IncMileBox")->isVisible(), stepShown);
        // The ampersand marks the shortcut letter and is not drawn, so it is taken out before
        // measuring. text() returns a copy, which leaves the button's own caption unchanged.
        for (QPushButton* button : filler.findChildren<QPushButton*>())
            QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text().remove('&')));
        QTest::keyClick(&filler, Qt::Key_Escape);
        QVERIFY(!filler.isVisible());
    }

    // Typed or pasted, a box keeps only what its rule lets through.
    void fillerBoxRules_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // Characters that break the rule are dropped one by one and the rest is kept: "2.5" loses
        // its point and becomes 25, rather than being refused or rounded.
        QTest::newRow("whole entries") << 4 << "QtyBox"
                                       << "2.5"
                                       << "25";
        QTest::newRow("months") << 4 << "MonthsBox"
                                << "-1x2"
                                << "12";
        QTest::newRow("negative cost") << 4 << "MileCostBox"
                                       << "-2a5.0"
                                       << "-25.0";
        // The same box as in the row above, but a mileage has no sign: the minus that a cost may
        // keep is dropped here.
        QTest::newRow("alert reading") << 9 << "MileCostBox"
                                       << "-5000"
                                       << "5000";
        QTest::newRow("step") << 9 << "IncMileBox"
                              << "3,000.5"
                              << "3000.5";
        // A double quote is replaced by a comma instead of being dropped. The table files put
        // double quotes around their fields.
        QTest::newRow("description") << 4 << "DescriptionBox"
                                     << "say \"hi\""
                                     << "say ,hi,";
        QTest::newRow("date") << 4 << "DateBox"
                              << "1/5/2024!"
                              << "1/5/2024";
    }
    void fillerBoxRules()
    {
        QFETCH(int, category);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        test::MainWindowFixture fixture(category);
        TableFiller filler(fixture.state, fixture.window.get());
        auto* line = child<QLineEdit>(&filler, box);
        QTest::keyClicks(line, text);
        QCOMPARE(line->text(), kept);
        // Insertion hands over the whole text in one step, unlike the key presses above. A plain
        // validator would refuse the lot, so this checks that the box filters the text and keeps
        // the good characters.
        line->clear();
        line->insert(text); // as pasted
        QCOMPARE(line->text(), kept);
    }

    void fillerStartingDate()
    {
        test::MainWindowFixture fixture(4);
        TableFiller filler(fixture.state, fixture.window.get());
        filler.show();
        auto* date = child<QLineEdit>(&filler, "DateBox");
        // Keyboard focus moves between widgets only in the active window, and the date is checked
        // when the focus leaves the box.
        QApplication::setActiveWindow(&filler);
        setBox(&filler, "DateBox", "Jan 5 2024");
        // The helper sends its keys straight to the box, so the box is given the focus explicitly;
        // otherwise Tab would have no focus to move away from it.
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(date->text(), QString("1/5/2024"));
        setBox(&filler, "DateBox", "13/45/2024");
        // The first Tab moved the focus on, so it has to come back before the second one. There is
        // no month 13: the box is emptied and one message appears, while the readable date before
        // it was rewritten without any message.
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(date->text(), QString());
        QCOMPARE(fixture.responder.texts(), QStringList{"Starting Date is not in a valid format"});
    }

    // The rows go through the main grid's checks, after the rows typed since
    // the load; edits the warning was about stay unsaved.
    void fillerWritesThroughGrid()
    {
        test::MainWindowFixture fixture(4);
        // Row 1 is typed but not saved. It brings up the warning when the tool is opened, and it
        // makes the filler start at row 2.
        fixture.type(1, 1, "1/5/2024");
        fixture.type(1, 2, "Typed");
        test::ModalRecorder modals;
        // The handler and the queued answer must be in place before the button is clicked, because
        // the tool window opens, is driven and closes within that click.
        modals.onOpen("TableFiller", [](QDialog& filler) {
            setBox(&filler, "DateBox", "2/10/2024");
            setBox(&filler, "MonthsBox", "1");
            setBox(&filler, "QtyBox", "2");
            setBox(&filler, "DescriptionBox", "Premium");
            setBox(&filler, "MileCostBox", "85");
            child<QPushButton>(&filler, "TestButton")->click();
            child<QPushButton>(&filler, "EnterButton")->click();
            child<QPushButton>(&filler, "CloseButton")->click();
        });
        fixture.responder.queue(MessageService::Yes);
        button(fixture, "BButton3")->click();
        QCOMPARE(modals.opened(), QStringList{"TableFiller"});
        QCOMPARE(fixture.responder.texts(),
                 (QStringList{"Data has changed, but has not been saved.  Continue anyway?", "Test O.K.",
                              "Data filled into the table"}));
        // Mind the argument order: stored() and the table's cell() take the column first, while
        // type() and shown() take the row first. This reads column 2 of row 1.
        QCOMPARE(fixture.stored(2, 1), QString("Typed"));
        QCOMPARE(fixture.state.table.cell(1, 2).kind(), CellValue::Date);
        // Two entries one month apart, starting on 2/10/2024, fill rows 2 and 3, so the last one
        // is dated 3/10/2024 and the table ends at row 3.
        QCOMPARE(fixture.shown(3, 1), QString("3/10/2024"));
        QCOMPARE(fixture.shown(3, 3), QString("85.00"));
        QCOMPARE(fixture.state.table.rowCount(), 3);
        QVERIFY(fixture.state.unsavedChanges);
    }

    void sorterShowsCategoryColumns_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("secondOption");
        QTest::newRow("fuel") << 1 << "GasFrame"
                              << "Sort Fuel Table By:"
                              << "Start Mi";
        QTest::newRow("maint.") << 2 << "MaintFrame"
                                << "Sort Maint. Table By:"
                                << "Mile";
        QTest::newRow("misc.") << 8 << "ThreeColFrame"
                               << "Sort Misc. Table By:"
                               << "Description";
        QTest::newRow("alerts") << 9 << "AlertFrame"
                                << "Sort Alerts By:"
                                << "Mi Due";
    }
    void sorterShowsCategoryColumns()
    {
        QFETCH(int, category);
        QFETCH(QString, frame);
        QFETCH(QString, title);
        QFETCH(QString, secondOption);
        test::MainWindowFixture fixture(category);
        Sorter sorter(fixture.state, fixture.window.get());
        sorter.show();
        QCOMPARE(sorter.windowTitle(), QString("Table Sort"));
        QStringList shown;
        // SortFrame is left out because it is not one of the column frames. Exactly one of those
        // may be visible, the one that belongs to the category.
        for (const QGroupBox* box : sorter.findChildren<QGroupBox*>())
            if (box->isVisible() && box->objectName() != "SortFrame")
                shown << box->objectName();
        QCOMPARE(shown, QStringList{frame});
        auto* group = child<QGroupBox>(&sorter, frame);
        QCOMPARE(group->title(), title);
        // The buttons come in the order they were added to the frame, so index 0 is the first
        // column option and index 1 the second.
        const QList<QRadioButton*> options = group->findChildren<QRadioButton*>();
        QCOMPARE(options.at(1)->text(), secondOption);
        QVERIFY(options.at(0)->isChecked());
        QVERIFY(child<QRadioButton>(&sorter, "Sort1")->isChecked());
        QCOMPARE(sorter.sortColumn(), 1);
    }

    void sorterSortsTheFile()
    {
        test::MainWindowFixture fixture(4);
        fixture.dir.write("CAR.V-4", kHeader + "\"1/1/2024\",\"a\",\"10\",\"\",\"\",\"\"\r\n"
                                               "\"2/1/2024\",\"b\",\"30\",\"\",\"\",\"\"\r\n"
                                               "\"3/1/2024\",\"c\",\"20\",\"\",\"\",\"\"\r\n");
        // The fixture's window was already open when the file was written, so it has to load the
        // table again to get the three rows.
        fixture.window->SetWindow();
        fixture.type(4, 2, "unsaved");
        test::ModalRecorder modals;
        // First round: answering No to the warning keeps the sorter from opening at all, which is
        // why the list of opened windows is still empty.
        fixture.responder.queue(MessageService::No);
        button(fixture, "BButton2")->click();
        QVERIFY(modals.opened().isEmpty());
        modals.onOpen("Sorter", [](QDialog& sorter) { child<QPushButton>(&sorter, "CloseButton")->click(); });
        fixture.responder.queue(MessageService::Yes);
        button(fixture, "BButton2")->click();
        QVERIFY(fixture.state.unsavedChanges); // closed unsorted: the edit is still unsaved
        QCOMPARE(fixture.stored(2, 4), QString("unsaved"));
        modals.onOpen("Sorter", [](QDialog& sorter) {
            // Third round: OOB3 picks the third column and Sort2 the descending order. The costs
            // 10, 30 and 20 belong to a, b and c, so the rows come out as b, c, a.
            child<QRadioButton>(&sorter, "OOB3")->click();
            child<QRadioButton>(&sorter, "Sort2")->click();
            child<QPushButton>(&sorter, "SortButton")->click();
            child<QPushButton>(&sorter, "CloseButton")->click();
        });
        fixture.responder.queue(MessageService::Yes);
        button(fixture, "BButton2")->click();
        QCOMPARE(modals.opened(), (QStringList{"Sorter", "Sorter"}));
        // The row typed as "unsaved" is gone and row 4 is empty, because the sorter works on the
        // saved rows and not on the edits the user agreed to give up.
        QCOMPARE(
            (QStringList{fixture.shown(1, 2), fixture.shown(2, 2), fixture.shown(3, 2), fixture.shown(4, 2)}),
            (QStringList{"b", "c", "a", ""}));
        QVERIFY(fixture.state.unsavedChanges);
    }

    // Two partials and the completing fill-up, typed; entered into the
    // highlighted row; kept in the file; cleared.
    void partialFillups()
    {
        test::MainWindowFixture fixture(1, {{entry::CurrencySymbol, "$"}});
        // Highlights row 2 of the Fuel table, the row that EnterPFButton fills later.
        fixture.select(2, 1);
        test::ModalRecorder modals;
        modals.onOpen("PartialFillups", [&fixture](QDialog& window) {
            auto* grid = child<QTableView>(&window, "Grid");
            QCOMPARE(fixture.window->markerStyle(), 3);
            test::typeIntoGrid(grid, 1, 1, "3/1/2024");
            // The stray minus is dropped, so the cell shows 10.00 and the file gets 10.
            test::typeIntoGrid(grid, 1, 2, "1-0");
            test::typeIntoGrid(grid, 1, 3, "1.25");
            test::typeIntoGrid(grid, 2, 1, "3/8/2024");
            test::typeIntoGrid(grid, 2, 2, "6");
            test::typeIntoGrid(grid, 2, 3, "1.2");
            test::typeIntoGrid(grid, 8, 1, "3/15/2024");
            test::typeIntoGrid(grid, 8, 2, "20");
            test::typeIntoGrid(grid, 8, 3, "1.3");
            // There is no month 13, so the entry is refused with a message and the cell stays
            // empty.
            test::typeIntoGrid(grid, 7, 1, "13/45");
            const QAbstractItemModel* sheet = grid->model();
            // The model counts rows and columns from 0 and typeIntoGrid from 1, so index (0, 1) is
            // the cell typed as row 1, column 2.
            QCOMPARE(sheet->index(0, 1).data().toString(), QString("10.00"));
            QCOMPARE(sheet->index(0, 2).data().toString(), QString("1.250"));
            // The fourth column is worked out as cost divided by price: 20 / 1.3 = 15.38.
            QCOMPARE(sheet->index(7, 3).data().toString(), QString("15.38"));
            QCOMPARE(sheet->index(6, 0).data().toString(), QString());
            // The costs add up to 10 + 6 + 20 = 36, the gallons to 8 + 5 + 15.38 = 28.38, and 36 /
            // 28.38 gives the average price of 1.268. The date is that of the completing fill-up
            // in row 8.
            QCOMPARE((QStringList{label(&window, "TDate"), label(&window, "TCost"), label(&window, "TCPG"),
                                  label(&window, "TGals")}),
                     (QStringList{"3/15/2024", "36.00", "1.268", "28.38"}));
            child<QPushButton>(&window, "EnterPFButton")->click();
            child<QPushButton>(&window, "CloseButton")->click();
        });
        button(fixture, "BButton3")->click();
        QCOMPARE(fixture.responder.texts(), QStringList{"Invalid date format"});
        QCOMPARE(fixture.state.table.cell(1, 2).kind(), CellValue::Date);
        QCOMPARE((QStringList{fixture.stored(1, 2), fixture.stored(4, 2), fixture.stored(5, 2)}),
                 (QStringList{"3/15/2024", "36", "1.268"}));
        // This is 28.39 and not the calculator's 28.38 because the price was rounded to three
        // decimals before it was entered.
        QCOMPARE(fixture.shown(2, 8), QString("28.39")); // the Fuel row derives its quantity from 36 / 1.268
        QVERIFY(fixture.state.unsavedChanges);
        QCOMPARE(fixture.window->markerStyle(), 0);
        // The file holds the date, cost and price without the display formatting. The gallons are
        // not stored, since they follow from the other two.
        QVERIFY(fixture.dir.read("CAR.PFC").startsWith("\"3/1/2024\",\" 10\",\" 1.25\"\r\n"));
        QCOMPARE(button(fixture, "BButton3")->palette().color(QPalette::Button), dueColour());

        fixture.responder.queue(MessageService::Yes);
        modals.onOpen("PartialFillups", [&fixture](QDialog& window) {
            const QAbstractItemModel* sheet = child<QTableView>(&window, "Grid")->model();
            QCOMPARE(sheet->index(0, 1).data().toString(), QString("10.00"));
            QCOMPARE(sheet->index(0, 2).data().toString(), QString("1.250"));
            QCOMPARE(sheet->headerData(2, Qt::Horizontal).toString(), QString("$/Gal."));
            child<QPushButton>(&window, "ClearButton")->click();
            // The button must lose its colour as soon as the calculator is cleared, while the
            // window is still open.
            QCOMPARE(button(fixture, "BButton3")->palette().color(QPalette::Button), buttonGrey());
            QCOMPARE(label(&window, "TCost"), QString());
            child<QPushButton>(&window, "CloseButton")->click();
        });
        button(fixture, "BButton3")->click();
        // Clearing does not remove the file: it leaves ten empty records.
        QCOMPARE(fixture.dir.read("CAR.PFC"), QByteArray("\"\",\"\",\"\"\r\n").repeated(10));
        QCOMPARE(button(fixture, "BButton3")->palette().color(QPalette::Button), buttonGrey());
    }

    void partialFillupsKeys()
    {
        test::MainWindowFixture fixture(1, {{entry::UnitSystem, "1"}});
        PartialFillups window(fixture.state, fixture.window.get());
        window.show();
        auto* grid = child<QTableView>(&window, "Grid");
        // A letter typed into the date column enters today's date.
        test::typeIntoGrid(grid, 3, 1, "x", false);
        // Here the row comes first, unlike in the category table's cell().
        QCOMPARE(window.sheet().cell(3, 1), QDate::currentDate().toString("M/d/yyyy"));
        QTest::keyClick(grid, Qt::Key_Return); // outside an edit: down a row
        // Typing was in row 3, which is index 2, so one row down is index 3.
        QCOMPARE(grid->currentIndex().row(), 3);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QString("Lit."));
        QCOMPARE(window.windowTitle(), QString("Partial Fillups Calculator:  My Car"));
    }
};
ODOVA_TEST(TestToolWindows)
#include "tst_ToolWindows.moc"
