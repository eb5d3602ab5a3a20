// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFixtures.h"
#include "core/AlertColours.h"
#include "core/MessageService.h"
#include "core/ui/PanelLook.h"
#include "exchange/ImportOtherProgramsWindow.h"
#include "main_window/MainWindowFixture.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"
#include "tools/PfcRules.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace odova;
using exchange::ImportOtherProgramsWindow;

namespace {

// The files the "Add Files..." dialog would give, for the test's lifetime.
struct ChosenFiles {
    explicit ChosenFiles(const QStringList& paths)
    {
        // The lambda holds its own copy of the paths, so the list passed to the constructor may be
        // a temporary, as it is in the tests below.
        ImportOtherProgramsWindow::setFileChooser([paths](QWidget*, const QString&) { return paths; });
    }
    // An empty function takes the place of the fixed list, even when a failed QCOMPARE returns
    // early from the test, so one test's files do not reach the next.
    ~ChosenFiles() { ImportOtherProgramsWindow::setFileChooser({}); }
};

const QByteArray kHeader = "\"\",\"\",\"\"\r\n";
// CAR's Fuel table: one fill-up, ending at 12100.
const QByteArray kFuelFile = kHeader + "\"1/5/2024\",\"12000\",\"12100\",\"30.5\",\"3.05\",\"first\"\r\n";

// A fill-up log of another program: the row already in the table, a new
// one, and one whose date is no date.
const QByteArray kFuelCsv = "Date,Odometer,Gallons,Cost,Notes\r\n"
                            "2024-01-05,12100,10,30.50,first\r\n"
                            "2024-02-01,12400,12,42.00,\"oil, filter\"\r\n"
                            "2024-13-45,12700,11,38.00,\r\n";

// The same kind of log as a spreadsheet in Germany writes it.
const QByteArray kCommaCsv = "Date;Odometer;Liters;Cost\r\n"
                             "13.01.2024;12100;40,5;60,75\r\n";

// Finds a child at any depth by its object name. A missing one ends the whole test program through
// qFatal, so callers use the result without a null check, and renaming a widget in the window
// stops the run here.
template <typename T> T* child(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// Row and column count from 1, while the model counts from 0: cell(w, "FileGrid", 1, 3) reads
// model index (0, 2).
QString cell(QWidget* window, const QString& grid, int row, int column)
{
    const QAbstractItemModel* model = child<QTableView>(window, grid)->model();
    return model->data(model->index(row - 1, column - 1)).toString();
}

// The first five columns: file name, kind of file, date order, decimal mark and table. The units
// in columns 6 and 7 are read with cell() where a test needs them.
QStringList fileRow(QWidget* window, int row)
{
    QStringList cells;
    for (int column = 1; column <= 5; ++column)
        cells << cell(window, "FileGrid", row, column);
    return cells;
}

// Takes as many rows as the model has, so comparing the result with a list also checks that no row
// is missing or extra.
QList<QStringList> gridRows(QWidget* window, const QString& grid, int columns)
{
    QList<QStringList> rows;
    const QAbstractItemModel* model = child<QTableView>(window, grid)->model();
    for (int row = 1; row <= model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column <= columns; ++column)
            cells << cell(window, grid, row, column);
        rows << cells;
    }
    return rows;
}

// Chooses an item of a box as the user would, by its index.
void choose(QComboBox* box, int index)
{
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice by the user,
    // so it is emitted by hand. That also works when the index is the current one already and
    // setCurrentIndex() changes nothing.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The cells are the table's name, the rows to add, the duplicates skipped and the rows refused.
// The category is the table's number, counted from 1: Fuel is 1, Cleaning 7 and Misc. 8, the same
// numbers that end the CAR.V-n file names.
QStringList previewRow(QWidget* window, int category)
{
    QStringList cells;
    for (int column = 1; column <= 4; ++column)
        cells << cell(window, "PreviewGrid", category, column);
    return cells;
}

QPushButton* button(QWidget* window, const QString& name)
{
    return child<QPushButton>(window, name);
}

QAction* action(test::MainWindowFixture& fixture, const QString& name)
{
    return child<QAction>(fixture.window.get(), name);
}

} // namespace

// The import window on a real main window: files added, their layout shown
// as guessed and changed, the preview, the import and how it ends.
class TestImportOtherWindow : public QObject {
    Q_OBJECT
private slots:
    void menuNeedsAVehicle_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("vehicle open") << "CAR" << true;
        QTest::newRow("no vehicle") << "" << false;
    }
    void menuNeedsAVehicle()
    {
        QFETCH(QString, baseName);
        QFETCH(bool, enabled);
        test::MainWindowFixture fixture(1, {{entry::BaseName, baseName}});
        QAction* import = action(fixture, "MImportOther");
        QCOMPARE(import->text(), QString("&Import from Other Programs..."));
        QCOMPARE(import->isEnabled(), enabled);
        const QList<QAction*> items = child<QMenu>(fixture.window.get(), "MFile")->actions();
        // The position in the menu matters too: the import has to come directly below MExport.
        const qsizetype at = items.indexOf(import);
        QCOMPARE(items[at - 1]->objectName(), QString("MExport"));
    }

