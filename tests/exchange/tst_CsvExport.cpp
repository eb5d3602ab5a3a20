// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/CategoryTable.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "exchange/CsvWriter.h"
#include "exchange/ExportTablesWindow.h"
#include "exchange/TableExport.h"
#include "main_window/MainWindowFixture.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

// Checks the CSV export at three depths: the text built from a table, the files written through
// the export window, and the sheet LibreOffice Calc makes of such a file. The text tests put a
// Settings from vehicle() and a CategoryTable filled by setRow through the export functions and
// compare whole lines, so separators and line ends count too. The window tests find controls by
// object name, press them, and read the outcome from the folder and from the messages a scripted
// responder collected. Answers and dialog handlers have to be set up before the click or menu
// trigger that needs them, because the export runs inside that call.
Q_DECLARE_METATYPE(odova::Settings)

using namespace odova;
using namespace odova::exchange;

namespace {

// Handed to the text and bytes functions as the current day, so the expected output does not
// depend on when the tests run.
const QDate kToday(2026, 6, 15);

// With the defaults this is a miles vehicle measured in MPG. "1" for both metric and per100 gives
// km and L/100Km, and the type "Hour" gives hours and GPH. No table titles are set, so file names
// fall back to the default titles.
Settings vehicle(const QString& type = "Mile", const QString& metric = "", const QString& per100 = "")
{
    Settings settings;
    settings.setEntry(entry::BaseName, "CAR");
    settings.setEntry(entry::VehicleType, type);
    settings.setEntry(entry::UnitSystem, metric);
    settings.setEntry(entry::MetricEfficiency, per100);
    return settings;
}

// Cells go in as text, as if typed, so the export has to recognise dates and numbers itself;
// numberAndDateCells covers cells that already hold typed values. A list shorter than the table
// leaves the remaining columns unset.
void setRow(CategoryTable& table, int row, const QStringList& cells)
{
    // Table columns count from 1 and list positions from 0, and setCell takes the column before
    // the row.
    for (int column = 1; column <= cells.size(); ++column)
        table.setCell(column, row, CellValue::fromText(cells[column - 1]));
}

QStringList linesOf(const QString& csv)
{
    // Text that ends with a line end splits into one empty item too many: "a\r\nb\r\n" gives "a",
    // "b" and "". Only that last item is dropped, so a blank line in the middle still shows up in
    // a comparison. An item holding a line break would be split as well; exportedRow serves for
    // those.
    QStringList lines = csv.split("\r\n");
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The record a one-row table exports after its header line, without its
// line end.
QString exportedRow(const Settings& settings, int category, const QStringList& cells,
                    const CsvForm& form = CsvForm())
{
    CategoryTable table;
    setRow(table, 1, cells);
    const QString text = exportTableText(settings, category, table, form, kToday);
    // Skips the header with its two line end characters and cuts the two at the end. For
    // "Date\r\nab\r\n", 10 characters long, the start is 4 + 2 = 6 and the length 10 - 6 - 2 = 2,
    // which leaves "ab". A line break inside the record survives, as the "CR LF" row of
    // quoting_data needs.
    const qsizetype start = text.indexOf("\r\n") + 2;
    return text.mid(start, text.size() - start - 2);
}

// In stored order: date, start reading, end reading, cost, price, notes. The export puts the end
// reading first and derives the rest: 18.50 / 1.199 = 15.43 gallons, 12310 - 12000 = 310 miles,
// and 310 / 15.43 = 20.1 MPG.
const QStringList kFillUp{"3/5/2024", "12000", "12310", "18.50", "1.199", "full tank"};

// A data file of the vehicle: the header, then the rows.
QByteArray dataFile(const QList<QStringList>& rows)
{
    // The header is three empty items. Each cell is then wrapped in quotes without any escaping,
    // so the cells passed in must not contain a double quote.
    QByteArray bytes = "\"\",\"\",\"\"\r\n";
    for (const QStringList& row : rows)
        bytes += "\"" + row.join("\",\"").toUtf8() + "\"\r\n";
    return bytes;
}

QStringList nineFileNames()
{
    // Listed in category order, 1 to 9. filesIn returns sorted names, so a test has to sort this
    // list before comparing the two.
    return {"CAR Fuel.csv",     "CAR Maint.csv",    "CAR Repairs.csv", "CAR Insurance.csv", "CAR License.csv",
            "CAR Purchase.csv", "CAR Cleaning.csv", "CAR Misc.csv",    "CAR Alerts.csv"};
}

QStringList filesIn(const QString& folder)
{
    // Folders are listed too, because failureNamesTheFile puts a folder where a file should go and
    // expects to find it here.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // QDir sorts without regard to case by default; sorting again gives the same order as
    // QStringList::sort on the expected names.
    names.sort();
    return names;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison with expected text fails
    // instead of the test stopping here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The CSV text of each table: quoting, header names, dates, numbers, the
// derived Fuel values, the formula guard, the local form, file names.
class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    // An item is quoted when it holds the separator, a quote or a line break, and quotes inside it
    // are doubled. Text starting with =, +, - or @ gets an apostrophe in front, so a spreadsheet
    // shows it as text instead of calculating it. Accented letters alone call for neither.
    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        QTest::newRow("plain") << "Oil change"
                               << "Oil change";
        QTest::newRow("comma") << "oil, filter"
                               << "\"oil, filter\"";
        QTest::newRow("quote") << "the \"good\" tyres"
                               << "\"the \"\"good\"\" tyres\"";
        QTest::newRow("CR LF") << "line one\r\nline two"
                               << "\"line one\r\nline two\"";
        QTest::newRow("e acute") << "café"
                                 << "café";
        QTest::newRow("Polish city") << "Łódź"
                                     << "Łódź";
        QTest::newRow("formula") << "=SUM(A1)"
                                 << "'=SUM(A1)";
        // The apostrophe goes in before the quoting and so ends up inside the quotes; in front of
        // them it would break the quoted item.
        QTest::newRow("formula with comma") << "=SUM(A1,B1)"
                                            << "\"'=SUM(A1,B1)\"";
        // Starting like a number is not enough to be spared the apostrophe. Compare the cost of
        // -2.50 in tables_data, which is a number as a whole and goes out bare.
        QTest::newRow("minus") << "-5 km"
                               << "'-5 km";
        QTest::newRow("plus") << "+1"
                              << "'+1";
        QTest::newRow("at") << "@x"
                            << "'@x";
    }
    void quoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, item);
        // The text stands in the middle column, so a wrong quote or separator would also disturb
        // the date or the cost beside it.
        QCOMPARE(exportedRow(vehicle(), 8, {"3/5/2024", text, "12.50"}), "2024-03-05," + item + ",12.50");
    }

    void separatorInsideItem()
    {
        // Quoting follows the separator in use: with a semicolon, "a,b" goes out bare and "c;d" is
        // quoted. The empty last item still gets its separator in front, so the record keeps three
        // fields.
        CsvWriter csv(u';');
        csv.item(u"a,b");
        csv.item(u"c;d");
        csv.item(u"");
        csv.endRecord();
        QCOMPARE(csv.text(), QString("a,b;\"c;d\";\r\n"));
    }

    // UTF-8 in both forms; the local-spreadsheet form after a byte order
    // mark, which the spreadsheets that read semicolons need.
    void utf8AndByteOrderMark_data()
    {
        QTest::addColumn<bool>("localForm");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("common form") << false << QByteArray("Date,Description,Cost\r\n");
        // The literal is split after the byte order mark because a hex escape takes in every hex
        // digit that follows; joined up, the D and a of "Date" would become part of the last
        // escape.
        QTest::newRow("local form") << true
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "Date;Description;Cost\r\n");
    }
    void utf8AndByteOrderMark()
    {
        QFETCH(bool, localForm);
        QFETCH(QByteArray, start);
        CategoryTable table;
        setRow(table, 1, {"3/5/2024", "Łódź", "1"});
        const CsvForm form = localForm ? localSpreadsheetForm() : CsvForm();
        const QByteArray bytes = exportTableBytes(vehicle(), 8, table, form, kToday);
        // The expected start of the common form has no byte order mark, so this also proves that
        // none is written there.
        QVERIFY(bytes.startsWith(start));
        // These are the UTF-8 bytes of "Łódź". The d is written as \x64 because a plain d would be
        // read as another digit of the escape before it.
        QVERIFY(bytes.contains("\xc5\x81\xc3\xb3\x64\xc5\xba"));
    }

    void tables_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");
        const QString milesHeader =
            "Date,Odometer (mi),Start Odometer (mi),Gallons,Price,Cost,Distance (mi),MPG,Notes";
        QTest::newRow("fuel in miles") << vehicle() << 1 << kFillUp << milesHeader
                                       << "2024-03-05,12310,12000,15.43,1.199,18.50,310,20.1,full tank";
        // Metric settings change the labels and the efficiency formula but convert nothing: the
        // readings stay 12310 and 12000. The efficiency is 15.43 * 100 / 310 = 4.98, which rounds
        // to 5.0 and is written as 5.
        QTest::newRow("fuel in L/100Km")
            << vehicle("Mile", "1", "1") << 1 << kFillUp
            << "Date,Odometer (km),Start Odometer (km),Liters,Price,Cost,Distance (km),L/100Km,Notes"
            << "2024-03-05,12310,12000,15.43,1.199,18.50,310,5,full tank";
        // For an hour meter the efficiency is the amount divided by the hours, 15.43 / 310 = 0.05,
        // which comes out as 0 at one decimal. That is a calculated zero and is written, unlike
        // the blanks of the next row.
        QTest::newRow("fuel in hours")
            << vehicle("Hour") << 1 << kFillUp
            << "Date,Odometer (h),Start Odometer (h),Gallons,Price,Cost,Distance (h),GPH,Notes"
            << "2024-03-05,12310,12000,15.43,1.199,18.50,310,0,full tank";
        // Equal readings give no distance and a missing price gives no gallons, so both, and the
        // MPG that needs them, stay blank instead of showing 0. The blank items keep their
        // separators, so the record still has nine fields.
        QTest::newRow("fuel without results")
            << vehicle() << 1 << QStringList{"3/5/2024", "12000", "12000", "18.50", "", ""} << milesHeader
            << "2024-03-05,12000,12000,,,18.50,,,";
        QTest::newRow("maintenance") << vehicle() << 2 << QStringList{"3/5/2024", "45000", "Oil change",
                                                                      "Joe's",    "49.95", "synthetic"}
                                     << "Date,Odometer (mi),Description,Mechanic,Cost,Notes"
                                     << "2024-03-05,45000,Oil change,Joe's,49.95,synthetic";
        QTest::newRow("insurance") << vehicle() << 4 << QStringList{"1/15/2024", "Half year", "312.40"}
                                   << "Date,Description,Cost"
                                   << "2024-01-15,Half year,312.40";
        // Dates are read month first: 12/1/2026 becomes 1 December, 2026-12-01.
        QTest::newRow("alerts") << vehicle() << 9 << QStringList{"12/1/2026", "60000", "Timing belt"}
                                << "Due Date,Due Odometer (mi),Description"
                                << "2026-12-01,60000,Timing belt";
        // A rebate is a number, not a formula; what is no date or number
        // goes out as its text.
        QTest::newRow("rebate and no date")
            << vehicle() << 8 << QStringList{"n/a", "Toll", "-2.50"} << "Date,Description,Cost"
            << "n/a,Toll,-2.50";
        // The blanks are dropped once the cell is recognised as a number, but its digits stay as
        // typed, with the closing zero of 7.50.
        QTest::newRow("blanks around a number")
            << vehicle() << 8 << QStringList{"3/5/2024", "Toll", " 7.50 "} << "Date,Description,Cost"
            << "2024-03-05,Toll,7.50";
        // A number column does not exempt its cells: "-x" is no number, so it is treated as text
        // and gets the apostrophe.
        QTest::newRow("text in a number column")
            << vehicle() << 8 << QStringList{"3/5/2024", "Toll", "-x"} << "Date,Description,Cost"
            << "2024-03-05,Toll,'-x";
    }
    void tables()
    {
        QFETCH(Settings, settings);
        QFETCH(int, category);
        QFETCH(QStringList, cells);
        QFETCH(QString, header);
        QFETCH(QString, row);
        QCOMPARE(exportHeader(settings, category).join(','), header);
        CategoryTable table;
        setRow(table, 1, cells);
        // The whole line list is compared, so an extra record or blank line fails as well.
        QCOMPARE(linesOf(exportTableText(settings, category, table, CsvForm(), kToday)),
                 (QStringList{header, row}));
    }

    // Cells read from unquoted items hold numbers; edited dates hold dates.
    void numberAndDateCells()
    {
        CategoryTable table;
        table.setCell(1, 1, CellValue::fromDate(QDate(2024, 3, 5)));
        table.setCell(2, 1, CellValue::fromText("Toll"));
        table.setCell(3, 1, CellValue::fromNumber(1.25));
        // The form names the separator first and the decimal mark second, so the number 1.25
        // becomes 1,25. value(1) yields an empty string if the record is missing, which fails the
        // comparison without an out-of-range access.
        QCOMPARE(linesOf(exportTableText(vehicle(), 8, table, CsvForm{u';', u','}, kToday)).value(1),
                 QString("2024-03-05;Toll;1,25"));
    }

    void localFormOfAFillUp()
    {
        // The decimal comma has to reach the derived values (15,43 and 20,1) as well as the typed
        // ones, while the date stays in ISO form. The note is quoted for its semicolon; its comma
        // alone would not call for quotes here.
        const CsvForm form = localSpreadsheetForm();
        QStringList cells = kFillUp;
        cells[0] = "3/5/2024";
        cells[5] = "full; 1,5 bar";
        QCOMPARE(exportedRow(vehicle(), 1, cells, form),
                 QString("2024-03-05;12310;12000;15,43;1,199;18,50;310;20,1;\"full; "
                         "1,5 bar\""));
    }

    void emptyRowsSkipped()
    {
        // Row 2 is never set, so the table has a gap between two filled rows. The gap must not
        // appear as a blank line or a line of separators.
        CategoryTable table;
        setRow(table, 1, {"3/5/2024", "Wash", "8"});
        setRow(table, 3, {"3/9/2024", "Wax", "12"});
        QCOMPARE(linesOf(exportTableText(vehicle(), 7, table, CsvForm(), kToday)),
                 (QStringList{"Date,Description,Cost", "2024-03-05,Wash,8", "2024-03-09,Wax,12"}));
        // A table without rows still exports its header, line end included; writesNineFiles relies
        // on this for tables that have no data file.
        QCOMPARE(exportTableText(vehicle(), 7, CategoryTable(), CsvForm(), kToday),
                 QString("Date,Description,Cost\r\n"));
    }

    void fileNames_data()
    {
        // Characters that file systems reserve each become one underscore, with no merging: in the
        // "Wash" title the colon gives one and the seven characters after the space give seven. An
        // empty title means the default one.
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("default title") << 1 << ""
                                       << "CAR Fuel.csv";
        QTest::newRow("title ending in a point") << 2 << ""
                                                 << "CAR Maint.csv";
        QTest::newRow("own title") << 6 << "Loan"
                                   << "CAR Loan.csv";
        QTest::newRow("path separators") << 8 << "Tolls/Parking\\Fees"
                                         << "CAR Tolls_Parking_Fees.csv";
        QTest::newRow("reserved characters") << 7 << "Wash: \"*?<>|\""
                                             << "CAR Wash_ _______.csv";
        QTest::newRow("alerts") << 9 << ""
                                << "CAR Alerts.csv";
    }
    void fileNames()
    {
        QFETCH(int, category);
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        Settings settings = vehicle();
        // Entries 1 to 8 hold the table titles under the category number. The Alerts table takes
        // no title from the settings, so nothing is set for category 9.
        if (category < 9)
            settings.setEntry(category, title);
        QCOMPARE(exportFileName(settings, category), fileName);
    }

    void sameTitlesGetDistinctFileNames()
    {
        // The titles differ only in case, which would make them the same file where the file
        // system ignores case, and one table would overwrite the other. The lower category keeps
        // the plain name and the later one adds its number.
        Settings settings = vehicle();
        settings.setEntry(7, "Other");
        settings.setEntry(8, "other");
        QCOMPARE(exportFileName(settings, 7), QString("CAR Other.csv"));
        QCOMPARE(exportFileName(settings, 8), QString("CAR other (8).csv"));
    }
};
ODOVA_TEST(TestCsvExport)

