// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/Controls.h"
#include "testsupport/GridTyping.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace odova;
using test::child;
using test::click;
using test::setBox;

namespace {

// The settings of a returning user: vehicle CAR, Insurance shown at start.
void writeSettings()
{
    // A state of its own, dropped on return, so the program under test gets these values solely by
    // reading the saved settings.
    AppState state;
    Settings& settings = state.settings;
    // The vehicle takes a run of neighbouring entries. The first is the base name its files are
    // called by, as in CAR.V-4 and CAR.PFC, and the next is the name shown in window titles.
    settings.setEntry(entry::LastBaseName, "CAR");
    settings.setEntry(entry::LastBaseName + 1, "My Car");
    settings.setEntry(entry::LastBaseName + 2, "12000");
    settings.setEntry(entry::LastBaseName + 4, "Mile");
    settings.setEntry(entry::StartVehicle, "1");
    settings.setEntry(entry::StartCategory, "4");
    settings.setEntry(entry::HideAboutAtStart, "1");
    settings.setEntry(entry::CurrencySymbol, "$");
    SaveSettings(state);
}

// BButton3 is shared between categories, so the colour speaks for the calculator only while Fuel
// is shown. The test clicks TopButton1 before it asks.
QColor pfcButtonBack(MainProgram& program)
{
    return child(program.window(), "BButton3")->palette().color(QPalette::Button);
}

QString cost(MainProgram& program, int row)
{
    // The column comes first, so this is column 3 of the given row.
    return program.state().table.cell(3, row).toText();
}

} // namespace