    // The window opens with nothing to import, and Return closes it.
    void closeIsTheDefault()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("fuel.csv", kFuelCsv);
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        // Shown first, or the isVisible() check further down would pass without Return having
        // closed anything.
        window.show();
        QCOMPARE(window.windowTitle(), QString("Import from Other Programs"));
        QVERIFY(!button(&window, "ImportButton")->isEnabled());
        window.addFilesPressed();
        QVERIFY(button(&window, "ImportButton")->isEnabled());
        QVERIFY(button(&window, "CloseButton")->isDefault());
        // The key goes to the Import button on purpose. A push button with autoDefault set would
        // click itself on Return; without it the key passes up to the dialog, which clicks its
        // default button, Close. The checks that follow fail if Import reacts instead.
        QTest::keyClick(button(&window, "ImportButton"), Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.imported());
        QVERIFY(!fixture.dir.exists("CAR.V-1"));
    }

    // The file dialog starts in the folder files were last added from, and
    // eight files show without scrolling.
    void folderUsedLastAndEightFiles()
    {
        test::MainWindowFixture fixture(1);
        QVERIFY(QDir(fixture.dir.path()).mkdir("logs"));
        QStringList paths;
        for (int file = 1; file <= 8; ++file) {
            const QString name = QString("logs/fuel%1.csv").arg(file);
            fixture.dir.write(name, kFuelCsv);
            paths << fixture.dir.filePath(name);
        }
        QStringList starts;
        // This chooser refers to the local lists, unlike the one in ChosenFiles, because it has to
        // record each start folder.
        ImportOtherProgramsWindow::setFileChooser([&](QWidget*, const QString& start) {
            starts << start;
            return paths;
        });
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.show();
        window.addFilesPressed();
        window.addFilesPressed();
        // Reset before the first comparison: a failed QCOMPARE returns at once and would leave a
        // chooser that refers to lists already gone.
        ImportOtherProgramsWindow::setFileChooser({});
        QCOMPARE(starts, (QStringList{QDir::homePath(), fixture.dir.filePath("logs")}));
        auto* files = child<QTableView>(&window, "FileGrid");
        // Both presses gave the same eight paths, so this also checks that a file added again gets
        // no second row.
        QCOMPARE(files->model()->rowCount(), 8);
        // Row 7 is the eighth, counted from 0. Its top edge plus its height is its bottom edge,
        // which must not lie below the visible part of the grid.
        QVERIFY(files->rowViewportPosition(7) + files->rowHeight(7) <= files->viewport()->height());
    }

    // A header the import does not know: the user says what each column
    // is, and the same header is read so the next time.
    void unknownHeaderMapped()
    {
        test::MainWindowFixture fixture(1);
        const QByteArray polish = "Dzień;Licznik;Litry;Kwota;Uwagi\r\n2024-03-05;12400;10,5;42,00;pełny\r\n";
        fixture.dir.write("tankowania.csv", polish);
        // The same bytes under another name, so that the second window can know the columns by
        // their header but not by the file's name.
        fixture.dir.write("znowu.csv", polish);
        {
            ChosenFiles chosen({fixture.dir.filePath("tankowania.csv")});
            ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
            window.addFilesPressed();
            QCOMPARE(gridRows(&window, "ColumnMapGrid", 3),
                     (QList<QStringList>{{"Dzień", "2024-03-05", "ignore"},
                                         {"Licznik", "12400", "ignore"},
                                         {"Litry", "10,5", "ignore"},
                                         {"Kwota", "42,00", "ignore"},
                                         {"Uwagi", "pełny", "ignore"}}));
            choose(child<QComboBox>(&window, "TableBox"), 0); // Fuel
            // With the table known but each column still ignored, the one data row has no date or
            // reading to use and counts as refused.
            QCOMPARE(previewRow(&window, 1), (QStringList{"Fuel", "0", "0", "1"}));
            auto* map = child<QTableView>(&window, "ColumnMapGrid");
            auto* choice = child<QComboBox>(&window, "ColumnChoiceBox");
            const QList<std::pair<int, QString>> columns{
                {0, "date"}, {1, "reading"}, {2, "quantity"}, {3, "cost"}, {4, "notes"}};
            for (const auto& [column, name] : columns) {
                // The choice box acts on the column selected in the map, so the row has to be
                // selected before the choice is made. Rows here count from 0, unlike those of
                // cell().
                map->selectRow(column);
                choose(choice, int(choice->findText(name)));
            }
            QCOMPARE(cell(&window, "ColumnMapGrid", 4, 3), QString("cost"));
            // The plan's tables are indexed by category number, so 1 is Fuel. The stored row holds
            // date, starting reading, ending reading, cost, price and notes. With no earlier
            // fill-up both readings are 12400, and the price is 42 / 10.5 = 4, worked out from the
            // quantity as written, with no conversion.
            QCOMPARE(window.plan().tables[1].rowsToAdd,
                     std::vector<exchange::StoredRow>({{"3/5/2024", "12400", "12400", "42", "4", "pełny"}}));
        }
        ChosenFiles chosen({fixture.dir.filePath("znowu.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        QCOMPARE(cell(&window, "ColumnMapGrid", 1, 3), QString("date"));
        QCOMPARE(cell(&window, "FileGrid", 1, 5), QString("Fuel")); // by the quantity chosen
        // The first window is gone by now, so the row can be read only because the chosen columns
        // were kept outside it.
        QCOMPARE(previewRow(&window, 1), (QStringList{"Fuel", "1", "0", "0"}));
    }

    // The layout a CSV is read with is the guessed one until the user
    // changes it; a change is previewed at once.
    void layoutGuessedAndChangeable()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("tank.csv", kCommaCsv);
        ChosenFiles chosen({fixture.dir.filePath("tank.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        // The 13 in 13.01.2024 cannot be a month, which settles day first, and 40,5 between
        // semicolons settles the decimal comma.
        QCOMPARE(fileRow(&window, 1), QStringList({"tank.csv", "CSV", "D-M-Y", "Comma (,)", "Fuel"}));
        QCOMPARE(child<QComboBox>(&window, "DateOrderBox")->currentText(), QString("D-M-Y"));
        QCOMPARE(child<QComboBox>(&window, "DecimalMarkBox")->currentText(), QString("Comma (,)"));
        QCOMPARE(child<QComboBox>(&window, "TableBox")->currentText(), QString("Fuel"));
        QCOMPARE(previewRow(&window, 1), QStringList({"Fuel", "1", "0", "0"}));

        // Read month first, 13.01.2024 is no date.
        QTest::keyClick(child<QComboBox>(&window, "DateOrderBox"), Qt::Key_Down);
        QCOMPARE(cell(&window, "FileGrid", 1, 3), QString("M-D-Y"));
        QCOMPARE(cell(&window, "PreviewGrid", 1, 2), QString("0"));
        QVERIFY(child<QPlainTextEdit>(&window, "RefusedLinesBox")
                    ->toPlainText()
                    .startsWith("tank.csv, line 2: "));
        // The file's one row is now refused, which leaves nothing to add.
        QVERIFY(!button(&window, "ImportButton")->isEnabled());
    }

    // The units a file names are shown and used until the user sets others.
    void unitsShownAndChangeable()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("km.csv", "Date,Odometer (km),Liters,Cost\r\n2024-02-01,16093.4,37.85,42.00\r\n");
        ChosenFiles chosen({fixture.dir.filePath("km.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        QCOMPARE(cell(&window, "FileGrid", 1, 6), QString("Kilometres"));
        QCOMPARE(cell(&window, "FileGrid", 1, 7), QString("Litres"));
        // Index 2 is the ending reading. 16093.4 km / 1.609344 is 9999.975 miles, which is rounded
        // to 10000.
        QCOMPARE(window.plan().tables[1].rowsToAdd.front()[2], QString("10000"));

        auto* distance = child<QComboBox>(&window, "DistanceUnitBox");
        QTest::keyClick(distance, Qt::Key_Down);
        QCOMPARE(cell(&window, "FileGrid", 1, 6), QString("Miles"));
        // Taken as miles, the number is kept as the file has it. The plan is worked out again from
        // the file's own text, not from the 10000 converted before.
        QCOMPARE(window.plan().tables[1].rowsToAdd.front()[2], QString("16093.4"));
    }

    // Rows to add, duplicates of the table's rows skipped, refused lines
    // listed with their file and line; Import writes them and says so.
    void previewThenImport()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("CAR.V-1", kFuelFile);
        fixture.dir.write("fuel.csv", kFuelCsv);
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        QCOMPARE(cell(&window, "PreviewGrid", 1, 2), QString("1"));
        QCOMPARE(cell(&window, "PreviewGrid", 1, 3), QString("1"));
        QVERIFY(child<QPlainTextEdit>(&window, "RefusedLinesBox")
                    ->toPlainText()
                    .startsWith("fuel.csv, line 4: "));

        window.importPressed();
        QCOMPARE(fixture.responder.texts(), QStringList{"Imported 1 row into 1 table"});
        QVERIFY(window.imported());
        // The comma inside the quoted note must not split it into two fields, neither on reading
        // nor on writing.
        QVERIFY(fixture.dir.read("CAR.V-1").contains("oil, filter"));
        // What was written is now in the table: nothing is left to add.
        QCOMPARE(cell(&window, "PreviewGrid", 1, 2), QString("0"));
        QVERIFY(!button(&window, "ImportButton")->isEnabled());
    }

    // A backup cut inside its log: the cut line and the missing sections are
    // listed, and only the whole fill-up is written.
    void cutBackupListedAndLeftOut()
    {
        test::MainWindowFixture fixture(1);
        // The fill-ups run from newest to oldest, so the cut hits the older one and the newer one
        // stays whole.
        const QByteArray backup = test::FuelioBackup()
                                      .vehicle("1", "1", "yyyy-MM-dd")
                                      .fillup({.date = "2024-03-20 08:00",
                                               .odo = "12800",
                                               .fuel = "10",
                                               .price = "40",
                                               .volumePrice = "4"})
                                      .fillup({.date = "2024-03-01 08:00",
                                               .odo = "12400",
                                               .fuel = "10",
                                               .price = "40",
                                               .volumePrice = "4"})
                                      .bytes();
        // The cut falls inside the reading: 12400 is left as 124, which looks like a valid number.
        // The row must be refused and not stored with that reading.
        fixture.dir.write("backup.csv", test::cutAfter(backup, "\"2024-03-01 08:00\",\"124"));
        ChosenFiles chosen({fixture.dir.filePath("backup.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        // The whole text is compared, so a further message would fail the test as well. The
        // missing sections have no line of their own and are reported at the last line, where the
        // file breaks off.
        QCOMPARE(
            child<QPlainTextEdit>(&window, "RefusedLinesBox")->toPlainText(),
            QString("backup.csv, line 7: the file seems cut here\n"
                    "backup.csv, line 7 (warning): the backup has no \"## CostCategories\" section: it "
                    "seems cut\n"
                    "backup.csv, line 7 (warning): the backup has no \"## Costs\" section: it seems cut"));
        window.importPressed();
        // The first field of the header line now holds the latest reading, 12800. The single row
        // starts and ends at 12800 because no earlier fill-up is known, and its price is 40 / 10 =
        // 4.
        QCOMPARE(fixture.dir.read("CAR.V-1"),
                 QByteArray("\"12800\",\"\",\"\"\r\n"
                            "\"3/20/2024\",\"12800\",\"12800\",\"40\",\"4\",\"\"\r\n"));
    }

    // A partial fill-up left at the end of a file goes to the partial
    // fill-ups calculator, where its window finds it; once there, it is not
    // offered again.
    void trailingPartialToTheCalculator()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("fuel.csv", "Date,Odometer,Gallons,Cost,Partial\r\n"
                                      "2024-02-01,12400,12,42.00,\r\n2024-02-10,12500,5,17.50,yes\r\n");
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        QVERIFY(child<QPlainTextEdit>(&window, "RefusedLinesBox")
                    ->toPlainText()
                    .startsWith("fuel.csv, line 3 (warning): a partial fill-up with no full one after it"));
        window.importPressed();
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"Imported 1 row into 1 table and 1 partial fill-up into the partial fill-ups "
                             "calculator"});
        const PfcSheet sheet = LoadPfcData("CAR.PFC", QDate(2024, 6, 1)).sheet;
        // Date, cost and price per gallon: 17.50 / 5 = 3.5, kept with three decimals.
        QCOMPARE((QStringList{sheet.cell(1, 1), sheet.cell(1, 2), sheet.cell(1, 3)}),
                 (QStringList{"2/10/2024", "17.50", "3.500"}));
        // The full fill-up is now in the table and the partial one in the calculator, so neither
        // counts as something to import.
        QVERIFY(!button(&window, "ImportButton")->isEnabled());
    }

    // Each type of cost the file names is listed with the table it goes to;
    // the user sends one elsewhere and the preview and the import follow.
    void costTypesListedAndChangeable()
    {
        test::MainWindowFixture fixture(1);
        test::DrivvoExport drivvo(test::DrivvoLanguage::Russian);
        const QStringList header = drivvo.expenseHeader();
        const QStringList types{"Страховка", "Техосмотр", "Мойка", "Мойка"};
        // The two rows of the last type share date and reading and differ in cost, 12 and 13. Both
        // have to be counted.
        for (int row = 0; row < types.size(); ++row)
            drivvo.expense({{header[0], "12500"},
                            {header[1], "2024-03-12 10:00:00"},
                            {header[2], QString::number(10 + row)},
                            {header[3], types[row]}});
        fixture.dir.write("drivvo.csv", drivvo.bytes());
        ChosenFiles chosen({fixture.dir.filePath("drivvo.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        // One line for each type, in the order the file first names them, with its number of rows
        // and the table guessed for it.
        QCOMPARE(gridRows(&window, "CostTypeGrid", 3), (QList<QStringList>{{"Страховка", "1", "Insurance"},
                                                                           {"Техосмотр", "1", "License"},
                                                                           {"Мойка", "2", "Cleaning"}}));
        QCOMPARE(cell(&window, "PreviewGrid", 7, 2), QString("2"));

        // Selecting the third type makes the box show that type's present table, and a change in
        // the box then applies to the selected type.
        child<QTableView>(&window, "CostTypeGrid")->selectRow(2);
        auto* table = child<QComboBox>(&window, "CostTypeTableBox");
        QCOMPARE(table->currentText(), QString("Cleaning"));
        QTest::keyClick(table, Qt::Key_Down); // Misc.
        QCOMPARE(cell(&window, "CostTypeGrid", 3, 3), QString("Misc."));
        QCOMPARE(cell(&window, "PreviewGrid", 7, 2), QString("0"));
        QCOMPARE(cell(&window, "PreviewGrid", 8, 2), QString("2"));
        window.importPressed();
        QVERIFY(fixture.dir.read("CAR.V-8").contains("\"Мойка\""));
        // No row goes to Cleaning any more, so its file must not be created, not even with a
        // header alone.
        QVERIFY(!fixture.dir.exists("CAR.V-7"));
    }

    // The limit is checked before anything is written, so a table without room for all the new
    // rows gets none of them.
    void overLimitRefused()
    {
        test::MainWindowFixture fixture(1);
        QByteArray full = kHeader;
        // Fills the table to exactly 1998 rows. None matches a row of the CSV, whose two valid
        // fill-ups both count as new: 1998 + 2 = 2000.
        for (int row = 1; row <= 1998; ++row)
            full += "\"1/1/2020\",\"\",\"" + QByteArray::number(row) + "\",\"1\",\"1\",\"\"\r\n";
        fixture.dir.write("CAR.V-1", full);
        fixture.dir.write("fuel.csv", kFuelCsv);
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        window.importPressed();
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"The Fuel table would hold 2000 rows, more than the 1998 a table can hold.  "
                             "Nothing was imported."});
        QCOMPARE(fixture.dir.read("CAR.V-1"), full);
        QVERIFY(!window.imported());
    }

    // A write that fails is reported with the name of the table's file, and the old contents stay
    // as they were.
    void failureNamesTheFile()
    {
        test::MainWindowFixture fixture(1);
        fixture.dir.write("CAR.V-1", kFuelFile);
        fixture.dir.write("fuel.csv", kFuelCsv);
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        ImportOtherProgramsWindow window(fixture.state, fixture.window.get());
        window.addFilesPressed();
        {
            // The block limits the read-only folder to the press itself, after the window has read
            // its files and before the results are checked.
            test::ReadOnlyDirectory readOnly(fixture.dir.path());
            window.importPressed();
        }
        QCOMPARE(fixture.responder.messages().size(), 1);
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Odova Error"));
        QVERIFY2(fixture.responder.texts()[0].contains("(CAR.V-1)"),
                 qPrintable(fixture.responder.texts()[0]));
        QCOMPARE(fixture.dir.read("CAR.V-1"), kFuelFile);
        QVERIFY(!window.imported());
    }

    // From the menu: the unsaved edit is warned about, stays in the table
    // until the import has written, then the table is reloaded from its
    // file, the Alerts button shows the alert the new reading raised and
    // nothing is left unsaved.
    void fromTheMenu()
    {
        // An alert due at 12300, which the imported fill-up passes.
        test::MainWindowFixture fixture(1, {{entry::LowestDueReading, "12300"}});
        fixture.dir.write("CAR.V-1", kFuelFile);
        fixture.dir.write("fuel.csv", kFuelCsv);
        fixture.window->SetWindow();
        // type() takes the row first and stored() the column first: type(2, 6, ...) and stored(6,
        // 2) mean the same cell, the notes of the second row. The imported fill-up lands in that
        // row, so the cell shows which contents won.
        fixture.type(2, 6, "typed");
        QVERIFY(fixture.state.unsavedChanges);
        ChosenFiles chosen({fixture.dir.filePath("fuel.csv")});
        test::ModalRecorder modals;
        QString shownWhileOpen;
        // Set up before the action is triggered, because the window opens and closes within
        // trigger() and the test gets no other chance to act while it is open.
        modals.onOpen("ImportOtherProgramsWindow", [&](QDialog& dialog) {
            auto& window = static_cast<ImportOtherProgramsWindow&>(dialog);
            window.addFilesPressed();
            window.importPressed();
            // Read after the import has written but before the window closes, so it must still be
            // the typed text.
            shownWhileOpen = fixture.stored(6, 2);
        });
        // Queued ahead of trigger(), as the warning about the unsaved edit asks its question
        // before the import window opens.
        fixture.responder.queue(MessageService::Yes);

        action(fixture, "MImportOther")->trigger();

        QCOMPARE(modals.opened(), QStringList{"ImportOtherProgramsWindow"});
        // Two messages in order: the warning, then the result of the import.
        QCOMPARE(fixture.responder.texts().size(), 2);
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Caution"));
        QCOMPARE(shownWhileOpen, QString("typed"));
        QCOMPARE(fixture.stored(6, 2), QString("oil, filter"));
        QVERIFY(!fixture.state.unsavedChanges);
        // The imported reading of 12400 is past the 12300 at which the alert falls due.
        QCOMPARE(panelColours(*child<QPushButton>(fixture.window.get(), "TopButton9")), dueColours());
    }

    // Answering No must leave everything as it was: no window, and the typed text still in the
    // table and still unsaved.
    void warningAnsweredNoOpensNothing()
    {
        test::MainWindowFixture fixture(1);
        fixture.type(1, 6, "typed");
        test::ModalRecorder modals;
        fixture.responder.queue(MessageService::No);
        action(fixture, "MImportOther")->trigger();
        QVERIFY(modals.opened().isEmpty());
        QVERIFY(fixture.state.unsavedChanges);
        QCOMPARE(fixture.stored(6, 1), QString("typed"));
    }
};
// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header. It needs the full class and so has to come after it.
ODOVA_TEST(TestImportOtherWindow)
#include "tst_ImportOtherWindow.moc"
