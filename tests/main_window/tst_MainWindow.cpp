// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "MainWindowFixture.h"

#include "core/AlertColours.h"
#include "core/MessageService.h"
#include "main_window/CategoryGrid.h"
#include "testsupport/TestRegistry.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace odova;

namespace {

// Tests the main window as a user sees it: titles, button states and colours, cell texts, and the
// files that Save writes. A typical test builds a MainWindowFixture, writes data files or types
// into cells, clicks a button, then looks at the window, the state, the data folder and the
// messages recorded by the responder. Files a test writes are seen only once a category is loaded,
// so they are written before SelectCategory or SetWindow. Answers to questions are queued before
// the click that asks them. Fixture calls count cells from 1, the model and grid from 0.
QPushButton* button(test::MainWindowFixture& fixture, const QString& name)
{
    return fixture.window->findChild<QPushButton*>(name);
}

// Reads the colour from the palette, not from the screen; verifyFace checks that it is really
// drawn that way.
QColor backOf(QPushButton* button)
{
    return button->palette().color(QPalette::Button);
}

// The button as drawn: inside its bevel most pixels are exactly the back
// colour, and the rest (the text and its smoothed edges) blend it with the
// text colour only, so a channel where the two agree keeps its value. A
// style's gradient over the face would break both.
void verifyFace(QPushButton* button, const ColourPair& colours)
{
    const QImage image = button->grab().toImage();
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    const QColor back = colours.back;
    const QColor text = colours.text;
    // A channel is checked only where back and text agree, with a tolerance of 2. With a red back
    // and white text, red would have to stay at 253 or more, while green and blue could take any
    // value in the smoothed edges.
    const auto kept = [](int pixel, int b, int t) { return b != t || std::abs(pixel - b) <= 2; };
    int exact = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            exact += pixel == back;
            QVERIFY2(kept(pixel.red(), back.red(), text.red()) &&
                         kept(pixel.green(), back.green(), text.green()) &&
                         kept(pixel.blue(), back.blue(), text.blue()),
                     qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel.name())));
        }
    }
    // More than half of the face must be the exact back colour, which also catches a button drawn
    // in the text colour or a blend of both.
    QVERIFY(exact * 2 > inside.width() * inside.height());
}

// Builds a Fuel file with an empty header and the given number of rows. Each row starts where the
// one before ended: row 1 runs from 12000 to 12310, row 2 from 12310 to 12620.
QByteArray fuelFile(int rows)
{
    QByteArray bytes = "\"\",\"\",\"\"\r\n";
    for (int row = 1; row <= rows; ++row)
        bytes += "\"1/" + QByteArray::number(row) + "/2024\",\"" +
                 QByteArray::number(12000 + 310 * (row - 1)) + "\",\"" +
                 QByteArray::number(12000 + 310 * row) + "\",\"18.50\",\"1.199\",\"\"\r\n";
    return bytes;
}

// Takes the URLs the help command opens, in place of the user's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name given to setUrlHandler, so it must stay a slot that
    // takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

