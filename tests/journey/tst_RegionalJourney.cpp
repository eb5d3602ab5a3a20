// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/FormatPattern.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "core/ui/DateBox.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/Controls.h"
#include "testsupport/GridTyping.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleListFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace odova;
using test::child;

namespace {

// What a user of each regional setting sees of three dates. CTest runs this
// test once per row, with LC_ALL set as a desktop session sets it.
struct SessionDates {
    const char* locale;
    QString march2;     // 2 March 2026
    QString march16;    // 16 March 2026
    QString july20;     // 20 July 2026
    QString january15;  // 15 January 2024
    QString december31; // 31 December 2026
    QString costOf1850; // "18,50" typed as a cost: a decimal comma is a point
};

const SessionDates kSessions[] = {
    {"en_US", "3/2/2026", "3/16/2026", "7/20/2026", "1/15/2024", "12/31/2026", "1850"},
    {"en_GB", "02/03/2026", "16/03/2026", "20/07/2026", "15/01/2024", "31/12/2026", "1850"},
    {"de_DE", "02.03.2026", "16.03.2026", "20.07.2026", "15.01.2024", "31.12.2026", "18.50"},
    {"fr_FR", "02/03/2026", "16/03/2026", "20/07/2026", "15/01/2024", "31/12/2026", "18.50"},
    {"sv_SE", "2026-03-02", "2026-03-16", "2026-07-20", "2024-01-15", "2026-12-31", "18.50"},
    {"ja_JP", "2026/03/02", "2026/03/16", "2026/07/20", "2024/01/15", "2026/12/31", "1850"},
};

const SessionDates* session()
{
    for (const SessionDates& each : kSessions)
        if (QLocale::system().name() == QLatin1String(each.locale))
            return &each;
    return nullptr;
}

QByteArray lines(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record + "\r\n";
    return bytes;
}

// Every table's header: the highest reading, the lowest due reading and the
// earliest due date.
const QByteArray kHeader = R"("12900","15000","12/31/2026")";

// A vehicle's files as the program writes them under US settings: "VAN",
// started on 1/15/2024, two fill-ups, an oil change, an alert and a
// partial fill-up not yet entered.
const QMap<QString, QByteArray> kUsFolder{
    {"VAN.V-1", lines({kHeader, R"("3/2/2026","12300","12600","38.45","3.199","")",
                       R"("3/16/2026","12600","12900","37.20","3.1","full")"})},
    {"VAN.V-2", lines({kHeader, R"("3/16/2026","12900","Oil change","Shop","49.95","")"})},
    {"VAN.V-9", lines({kHeader, R"("12/31/2026","15000","Inspection","","","")"})},
    {"VAN.PFC",
     lines({R"("3/2/2026"," 20.5"," 3.199")", R"("","","")", R"("","","")", R"("","","")", R"("","","")",
            R"("","","")", R"("","","")", R"("","","")", R"("","","")", R"("","","")"})},
};

void writeUsFolder(test::TempDataDir& dir)
{
    for (auto file = kUsFolder.begin(); file != kUsFolder.end(); ++file)
        dir.write(file.key(), file.value());
    dir.write("ODOVA-VL.DAT", test::vehicleListFile({{"Blue Van", "1/15/2024", "12000", "Mile", "VAN"}}));
    // The settings of a user who opens the last vehicle at its Fuel table.
    AppState state;
    LoadSettings(state); // the defaults of a first start
    Settings& settings = state.settings;
    const QStringList vehicle{"VAN", "Blue Van", "12000", "1/15/2024", "Mile"};
    for (int offset = 0; offset < 5; ++offset) {
        settings.setEntry(entry::BaseName + offset, vehicle[offset]);
        settings.setEntry(entry::LastBaseName + offset, vehicle[offset]);
    }
    settings.setEntry(entry::StartVehicle, " 1");
    settings.setEntry(entry::StartCategory, " 1");
    settings.setEntry(entry::HideAboutAtStart, "1");
    settings.setEntry(entry::CurrencySymbol, "$");
    settings.setEntry(91, "3/1/2026");
    settings.setEntry(92, "3/31/2026");
    SaveSettings(state);
    LoadColumnWidths(state); // the widths a first start has
    SaveColumnWidths(state);
}

// The main program started on the folder as the user starts it.
struct Session {
    explicit Session(test::TempDataDir& dir)
    {
        started = program.StartMainProgram({"odova60", "--data-dir", dir.path()});
    }
    ~Session()
    {
        if (program.window())
            program.window()->close();
    }