// "Export Tables..." on the main window: the menu item, the unsaved-change
// question, the nine files, the question before replacing files, errors.
class TestExportTablesWindow : public QObject {
    Q_OBJECT
private:
    // Opens the window from the menu and presses Export with the folder.
    static void exportFromMenu(test::MainWindowFixture& fixture, const QString& folder,
                               bool localForm = false)
    {
        test::ModalRecorder modals;
        // The handler must be in place before the menu item is triggered: the dialog opens and is
        // dealt with inside trigger(), which returns only afterwards.
        modals.onOpen("ExportTablesWindow", [&](QDialog& window) {
            window.findChild<QLineEdit*>("FolderBox")->setText(folder);
            window.findChild<QCheckBox*>("LocalFormBox")->setChecked(localForm);
            window.findChild<QPushButton*>("ExportButton")->click();
        });
        fixture.window->findChild<QAction*>("MExport")->trigger();
        // A failed QCOMPARE returns from this helper only. The test is marked as failed, but the
        // calling test function carries on.
        QCOMPARE(modals.opened(), QStringList{"ExportTablesWindow"});
    }

    static void writeVehicleFiles(test::MainWindowFixture& fixture)
    {
        // Only Fuel and Maintenance get a data file; the other seven tables have none. The fixture
        // has already built its window by now, so SetWindow has to run after the writes for the
        // shown table to pick up the new rows.
        fixture.dir.write("CAR.V-1", dataFile({kFillUp}));
        fixture.dir.write("CAR.V-2", dataFile({{"3/5/2024", "45000", "Oil change", "Joe's", "49.95", ""}}));
        fixture.window->SetWindow();
    }

private slots:
    void menuItemFollowsTheVehicle_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("enabled");
        // Only the base name decides whether the item is enabled; the second row shows that no
        // table needs to be open.
        QTest::newRow("no vehicle") << "" << 0 << false;
        QTest::newRow("vehicle, no table shown") << "CAR" << 0 << true;
        QTest::newRow("vehicle and table") << "CAR" << 3 << true;
    }
    void menuItemFollowsTheVehicle()
    {
        QFETCH(QString, baseName);
        QFETCH(int, category);
        QFETCH(bool, enabled);
        test::MainWindowFixture fixture(category, {{entry::BaseName, baseName}});
        QAction* exportAction = fixture.window->findChild<QAction*>("MExport");
        QCOMPARE(exportAction->text(), QString("&Export Tables..."));
        QCOMPARE(exportAction->isEnabled(), enabled);
        const QList<QAction*> fileMenu = fixture.window->findChild<QMenu*>("MFile")->actions();
        QCOMPARE(fileMenu.indexOf(exportAction),
                 fileMenu.indexOf(fixture.window->findChild<QAction*>("MPrint")) + 1);
    }

    void unsavedEditsAskedFirst()
    {
        test::MainWindowFixture fixture(1);
        fixture.state.unsavedChanges = true;
        // The answer is queued first because the question comes up inside trigger(). With No, the
        // export window must not open at all, which the recorder's empty list confirms.
        fixture.responder.queue(MessageService::No);
        test::ModalRecorder modals;
        fixture.window->findChild<QAction*>("MExport")->trigger();
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"Data has changed, but has not been saved.  Continue anyway?"});
        QVERIFY(modals.opened().isEmpty());
    }

    void writesNineFiles()
    {
        test::MainWindowFixture fixture(1);
        writeVehicleFiles(fixture);
        // Makes sure the Fuel table is loaded before the export; otherwise the same check at the
        // end of the test would say nothing about the export leaving it alone.
        QCOMPARE(fixture.stored(3, 1), QString("12310"));
        QTemporaryDir out;
        exportFromMenu(fixture, out.path());

        QStringList expected = nineFileNames();
        expected.sort();
        QCOMPARE(filesIn(out.path()), expected);
        QCOMPARE(
            contentsOf(out.filePath("CAR Fuel.csv")),
            QByteArray("Date,Odometer (mi),Start Odometer (mi),Gallons,Price,Cost,Distance (mi),MPG,Notes\r\n"
                       "2024-03-05,12310,12000,15.43,1.199,18.50,310,20.1,full tank\r\n"));
        // This table has no data file, yet its CSV is written, with the header alone.
        QCOMPARE(contentsOf(out.filePath("CAR Insurance.csv")), QByteArray("Date,Description,Cost\r\n"));
        // Comparing the full list also shows that an empty folder raises no question about
        // replacing files.
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"Exported 9 tables to " + QDir::toNativeSeparators(out.path())});
        // The table shown stays as it was.
        QCOMPARE(fixture.state.currentCategory, 1);
        QCOMPARE(fixture.stored(3, 1), QString("12310"));
    }

    // The window opens on the folder the last export went to.
    void folderUsedLastOffered()
    {
        test::MainWindowFixture fixture(1);
        writeVehicleFiles(fixture);
        QTemporaryDir out;
        exportFromMenu(fixture, out.path());
        // A second window made from the same settings stands for the next export. The folder has
        // to come from the memory file in the data folder, whose presence is checked below.
        ExportTablesWindow again(fixture.state.settings);
        QCOMPARE(again.findChild<QLineEdit*>("FolderBox")->text(), QDir::toNativeSeparators(out.path()));
        QVERIFY(fixture.dir.exists("ODOVA-EX.DAT"));
    }

    void localFormChosenInTheWindow()
    {
        test::MainWindowFixture fixture(1);
        writeVehicleFiles(fixture);
        QTemporaryDir out;
        exportFromMenu(fixture, out.path(), true);
        // The empty note at the end still gets its semicolon, so the record closes with ";" before
        // the line end.
        QVERIFY(contentsOf(out.filePath("CAR Maint.csv"))
                    .endsWith("2024-03-05;45000;Oil change;Joe's;49,95;\r\n"));
    }

    void missingFolderRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        // A folder name of blanks alone counts as none given and gets its own message, not the one
        // about a folder that does not exist.
        QTest::newRow("none") << "  "
                              << "Choose the folder to export the tables to.";
        QTest::newRow("no such folder") << "/no/such/folder"
                                        << "There is no folder \"/no/such/folder\".";
    }
    void missingFolderRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, message);
        test::ScriptedResponder responder;
        const Settings settings = vehicle();
        ExportTablesWindow window(settings);
        window.findChild<QLineEdit*>("FolderBox")->setText(folder);
        window.findChild<QPushButton*>("ExportButton")->click();
        QCOMPARE(responder.texts(), QStringList{message});
        // A dialog's result starts out as Rejected, so this shows that the refused export did not
        // accept the window.
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void replacingAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(MessageService::Yes);
        QTest::newRow("no") << int(MessageService::No);
    }
    void replacingAsked()
    {
        QFETCH(int, answer);
        test::MainWindowFixture fixture(1);
        writeVehicleFiles(fixture);
        QTemporaryDir out;
        // Two of the nine target names are taken beforehand. The copies are data files starting
        // with empty quoted items, so a file that starts with "Date," must have been replaced.
        QFile::copy(fixture.dir.filePath("CAR.V-1"), out.filePath("CAR Fuel.csv"));
        QFile::copy(fixture.dir.filePath("CAR.V-1"), out.filePath("CAR Repairs.csv"));
        fixture.responder.queue(answer);
        exportFromMenu(fixture, out.path());

        const auto& question = fixture.responder.messages().first();
        QCOMPARE(question.text, "These files are already in " + QDir::toNativeSeparators(out.path()) +
                                    ":\n\nCAR Fuel.csv\nCAR Repairs.csv\n\nReplace them?");
        QCOMPARE(question.style, int(MessageService::YesNoQuestion));
        const bool replaced = answer == MessageService::Yes;
        QCOMPARE(contentsOf(out.filePath("CAR Fuel.csv")).startsWith("Date,"), replaced);
        // Yes gives the full set of nine, two of them replaced. No stops the whole export, not
        // just the two files in question, so the folder keeps its two copies.
        QCOMPARE(filesIn(out.path()).size(), replaced ? 9 : 2);
        // After Yes, the report of the finished export follows the question; after No, the
        // question stays the only message.
        QCOMPARE(fixture.responder.messages().size(), replaced ? 2 : 1);
    }

    // Nothing is renamed into place before every file is written.
    void failureNamesTheFile()
    {
        test::MainWindowFixture fixture(1);
        writeVehicleFiles(fixture);
        QTemporaryDir out;
        // A folder bearing the second table's file name cannot be replaced by a file. Its name
        // counts as already present, so the question about replacing comes first and needs the
        // queued Yes.
        QVERIFY(QDir(out.path()).mkdir("CAR Maint.csv"));
        fixture.responder.queue(MessageService::Yes);
        exportFromMenu(fixture, out.path());
        QCOMPARE(fixture.responder.messages().size(), 2);
        // Only the start is fixed, since the reason after the colon may differ between systems;
        // the full text is printed if the check fails.
        QVERIFY2(fixture.responder.texts().last().startsWith(
                     "Error exporting " + QDir::toNativeSeparators(out.filePath("CAR Maint.csv")) + ":  "),
                 qPrintable(fixture.responder.texts().last()));
        // The Fuel file comes before the failing one and must not be left behind either.
        QCOMPARE(filesIn(out.path()), QStringList{"CAR Maint.csv"});
    }

    void browseFillsTheFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chosen") << "/media/stick"
                                << "/media/stick";
        // An empty string from the chooser means the user cancelled, and the folder already in the
        // box must stay.
        QTest::newRow("cancelled") << ""
                                   << "/home/start";
    }
    void browseFillsTheFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        QString startedAt;
        setFolderChooser([&](QWidget*, const QString& start) {
            startedAt = start;
            return chosen;
        });
        const Settings settings = vehicle();
        ExportTablesWindow window(settings);
        auto* folder = window.findChild<QLineEdit*>("FolderBox");
        folder->setText("/home/start");
        window.findChild<QPushButton*>("BrowseButton")->click();
        // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // the chooser pointing at variables that are gone.
        setFolderChooser({});
        QCOMPARE(startedAt, QString("/home/start"));
        QCOMPARE(folder->text(), shown);
    }

    void captionsAndDefaultButton()
    {
        const Settings settings = vehicle();
        ExportTablesWindow window(settings);
        QCOMPARE(window.findChild<QCheckBox*>("LocalFormBox")->text(),
                 QString("&Local spreadsheet form (semicolons, decimal comma)"));
        QCOMPARE(window.windowTitle(), QString("Export Tables"));
        // As the default button, Export is also pressed by the Enter key.
        QVERIFY(window.findChild<QPushButton*>("ExportButton")->isDefault());
    }
};
ODOVA_TEST(TestExportTablesWindow)