// The main window: display states, derived columns as shown, category
// switching, saving, the Alerts button and the bottom buttons.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // The same fill-up for three kinds of vehicle: 310 / 15.43 is 20.1, 15.43 / 310 * 100 is 5.0,
    // and 15.43 / 310 is 0.0498, which one decimal shows as 0.0.
    void derivedColumnsAsShown_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QStringList>("titles"); // columns 7, 8, 9
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("miles") << "Mile"
                               << "" << QStringList{"Miles", "Gal", "MPG"}
                               << QStringList{"310.0", "15.43", "20.1"};
        QTest::newRow("metric per 100")
            << "Mile"
            << "1" << QStringList{"Km", "Lit", "L/100Km"} << QStringList{"310.0", "15.43", "5.0"};
        QTest::newRow("hours") << "Hour"
                               << "" << QStringList{"Hours", "Gal", "GPH"}
                               << QStringList{"310.0", "15.43", "0.0"};
    }
    void derivedColumnsAsShown()
    {
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, shown);
        // The per 100 setting is on for every row, so the miles row also shows that it has no
        // effect without the metric one.
        test::MainWindowFixture fixture(
            1, {{entry::VehicleType, type}, {entry::UnitSystem, metric}, {entry::MetricEfficiency, "1"}});
        fixture.type(1, 2, "12000");
        fixture.type(1, 3, "12310");
        fixture.type(1, 4, "18.50");
        fixture.type(1, 5, "1.199");
        const QAbstractItemModel* model = fixture.window->grid()->model();
        for (int i = 0; i < 3; ++i) {
            // The header is asked for by index from 0, the cell by column from 1: both mean
            // columns 7 to 9.
            QCOMPARE(model->headerData(6 + i, Qt::Horizontal).toString(), titles[i]);
            QCOMPARE(fixture.shown(1, 7 + i), shown[i]);
            QCOMPARE(model->data(model->index(0, 6 + i), Qt::BackgroundRole).value<QColor>(),
                     QColor(255, 255, 224));
        }
        // Readings are shown with one decimal, though the stored text has none.
        QCOMPARE(fixture.shown(1, 2), QString("12000.0"));
        QCOMPARE(fixture.shown(1, 4), QString("18.50"));
        QCOMPARE(fixture.shown(1, 5), QString("1.199"));
        QCOMPARE(fixture.shown(1, 2, Qt::EditRole), QString("12000")); // edits start from the stored text
        // Index 6 is the first derived column and refuses edits; index 5, the notes, is the last
        // that is typed into.
        QVERIFY(!(model->flags(model->index(0, 6)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(0, 5)) & Qt::ItemIsEditable);
    }

    // The forecast column: computed from the Fuel file when the Alerts load,
    // shown light yellow, never typed into and never saved.
    void alertsForecastColumn()
    {
        test::MainWindowFixture fixture(9);
        // The fill-ups give the daily distance: 12900 - 12000 = 900 over the 30 days from 1/1 to
        // 1/31, so 30 a day.
        fixture.dir.write("CAR.V-1", "\"12900\",\"\",\"\"\r\n"
                                     "\"1/1/2026\",\"11000\",\"12000\",\"\",\"\",\"\"\r\n"
                                     "\"1/31/2026\",\"12000\",\"12900\",\"\",\"\",\"\"\r\n");
        const QByteArray alerts = "\"\",\"13800\",\"2/15/2026\"\r\n"
                                  "\"\",\"13800\",\"oil\",\"\",\"\",\"\"\r\n"
                                  "\"2/15/2026\",\"13800\",\"tyres\",\"\",\"\",\"\"\r\n"
                                  "\"4/1/2026\",\"\",\"plates\",\"\",\"\",\"\"\r\n";
        fixture.dir.write("CAR.V-9", alerts);
        // The fixture showed the Alerts before these files existed; showing them again loads the
        // files.
        fixture.window->SetWindow();
        const QAbstractItemModel* model = fixture.window->grid()->model();
        QVERIFY(!fixture.window->grid()->isColumnHidden(3));
        QVERIFY(fixture.window->grid()->isColumnHidden(4));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Due About"));
        // 13800 is 900 past the last reading, so 30 days on from 1/31; February has 28 days in
        // 2026, which makes it 3/2.
        QCOMPARE(fixture.shown(1, 4), QString("about 3/2/2026"));  // 30 a day from 12,900 on 1/31
        QCOMPARE(fixture.shown(2, 4), QString("about 2/15/2026")); // its date comes first
        QCOMPARE(fixture.shown(3, 4), QString());                  // no due reading
        QCOMPARE(model->data(model->index(0, 3), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 224));
        QVERIFY(!(model->flags(model->index(0, 3)) & Qt::ItemIsEditable));
        // A real edit, so that the save has a changed table to write when the file is searched for
        // forecast text.
        fixture.type(3, 3, "plates!");
        button(fixture, "BButton0")->click();
        QVERIFY(!fixture.dir.read("CAR.V-9").contains("about"));
        // The column fits its widest text.
        const QFontMetrics metrics(fixture.window->grid()->font());
        // A two-digit month and day make the longest text the column can hold.
        QVERIFY(fixture.window->grid()->columnWidth(3) > metrics.horizontalAdvance("about 12/31/2026"));
    }

    // The tester follows the model's signals and reports any broken rule as a test failure. It
    // therefore has to be attached before the edit, the change of category and the reshaping.
    // Declared after the fixture, it is destroyed before the model it watches.
    void gridModelKeepsTheModelRules()
    {
        test::MainWindowFixture fixture(1);
        QAbstractItemModelTester tester(fixture.window->grid()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        fixture.type(1, 2, "12000");
        fixture.window->SelectCategory(9);
        fixture.window->SetDefaultWindow(); // reshapes the grid to its row capacity
    }

    // Category 0 means a vehicle without a table: the category buttons can be used, but the grid,
    // the bottom buttons and printing are not available. Choosing a category brings them up and
    // records it as the last one.
    void displayStates()
    {
        test::MainWindowFixture fixture(0);
        QCOMPARE(fixture.window->windowTitle(), QString("Odova: My Car"));
        QVERIFY(!fixture.window->grid()->isVisible());
        QVERIFY(button(fixture, "TopButton1")->isVisible());
        QVERIFY(!button(fixture, "BButton0")->isVisible());
        QVERIFY(fixture.window->findChild<QMenu*>("MAnalysis")->isEnabled());
        QVERIFY(!fixture.window->findChild<QAction*>("MPrint")->isEnabled());

        fixture.window->SelectCategory(2);
        QCOMPARE(fixture.window->windowTitle(), QString("Odova: Maint. For My Car"));
        QVERIFY(fixture.window->grid()->isVisible());
        QVERIFY(fixture.window->findChild<QAction*>("MPrint")->isEnabled());
        QVERIFY(button(fixture, "TopButton2")->isChecked());
        // The number is stored with a leading space, so comparing with "2" would fail.
        QCOMPARE(fixture.state.settings.entry(entry::LastCategory), QString(" 2"));
        // Maint. shows six columns and no Fill... or Recalculate.
        QVERIFY(!fixture.window->grid()->isColumnHidden(5));
        QVERIFY(fixture.window->grid()->isColumnHidden(6));
        // The button keeps its text when it doesn't apply; it is disabled, not hidden.
        QCOMPARE(button(fixture, "BButton3")->text(), QString("F&ill..."));
        QVERIFY(!button(fixture, "BButton3")->isEnabled());
        QVERIFY(!button(fixture, "BButton1")->isEnabled());
        QVERIFY(button(fixture, "BButton4")->isEnabled());
    }

    // Answering No must leave everything as it was, table and buttons included; Yes drops the
    // edits and loads the other category.
    void switchingWithUnsavedEdits()
    {
        test::MainWindowFixture fixture(1);
        fixture.type(1, 6, "note");
        QVERIFY(fixture.state.unsavedChanges);
        // The question is asked and answered inside click(), so the answer has to be waiting.
        fixture.responder.queue(MessageService::No);
        button(fixture, "TopButton2")->click();
        QCOMPARE(fixture.state.currentCategory, 1);
        QCOMPARE(fixture.stored(6, 1), QString("note"));
        // A click checks the clicked button by itself, so after a No the window has to set the
        // buttons back to the category still shown.
        QVERIFY(button(fixture, "TopButton1")->isChecked());
        QVERIFY(!button(fixture, "TopButton2")->isChecked());

        fixture.responder.queue(MessageService::Yes);
        button(fixture, "TopButton2")->click();
        QCOMPARE(fixture.state.currentCategory, 2);
        // Category 2 has no file in this folder, so its table comes up blank.
        QVERIFY(fixture.state.table.isRowBlank(1)); // the edits were given up
        QVERIFY(!fixture.state.unsavedChanges);
        // Two texts for two clicks: the question was asked once each time.
        QCOMPARE(fixture.responder.texts(),
                 QStringList(2, "Data has changed, but has not been saved.  Continue anyway?"));

        fixture.responder.clear();
        button(fixture, "TopButton2")->click(); // the shown category: nothing, not even the question
        QVERIFY(fixture.responder.messages().isEmpty());
        // Clicking a checked button would normally uncheck it; the shown category must stay
        // marked.
        QVERIFY(button(fixture, "TopButton2")->isChecked());
    }

    // Save first has to commit the open edit, since click() doesn't take the focus away from the
    // cell editor. If it didn't, 12310 would be missing from both the row and the header.
    void saveWritesAlertSummary()
    {
        test::MainWindowFixture fixture(1);
        fixture.type(1, 1, "3/1/2024");
        fixture.type(1, 2, "12000");
        fixture.type(1, 3, "12310", false); // still being edited when Save is pressed
        button(fixture, "BButton0")->click();
        QVERIFY(!fixture.state.unsavedChanges);
        QCOMPARE(fixture.dir.read("CAR.V-1"),
                 QByteArray("\"12310\",\"\",\"\"\r\n"
                            "\"3/1/2024\",\"12000\",\"12310\",\"\",\"\",\"\"\r\n"));
    }

    // A full table's last two rows are not written: the save says so, and
    // the header's highest reading is that of the rows the file holds.
    void saveOfRowsPastTheLastWrittenSaysSo()
    {
        // Starts without a category, so that the file can be written before the Fuel table is
        // loaded for the first time.
        test::MainWindowFixture fixture(0);
        const QByteArray full = fuelFile(1998);
        fixture.dir.write("CAR.V-1", full);
        fixture.window->SelectCategory(1);
        fixture.type(1999, 1, "1/1/2026");
        // Higher than any reading in the file, so it would show up in the header if the unwritten
        // row were counted.
        fixture.type(1999, 3, "999999");
        button(fixture, "BButton0")->click();
        QCOMPARE(fixture.responder.texts(),
                 QStringList{"Rows 1999 and 2000 are not saved: a table holds 1998 rows."});
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Odova Vehicle Management"));
        // 12000 + 310 * 1998 = 631380, the end reading of the last row that is written.
        const QByteArray highest = QByteArray::number(12000 + 310 * 1998);
        // Only the header line differs from the file as loaded: the 1998 rows after it come back
        // byte for byte.
        QCOMPARE(fixture.dir.read("CAR.V-1"),
                 "\"" + highest + "\",\"\",\"\"" + full.mid(full.indexOf("\r\n")));

        fixture.responder.clear();
        // Both cells typed into row 1999 are emptied, which makes the row blank again. setCell
        // takes the column first.
        fixture.state.table.setCell(1, 1999, CellValue());
        fixture.state.table.setCell(3, 1999, CellValue());
        button(fixture, "BButton0")->click(); // nothing past row 1998: no word
        QVERIFY(fixture.responder.messages().isEmpty());
    }

    void alertsButtonColours()
    {
        // The colour number has blue in its highest byte: 8388608 is 128 * 65536, so blue 128 with
        // no green or red.
        test::MainWindowFixture fixture(9, {{entry::AccentColour, "8388608"}}); // navy
        QPushButton* alerts = button(fixture, "TopButton9");
        // With no alerts the button has the accent colour like the other categories.
        QCOMPARE(backOf(alerts), QColor(0, 0, 128));
        fixture.type(1, 1, QDate::currentDate().addDays(3).toString("M/d/yyyy"));
        fixture.type(1, 3, "tyres");
        // Three days ahead is within the seven days of warning, but not yet due. The setting is
        // changed after typing, so Recalculate is what brings it into effect.
        fixture.state.settings.setEntry(entry::WarningDays, "7");
        button(fixture, "BButton1")->click(); // Recalculate
        QCOMPARE(fixture.state.settings.entry(entry::AlertState), QString("2"));
        QCOMPARE(backOf(alerts), EarlyWarningColour());
        verifyFace(alerts, warningColours());
        const QAbstractItemModel* model = fixture.window->grid()->model();
        // The date cell itself takes the same warning colour as the button.
        QCOMPARE(model->data(model->index(0, 0), Qt::BackgroundRole).value<QColor>(), EarlyWarningColour());

        // Today counts as due, and Save works out the colours again without a Recalculate.
        fixture.type(1, 1, QDate::currentDate().toString("M/d/yyyy"));
        button(fixture, "BButton0")->click(); // Save
        QCOMPARE(backOf(alerts), QColor(255, 0, 0));
        verifyFace(alerts, dueColours());
        // Without a Fuel file the highest reading is empty; 9999999 is written because the alert
        // has no due reading.
        QVERIFY(fixture.dir.read("CAR.V-9").startsWith(
            "\"\",\"9999999\",\"" + QDate::currentDate().toString("M/d/yyyy").toLatin1() + "\""));
        fixture.window->SelectCategory(1); // the alert colour stays on the deselected button
        QCOMPARE(backOf(alerts), QColor(255, 0, 0));
        QCOMPARE(backOf(button(fixture, "TopButton1")), QColor(0, 0, 128));
    }

    // The last vehicle restored at start is an hours vehicle: its titles.
    void restoredVehicleGetsItsTitles()
    {
        // The current vehicle has no type and the remembered one is an hours vehicle, so an hours
        // title can only come from the restored one. Its entries follow LastBaseName in order: the
        // name is one further on, the type four.
        test::MainWindowFixture fixture(0, {{entry::VehicleType, ""},
                                            {entry::StartVehicle, "1"},
                                            {entry::StartCategory, "1"},
                                            {entry::LastBaseName, "CAR"},
                                            {entry::LastBaseName + 1, "My Tractor"},
                                            {entry::LastBaseName + 4, "Hour"}});
        // SetDefaultWindow brings back the remembered vehicle, and SetWindow then shows it; the
        // titles are read after both.
        fixture.window->SetDefaultWindow();
        fixture.window->SetWindow();
        const QAbstractItemModel* model = fixture.window->grid()->model();
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Start Hr"));
    }

    // The current cell is drawn in the accent colour.
    void currentCellInAccentColour()
    {
        test::MainWindowFixture fixture(4);
        CategoryGrid* grid = fixture.window->grid();
        fixture.select(2, 2);
        // The rectangle is in the viewport's coordinates, so the picture is taken of the viewport
        // and not of the whole grid with its headers. The cell is empty, so no text covers its
        // centre.
        const QRect cell = grid->visualRect(grid->currentIndex());
        // Two colours are tried, because a fixed selection colour from the style could happen to
        // match one of them.
        for (const QColor& accent : {QColor(0, 0, 128), QColor(0, 128, 0)}) {
            grid->setHighlightColour(accent);
            const QColor drawn = grid->viewport()->grab().toImage().pixelColor(cell.center());
            // The style may shade the selection by a step or two.
            QVERIFY2(std::abs(drawn.red() - accent.red()) + std::abs(drawn.green() - accent.green()) +
                             std::abs(drawn.blue() - accent.blue()) <=
                         6,
                     qPrintable(drawn.name()));
        }
    }

    void opensOnFirstEmptyRow()
    {
        test::MainWindowFixture fixture(0);
        fixture.dir.write("CAR.V-1", fuelFile(10));
        fixture.window->SelectCategory(1);
        // Ten rows fill indexes 0 to 9, so the first empty one is index 10.
        QCOMPARE(fixture.window->grid()->currentIndex().row(), 10);
        QCOMPARE(fixture.window->grid()->currentIndex().column(), 0);
        fixture.window->SelectCategory(2);
        // Category 2 has no file: the current cell goes back to the first row and does not stay at
        // 10.
        QCOMPARE(fixture.window->grid()->currentIndex().row(), 0);
    }

    // One filled line among the ten of the PFC file is enough to turn the fourth bottom button red
    // and name it PFC. The file has to be there before the category is chosen.
    void pfcButtonShowsPendingFillups()
    {
        test::MainWindowFixture fixture(0);
        QByteArray pfc;
        for (int line = 1; line <= 10; ++line)
            pfc += line == 3 ? "\"3/1/2024\",\" 20\",\" 1.5\"\r\n" : "\"\",\"\",\"\"\r\n";
        fixture.dir.write("CAR.PFC", pfc);
        fixture.window->SelectCategory(1);
        QCOMPARE(button(fixture, "BButton3")->text(), QString("&PFC..."));
        QCOMPARE(backOf(button(fixture, "BButton3")), QColor(255, 0, 0));
        QVERIFY(fixture.window->HasPartialFillups());
    }

    // Widths are kept in characters, not pixels, and stored when the category is left. Dragging by
    // four digits makes 16 characters 20, which is what the settings must hold for category 1,
    // column 6.
    void columnWidthsSurviveSwitch()
    {
        test::MainWindowFixture fixture(1);
        CategoryGrid* grid = fixture.window->grid();
        const int digit = QFontMetrics(grid->font()).horizontalAdvance('0');
        grid->setColumnWidth(5, grid->columnWidth(5) + 4 * digit); // notes: 16 characters wide, dragged to 20
        fixture.window->SelectCategory(2);
        QCOMPARE(fixture.state.columns.value(1, 6, ColumnConfig::ScreenWidth), 20);
        fixture.window->SelectCategory(1);
        // The first column is 10 characters wide, so its width less 10 digits is the padding
        // around the text. The notes column must come back as 20 digits plus the same padding.
        QCOMPARE(grid->columnWidth(5), 20 * digit + (grid->columnWidth(0) - 10 * digit));
    }

    void helpCommand()
    {
        test::MainWindowFixture fixture(1);
        const QString helpFile = QCoreApplication::applicationDirPath() + "/odova60.html";
        UrlCatcher catcher;
        // The handler applies to the whole process, so it is removed again below; left in place,
        // it would point to a destroyed catcher and break the test that follows.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        fixture.type(1, 6, "pending", false);
        fixture.window->findChild<QAction*>("MVHelp")->trigger();
        QCOMPARE(fixture.stored(6, 1), QString("pending")); // the edit was committed first
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(helpFile)});

        // Moving the help file away makes the second call fail. It is moved back before the
        // messages are compared, so that a failed comparison can't leave it missing for other
        // tests.
        QVERIFY(QFile::rename(helpFile, helpFile + ".away"));
        fixture.window->OpenHelp();
        QVERIFY(QFile::rename(helpFile + ".away", helpFile));
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(fixture.responder.texts(), QStringList{"Can't find Odova's help file: " + helpFile});
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Odova Vehicle Management"));
        // Still the one URL from the first call: nothing is opened when the file isn't there.
        QCOMPARE(catcher.urls.size(), 1);
    }

    // With no program to show it (as on the offscreen platform) the report
    // names the file, so the user can open it some other way.
    void helpWithoutViewerNamesTheFile()
    {
        test::MainWindowFixture fixture(1);
        fixture.window->OpenHelp();
        const QString helpFile = QCoreApplication::applicationDirPath() + "/odova60.html";
        // No URL handler is set here, so the request goes to the platform, and its failure must be
        // reported exactly once.
        QCOMPARE(fixture.responder.messages().size(), 1);
        QVERIFY2(fixture.responder.texts()[0].endsWith("Open this file in a web browser: " + helpFile),
                 qPrintable(fixture.responder.texts()[0]));
        QCOMPARE(fixture.responder.messages()[0].caption, QString("Odova Error"));
    }

    void arrangedOnResize()
    {
        test::MainWindowFixture fixture(1);
        fixture.window->resize(800, 400);
        QWidget* central = fixture.window->centralWidget();
        // The new size reaches the central widget through the event loop, so the test waits for it
        // before it looks at the positions.
        QTRY_COMPARE(central->width(), 800);
        QPushButton* first = button(fixture, "TopButton1");
        QPushButton* alerts = button(fixture, "TopButton9");
        QCOMPARE(first->geometry().left(), 1);
        // QRect's right() is left + width - 1, so width - 2 leaves one free pixel at the edge, the
        // same margin as at the left.
        QCOMPARE(alerts->geometry().right(), central->width() - 2);
        QCOMPARE(button(fixture, "BButton4")->geometry().right(), central->width() - 2);
        QCOMPARE(fixture.window->grid()->geometry().width(), central->width());
    }
};
ODOVA_TEST(TestMainWindow)
#include "tst_MainWindow.moc"