// A user fills a year of premiums, saves, sorts them by cost, and collects
// partial fill-ups over two runs of the program.
class TestToolsJourney : public QObject {
    Q_OBJECT
private slots:
    void fillSortAndPartialFillups()
    {
        // The directory comes first because the settings and the table must be in it when the
        // program starts.
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        writeSettings();
        dir.write("CAR.V-4", "\"\",\"\",\"\"\r\n\"1/1/2023\",\"Policy\",\"200\",\"\",\"\",\"\"\r\n"
                             "\"6/1/2023\",\"Refund\",\"50\",\"\",\"\",\"\"\r\n"
                             "\"12/1/2023\",\"Rider\",\"100\",\"\",\"\",\"\"\r\n");
        const QStringList arguments{"odova60", "--data-dir", dir.path()};
        test::ModalRecorder modals;
        {
            // The block ends the first run by destroying the program, so the second run knows only
            // what was written to the files.
            MainProgram program;
            QVERIFY(program.StartMainProgram(arguments));
            MainWindow* window = program.window();
            QCOMPARE(window->windowTitle(), QString("Odova: Insurance For My Car"));
            modals.onOpen("TableFiller", [](QDialog& filler) {
                // Twelve entries one month apart run from 1/15/2024 to 12/15/2024 and take rows 4
                // to 15, after the three rows from the file.
                setBox(&filler, "DateBox", "1/15/2024");
                setBox(&filler, "MonthsBox", "1");
                setBox(&filler, "QtyBox", "12");
                setBox(&filler, "DescriptionBox", "Premium");
                setBox(&filler, "MileCostBox", "85");
                click(&filler, "TestButton");
                click(&filler, "EnterButton");
                click(&filler, "CloseButton");
            });
            click(window, "BButton3");
            // The grid shows where the new rows begin.
            QCOMPARE(window->grid()->currentIndex().row() + 1, 4);
            click(window, "BButton0"); // Save
            // Going to another category and back loads the Insurance table from its file again, so
            // the 15 rows counted next show that the save worked.
            click(window, "TopButton5");
            click(window, "TopButton4");
            QCOMPARE(program.state().table.rowCount(), 15);
            QCOMPARE(program.state().table.cell(1, 15).toText(), QString("12/15/2024"));

            modals.onOpen("Sorter", [](QDialog& sorter) {
                child<QRadioButton>(&sorter, "OOB3")->click();
                child<QRadioButton>(&sorter, "Sort2")->click();
                click(&sorter, "SortButton");
                click(&sorter, "CloseButton");
            });
            click(window, "BButton2");
            // Descending by cost: 200, then 100, then the twelve premiums of 85 in rows 3 to 14,
            // and 50 last.
            QCOMPARE((QStringList{cost(program, 1), cost(program, 2), cost(program, 3), cost(program, 15)}),
                     (QStringList{"200", "100", "85.00", "50"}));
            // The cursor goes to the first row that changed: 200 was already on top, while 50 in
            // row 2 gave way to 100.
            QCOMPARE(window->grid()->currentIndex().row() + 1, 2); // row 1 kept its place
            QVERIFY(program.state().unsavedChanges);

            responder.queue(MessageService::Yes); // the sorted table is given up
            click(window, "TopButton1");
            QCOMPARE(pfcButtonBack(program), buttonGrey());
            modals.onOpen("PartialFillups", [](QDialog& pfc) {
                auto* grid = child<QTableView>(&pfc, "Grid");
                // The dates are left out on purpose: a cost and a price are enough for the entry
                // to be kept and the button to be coloured.
                test::typeIntoGrid(grid, 1, 2, "10");
                test::typeIntoGrid(grid, 1, 3, "1.25");
                test::typeIntoGrid(grid, 2, 2, "6");
                test::typeIntoGrid(grid, 2, 3, "1.2");
                click(&pfc, "CloseButton");
            });
            click(window, "BButton3");
            QCOMPARE(pfcButtonBack(program), dueColour());
            // No warning comes up here, because the partial fill-ups have a file of their own and
            // the Fuel table itself was not changed.
            window->findChild<QAction*>("MExit")->trigger();
        }
        {
            MainProgram program;
            QVERIFY(program.StartMainProgram(arguments));
            MainWindow* window = program.window();
            click(window, "TopButton1");
            // The colour is there before the calculator has been opened in this run, so it comes
            // from the saved partial fill-ups.
            QCOMPARE(pfcButtonBack(program), dueColour());
            responder.queue(MessageService::Yes); // Clear Calculator?
            modals.onOpen("PartialFillups", [](QDialog& pfc) {
                auto* grid = child<QTableView>(&pfc, "Grid");
                QCOMPARE(grid->model()->index(1, 1).data().toString(), QString("6.00"));
                test::typeIntoGrid(grid, 8, 1, "3/15/2024");
                test::typeIntoGrid(grid, 8, 2, "20");
                test::typeIntoGrid(grid, 8, 3, "1.3");
                // The order matters: the totals must be entered into the Fuel table before the
                // calculator is cleared, and the checks below show that the entered row outlives
                // the clearing.
                click(&pfc, "EnterPFButton");
                click(&pfc, "ClearButton");
                click(&pfc, "CloseButton");
            });
            click(window, "BButton3");
            QCOMPARE(pfcButtonBack(program), buttonGrey());
            const CategoryTable& table = program.state().table;
            // Columns 1, 4 and 5 of row 1 hold the date, total cost and average price. With 8 + 5
            // + 15.38 gallons for 36, the price is 1.268.
            QCOMPARE((QStringList{table.cell(1, 1).toText(), table.cell(4, 1).toText(),
                                  table.cell(5, 1).toText()}),
                     (QStringList{"3/15/2024", "36", "1.268"}));
            QVERIFY(program.state().unsavedChanges);
            responder.queue(MessageService::Yes); // leave without saving
            window->close();
        }
        // The responder outlives both runs, so this is the full sequence of messages. The first
        // warning belongs to the sorted table and the last to closing; filling the freshly loaded
        // table raised none.
        QCOMPARE(
            responder.texts(),
            (QStringList{"Test O.K.", "Data filled into the table",
                         "Data has changed, but has not been saved.  Continue anyway?", "Clear Calculator?",
                         "Data has changed, but has not been saved.  Continue anyway?"}));
    }
};
ODOVA_TEST(TestToolsJourney)
#include "tst_ToolsJourney.moc"