namespace {

// One cell of a sheet as LibreOffice saved it: its value type ("date",
// "float", "string") and its value (the date, the number, the text).
struct SheetCell {
    // Empty for a blank cell, which carries no value type.
    QString type;
    QString value;
    // Set when the cell carries a formula, whatever its value type, so text that Calc took for a
    // formula can be told from plain text.
    bool formula = false;
};

// The cells of the first sheet of a flat ODF spreadsheet, row by row.
QList<QList<SheetCell>> sheetCells(const QByteArray& fods)
{
    QList<QList<SheetCell>> rows;
    QXmlStreamReader xml(fods);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.qualifiedName() == u"table:table-row") {
            rows.append(QList<SheetCell>());
            continue;
        }
        // Cells that come before any row are passed over, as there is no row to add them to.
        if (xml.qualifiedName() != u"table:table-cell" || rows.isEmpty())
            continue;
        // Taken before the text is read: readElementText moves the reader on to the end of the
        // cell, where the start tag's attributes are no longer available, and the repeat count is
        // still needed after that.
        const QXmlStreamAttributes attributes = xml.attributes();
        SheetCell cell;
        cell.type = attributes.value("office:value-type").toString();
        cell.formula = attributes.hasAttribute("table:formula");
        // Dates and numbers are taken from the attributes, which do not depend on the display
        // language. Other cells keep their text in child elements, so those have to be included.
        if (cell.type == "date")
            cell.value = attributes.value("office:date-value").toString();
        else if (cell.type == "float")
            cell.value = attributes.value("office:value").toString();
        else
            cell.value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // Empty cells up to the end of the row come as one repeated cell.
        const int repeated = std::clamp(attributes.value("table:number-columns-repeated").toInt(), 1, 20);
        for (int i = 0; i < repeated; ++i)
            rows.last().append(cell);
    }
    return rows;
}

} // namespace