    QString shown(int row, int column)
    {
        const QAbstractItemModel* model = program.window()->grid()->model();
        return model->data(model->index(row - 1, column - 1)).toString();
    }

    test::ScriptedResponder responder;
    test::ModalRecorder modals;
    MainProgram program;
    bool started = false;
};

} // namespace

// The program under the session's regional settings, on a folder made under
// US settings.
class TestRegionalJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(session(), qPrintable("no dates known for the locale " + QLocale::system().name()));
    }

    // Nothing about the regional settings stops the start, and every date of
    // the US-made files shows in the user's order.
    void usFilesShowInTheUsersOrder()
    {
        test::TempDataDir dir;
        writeUsFolder(dir);
        Session s(dir);
        QVERIFY(s.started);
        QVERIFY(s.responder.messages().isEmpty());
        QCOMPARE(s.program.window()->windowTitle(), QString("Odova: Fuel For Blue Van"));
        QCOMPARE(s.shown(1, 1), session()->march2);
        QCOMPARE(s.shown(2, 1), session()->march16);
        QCOMPARE(s.shown(2, 9), QString("25.0")); // 300 / (37.20 / 3.1), with its point
        child(s.program.window(), "TopButton9")->click();
        QCOMPARE(s.shown(1, 1), session()->december31);

        QString vehicleStart;
        s.modals.onOpen("ChooseVehicle", [&](QDialog& list) {
            const QAbstractItemModel* model = child<QTableView>(&list, "VehicleGrid")->model();
            vehicleStart = model->data(model->index(0, 1)).toString();
        });
        QStringList statisticsRange;
        s.modals.onOpen("Statistics", [&](QDialog& statistics) {
            for (int box = 1; box <= 2; ++box)
                statisticsRange << child<QLineEdit>(&statistics, QString("TextBox%1").arg(box))->text();
        });
        s.program.window()->findChild<QAction*>("MOpen")->trigger();
        s.program.window()->findChild<QAction*>("MStats")->trigger();
        QCOMPARE(vehicleStart, session()->january15);
        QCOMPARE(statisticsRange.value(0), session()->january15);
        QCOMPARE(statisticsRange.value(1), shownDateText(QDate::currentDate()));
    }

    // A date typed in the user's order, "x" and the ditto key are stored
    // month first; typed and formatted numbers keep their point.
    void typedDatesAreStoredMonthFirst()
    {
        test::TempDataDir dir;
        writeUsFolder(dir);
        Session s(dir);
        CategoryGrid* grid = s.program.window()->grid();
        test::typeIntoGrid(grid, 3, 1, session()->july20);
        test::typeIntoGrid(grid, 3, 2, "x");
        test::typeIntoGrid(grid, 3, 3, "13200");
        test::typeIntoGrid(grid, 3, 4, "18.50");
        test::typeIntoGrid(grid, 3, 5, "3.199");
        test::typeIntoGrid(grid, 4, 1, "x");
        test::typeIntoGrid(grid, 5, 1, "\"");
        QCOMPARE(s.shown(3, 1), session()->july20);
        QCOMPARE(s.shown(5, 1), shownDateText(QDate::currentDate()));
        child(s.program.window(), "BButton0")->click();
        QVERIFY(s.responder.messages().isEmpty());
        const QByteArray today = QDate::currentDate().toString("M/d/yyyy").toLatin1();
        const QByteArray fuel = dir.read("VAN.V-1");
        QVERIFY2(fuel.contains("\r\n\"7/20/2026\",\"12900\",\"13200\",\"18.50\",\"3.199\",\"\"\r\n"
                               "\"" +
                               today +
                               "\",\"\",\"\",\"\",\"\",\"\"\r\n"
                               "\"" +
                               today + "\",\"\",\"\",\"\",\"\",\"\"\r\n"),
                 fuel.constData());
        QCOMPARE(formatPattern(1234.5, "#,##0.00"), QString("1,234.50"));
    }

    // A comma typed in a cost is the decimal mark where the regional settings
    // write one (the keypad's decimal key types it), and a thousands
    // separator, dropped, where they do not.
    void typedDecimalCommaKeepsTheAmount()
    {
        test::TempDataDir dir;
        writeUsFolder(dir);
        Session s(dir);
        test::typeIntoGrid(s.program.window()->grid(), 3, 4, "18,50");
        QCOMPARE(s.program.state().table.cell(4, 3).toText(), session()->costOf1850);
    }

    // The partial fill-ups calculator and the filler hand their dates to the
    // grid, which shows them in the user's order and saves them month first.
    void toolDatesAreStoredMonthFirst()
    {
        test::TempDataDir dir;
        writeUsFolder(dir);
        Session s(dir);
        MainWindow* window = s.program.window();
        s.modals.onOpen("PartialFillups", [](QDialog& pfc) {
            auto* sheet = child<QTableView>(&pfc, "Grid");
            test::typeIntoGrid(sheet, 8, 1, session()->july20);
            test::typeIntoGrid(sheet, 8, 2, "20");
            test::typeIntoGrid(sheet, 8, 3, "3.2");
            test::click(&pfc, "EnterPFButton");
            test::click(&pfc, "CloseButton");
        });
        test::click(window, "BButton3");
        QCOMPARE(s.shown(3, 1), session()->july20);
        test::click(window, "BButton0");
        QVERIFY2(dir.read("VAN.V-1").contains("\r\n\"7/20/2026\",\"\",\"\",\"40.5\","), dir.read("VAN.V-1"));

        test::click(window, "TopButton4");
        s.modals.onOpen("TableFiller", [](QDialog& filler) {
            test::setBox(&filler, "DateBox", session()->january15);
            test::setBox(&filler, "MonthsBox", "1");
            test::setBox(&filler, "QtyBox", "2");
            test::setBox(&filler, "DescriptionBox", "Policy");
            test::click(&filler, "EnterButton");
            test::click(&filler, "CloseButton");
        });
        test::click(window, "BButton3");
        QCOMPARE(s.shown(1, 1), session()->january15);
        test::click(window, "BButton0");
        QCOMPARE(dir.read("VAN.V-4"), lines({kHeader, R"("1/15/2024","Policy","","","","")",
                                             R"("2/15/2024","Policy","","","","")"}));
        QCOMPARE(s.responder.texts(), QStringList{"Data filled into the table"});
    }

    // The date boxes of the statistics, printing, filler and graphs windows
    // take the user's form as typed, key by key.
    void dateBoxTakesTheUsersForm()
    {
        DateBox box("Box", "Error filtering the box");
        QTest::keyClicks(&box, session()->july20);
        QCOMPARE(box.text(), session()->july20);
        QCOMPARE(box.date(QDate(2027, 1, 3)), std::optional<QDate>(QDate(2026, 7, 20)));
        box.setDate(QDate(2024, 1, 15));
        QCOMPARE(box.text(), session()->january15);
    }

    // Opening and saving every file without an edit leaves its bytes alone.
    void untouchedFilesKeepTheirBytes()
    {
        test::TempDataDir dir;
        writeUsFolder(dir);
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            before.insert(name, dir.read(name));
        {
            Session s(dir);
            MainWindow* window = s.program.window();
            for (const int category : {1, 2, 9}) {
                child(window, QString("TopButton%1").arg(category))->click();
                child(window, "BButton0")->click();
            }
            child(window, "TopButton1")->click();
            s.modals.onOpen("ChooseVehicle", [](QDialog& list) { child(&list, "SaveButton")->click(); });
            s.modals.onOpen("PartialFillups", [](QDialog& pfc) { pfc.close(); });
            window->findChild<QAction*>("MOpen")->trigger();
            child(window, "BButton3")->click();
            QCOMPARE(s.modals.opened(), (QStringList{"ChooseVehicle", "PartialFillups"}));
            QVERIFY(s.responder.messages().isEmpty());
        }
        // The exit writes the settings and widths with the session's window
        // places: those two are read and written once more on their own.
        for (const QString& name : {kSettingsFile, kColumnWidthFile})
            dir.write(name, before.value(name));
        AppState state;
        LoadSettings(state);
        LoadColumnWidths(state);
        SaveSettings(state);
        SaveColumnWidths(state);
        for (auto file = before.begin(); file != before.end(); ++file)
            QCOMPARE(file.key().toLatin1() + ": " + dir.read(file.key()),
                     file.key().toLatin1() + ": " + file.value());
    }
};
ODOVA_TEST(TestRegionalJourney)
#include "tst_RegionalJourney.moc"
