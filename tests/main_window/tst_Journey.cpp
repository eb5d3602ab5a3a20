// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/Controls.h"
#include "testsupport/GridTyping.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleListFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace odova;
using test::child;

namespace {

// Drives the whole program through its dialogs, menus and buttons: a first start on an empty data
// folder, choosing a vehicle, entering fill-ups and an alert, and leaving. It then compares the
// files left behind byte by byte and starts again on the same folder to see that vehicle, category
// and tables come back. The second half depends on what the first has saved, so the steps can't be
// reordered or split.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A new user's first session and the next start, as the user goes.
class TestJourney : public QObject {
    Q_OBJECT
private slots:
    void firstSessionAndNextStart()
    {
        QTemporaryDir dir;
        // The current directory belongs to the whole process; it is put back after each of the two
        // runs, so that later tests find it unchanged.
        const QString previousDir = QDir::currentPath();
        const QStringList arguments{"odova60", "--data-dir", dir.path()};
        const QString today = QDate::currentDate().toString("M/d/yyyy");
        // Outlives both programs, so the checks for no messages cover the first session as well as
        // the next start.
        test::ScriptedResponder responder;
        {
            // This block ends the first program before the files are read and the second one
            // starts. A program still alive would hold the folder's lock, and the next start would
            // ask about it.
            test::ModalRecorder modals;
            // The answers to the dialogs are set up beforehand, because the first three open
            // inside StartMainProgram, before it returns to the test.
            modals.onOpen("WelcomeIntro", [](QDialog& welcome) {
                child(&welcome, "ISetupButton")->click();
                child(&welcome, "ContinueButton")->click();
            });
            modals.onOpen("International", [](QDialog& international) { international.close(); });
            modals.onOpen("About", [](QDialog& about) { child(&about, "CloseButton")->click(); });
            modals.onOpen("ChooseVehicle", test::useVehicleList);

            MainProgram program;
            QVERIFY(program.StartMainProgram(arguments));
            QCOMPARE(modals.opened(), (QStringList{"WelcomeIntro", "International", "About"}));
            MainWindow* window = program.window();
            QCOMPARE(window->windowTitle(), QString("Odova"));

            program.window()->findChild<QAction*>("MOpen")->trigger();
            QCOMPARE(modals.opened().last(), QString("ChooseVehicle"));
            QCOMPARE(window->windowTitle(), QString("Odova: Blue Van"));
            QVERIFY(QFile::exists(dir.filePath("ODOVA-VL.DAT")));

            child(window, "TopButton1")->click();
            QCOMPARE(window->windowTitle(), QString("Odova: Fuel For Blue Van"));
            CategoryGrid* grid = window->grid();
            // An "x" stands for a default: in the date column it is today's date.
            test::typeIntoGrid(grid, 1, 1, "x");
            test::typeIntoGrid(grid, 1, 2, "x"); // the vehicle's start reading
            test::typeIntoGrid(grid, 1, 3, "12310");
            test::typeIntoGrid(grid, 1, 4, "38.45");
            test::typeIntoGrid(grid, 1, 5, "3.199");
            test::typeIntoGrid(grid, 2, 1, "x");
            test::typeIntoGrid(grid, 2, 2, "x"); // the end reading above
            test::typeIntoGrid(grid, 2, 3, "12620");
            // cell takes column then row, typeIntoGrid row then column. The second fill-up starts
            // at 12310, where the first one ended.
            QCOMPARE(program.state().table.cell(2, 2).toText(), QString("12310"));
            // Without this save, changing to the Alerts would ask about unsaved data, and the
            // check for no messages below would fail.
            child(window, "BButton0")->click(); // Save

            child(window, "TopButton9")->click();
            QCOMPARE(window->windowTitle(), QString("Odova: Alerts For Blue Van"));
            test::typeIntoGrid(window->grid(), 1, 1, "x");
            test::typeIntoGrid(window->grid(), 1, 3, "Oil change");
            child(window, "BButton0")->click();
            // An alert dated today is already due, so saving it colours the Alerts button.
            QCOMPARE(child(window, "TopButton9")->palette().color(QPalette::Button), dueColour());

            // The Setup window would set these: reopen the last vehicle and category.
            program.state().settings.setEntry(60, " 1");
            program.state().settings.setEntry(61, " 10");
            window->findChild<QAction*>("MExit")->trigger();
            QVERIFY(!window->isVisible());
        }
        QVERIFY(responder.messages().isEmpty());
        QDir::setCurrent(previousDir);
        const QByteArray day = today.toLatin1();
        // The header line starts with the highest end reading, 12620. The rows hold the six typed
        // columns; the derived ones are not written.
        QCOMPARE(readFile(dir.filePath("VAN.V-1")),
                 "\"12620\",\"\",\"\"\r\n\"" + day + "\",\"12000\",\"12310\",\"38.45\",\"3.199\",\"\"\r\n\"" +
                     day + "\",\"12310\",\"12620\",\"\",\"\",\"\"\r\n");
        // The Alerts header carries the Fuel table's highest reading, then the due reading and due
        // date. The one alert has a date but no reading, which is written as 9999999.
        QCOMPARE(readFile(dir.filePath("VAN.V-9")), "\"12620\",\"9999999\",\"" + day + "\"\r\n\"" + day +
                                                        "\",\"\",\"Oil change\",\"\",\"\",\"\"\r\n");
        const QByteArray settings = readFile(dir.filePath("ODOVA-DF.DAT"));
        QCOMPARE(settings.count("\r\n"), 150);
        // The chosen vehicle is copied into the settings with its base name first; the vehicle
        // list below has the base name last.
        QVERIFY(
            settings.contains("\r\n\"VAN\"\r\n\"Blue Van\"\r\n\"12000\"\r\n\"1/1/2024\"\r\n\"Mile\"\r\n"));
        const QByteArray vehicles = readFile(dir.filePath("ODOVA-VL.DAT"));
        QCOMPARE(vehicles.count("\r\n"), 201);
        QVERIFY(vehicles.contains("\r\n\"Blue Van\",\"1/1/2024\",\"12000\",\"Mile\",\"VAN\"\r\n"
                                  "\"Red Car\",\"1/1/2024\",\"500\",\"Mile\",\"CAR\"\r\n"));

        // A new recorder, so the list of opened dialogs starts empty. The welcome and
        // international dialogs belong to the first start and must not come again.
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram(arguments));
        QCOMPARE(modals.opened(), QStringList{"About"});
        MainWindow* window = program.window();
        // Nothing was clicked yet: vehicle and category come from the settings saved at exit.
        QCOMPARE(window->windowTitle(), QString("Odova: Alerts For Blue Van"));
        QCOMPARE(program.state().table.cell(3, 1).toText(), QString("Oil change"));
        QCOMPARE(program.state().table.cell(1, 1).toText(), today);
        QCOMPARE(child(window, "TopButton9")->palette().color(QPalette::Button), dueColour());
        child(window, "TopButton1")->click();
        // Exactly the two saved fill-ups are read back, without extra blank rows.
        QCOMPARE(program.state().table.rowCount(), 2);
        QCOMPARE(program.state().table.cell(3, 2).toText(), QString("12620"));
        QVERIFY(responder.messages().isEmpty());
        window->close();
        QDir::setCurrent(previousDir);
    }
};
ODOVA_TEST(TestJourney)
#include "tst_Journey.moc"