// The exported Fuel table opened by LibreOffice Calc: the dates are dates
// and the numbers numbers, in en-US with the common form and in de-DE with
// the local form. Runs when LibreOffice is installed.
class TestExportInCalc : public QObject {
    Q_OBJECT
private slots:
    void datesAndNumbers_data()
    {
        QTest::addColumn<bool>("localForm");
        QTest::addColumn<QString>("filterOptions"); // separator, quote, UTF-8, from line 1, language
        // The first number is the character code of the separator, 44 for a comma and 59 for a
        // semicolon, and has to match the form being written. The language has to match too, since
        // it decides whether 15.43 or 15,43 is read as a number.
        QTest::newRow("en-US, common form") << false << "44,34,76,1,,1033";
        QTest::newRow("de-DE, local form") << true << "59,34,76,1,,1031";
    }
    void datesAndNumbers()
    {
        // Skipped here, not in initTestCase: a skip there leaves QtTest
        // skipping every test class run after this one in the executable.
        if (QStandardPaths::findExecutable("soffice").isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QFETCH(bool, localForm);
        QFETCH(QString, filterOptions);
        CategoryTable table;
        setRow(table, 1, kFillUp);
        // Replaces the text date with a typed one, and the next line turns the note into a
        // formula-like text, which the export must hand over so that Calc keeps it as text.
        table.setCell(1, 1, CellValue::fromDate(QDate(2024, 3, 5)));
        table.setCell(6, 1, CellValue::fromText("=SUM(A1)"));
        const CsvForm form = localForm ? localSpreadsheetForm() : CsvForm();
        QTemporaryDir dir;
        QFile csv(dir.filePath("CAR Fuel.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(exportTableBytes(vehicle(), 1, table, form, kToday));
        // Closing writes out what is still buffered, so that soffice finds the complete file.
        csv.close();

        QProcess calc;
        // A profile of its own inside the temporary folder keeps this run apart from the user's
        // settings and from a LibreOffice that is already open, which could otherwise take over
        // the command.
        calc.start("soffice",
                   {"--headless",
                    "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                    "--infilter=CSV:" + filterOptions, "--convert-to", "fods", "--outdir", dir.path(),
                    csv.fileName()});
        // Allows three minutes, since the first start with a new profile has to set it up. A
        // program that does not start also fails here.
        QVERIFY(calc.waitForFinished(180000));
        QFile sheet(dir.filePath("CAR Fuel.fods"));
        // soffice can finish without having produced a sheet, so its error output is shown when
        // the file is missing.
        QVERIFY2(sheet.open(QIODevice::ReadOnly), calc.readAllStandardError().constData());
        const QList<QList<SheetCell>> rows = sheetCells(sheet.readAll());
        QVERIFY(rows.size() >= 2);
        // Row 0 is the header. The size checks before and after this line keep the indexing below
        // within bounds.
        const QList<SheetCell>& row = rows[1];
        QVERIFY(row.size() >= 9);
        QCOMPARE(row[0].type, QString("date"));
        QCOMPARE(row[0].value, QString("2024-03-05"));
        // The expected values of columns 1 to 7 in export order; column 0 is the date, hence the i
        // + 1 below.
        const QList<double> numbers{12310, 12000, 15.43, 1.199, 18.5, 310, 20.1};
        for (int i = 0; i < numbers.size(); ++i) {
            QCOMPARE(row[i + 1].type, QString("float"));
            QCOMPARE(row[i + 1].value.toDouble(), numbers[i]);
        }
        // The note arrives as a string and without a formula, which is what the apostrophe in the
        // CSV is there for.
        QCOMPARE(row[8].type, QString("string"));
        QVERIFY(!row[8].formula);
    }
};
ODOVA_TEST(TestExportInCalc)

#include "tst_CsvExport.moc"
