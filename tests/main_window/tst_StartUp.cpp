// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/ConflictCopies.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"
#include "vehicles/ChooseVehicle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace odova;

namespace {

// Gives the bytes as they are on disk, since nothing opens the file in text mode, so the tests can
// count carriage returns. A file that can't be opened comes back empty, so a missing file shows up
// as a failed content check in the caller.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks through the window's children at any depth. An unknown name gives null, and the callers
// use the result at once, so the name must match the action's object name exactly.
QAction* action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Gives each name the same short, non-empty content, since the tests using it look at which files
// exist and not at what they hold. QVERIFY leaves only this helper when it fails: the failure is
// recorded, but the calling test runs on.
void writeFiles(const QTemporaryDir& dir, const QStringList& names)
{
    for (const QString& name : names) {
        // Declared inside the loop, so each file is closed and flushed before the next one and
        // before the program starts.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("\"Fuel\"\r\n") > 0);
    }
}

} // namespace

// Start-up checks, the first window and what the program leaves at exit.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void init() { m_previousDir = QDir::currentPath(); }
    // Qt Test runs this after a failed test too, so a current directory changed in one test
    // doesn't carry over into the next.
    void cleanup() { QDir::setCurrent(m_previousDir); }

    // Calls the check directly, without a MainProgram, so no window or data directory is involved.
    // The responder receives the message in place of a user.
    void rootDirectoryRefused()
    {
        test::ScriptedResponder responder;
        QVERIFY(!CheckEnvironment("/"));
        QCOMPARE(
            responder.texts(),
            QStringList{"Sorry, but Odova may not be run in the 'root' directory (/).  Please create a new "
                        "directory (Win3.1) or folder (Win95/98), move all the Odova files into it, and then "
                        "run it from there"});
        QCOMPARE(responder.messages()[0].style, 16);
        QCOMPARE(responder.messages()[0].caption, QString("Running from Root Directory Error"));
    }

    // Follows one first start from the opening dialogs to the files left at exit. The window
    // checks must come before close(), and the file checks after it, because closing is what
    // writes the settings and the column widths.
    void emptyDataDirectoryShowsNoVehicleWindow()
    {
        QTemporaryDir parent;
        // filePath() only builds the name; the test never creates the folder, so the program has
        // to.
        const QString dataDir = parent.filePath("new folder");
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        // Declared after the responder and the recorder, so it is destroyed before them and they
        // are still in place while it shuts down.
        MainProgram program;
        // Behind the About box the window already shows no table and no buttons.
        bool partsBehindAbout = true;
        // Runs while About is open, when StartMainProgram() hasn't returned yet. The flag starts
        // as true, so a callback that never runs fails the test just as a visible table or button
        // would.
        modals.onOpen("About", [&](QDialog&) {
            partsBehindAbout = program.window()->findChild<QTableView*>("Table1")->isVisible() ||
                               program.window()->findChild<QPushButton*>("BButton0")->isVisible();
        });
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dataDir}));
        // The list needs its own parentheses, because the comma inside the braces would otherwise
        // split the macro's arguments.
        QCOMPARE(modals.opened(), (QStringList{"WelcomeIntro", "About"}));
        QVERIFY(!partsBehindAbout);
        MainWindow* window = program.window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QString("Odova"));
        QCOMPARE(window->windowTitle(), QString("Odova"));
        QVERIFY(!window->findChild<QTableView*>("Table1")->isVisible());
        // The window itself is visible by now, so a button reported as not visible is really
        // hidden and not just waiting for its parent to be shown.
        for (int i = 1; i <= 9; ++i)
            QVERIFY(!window->findChild<QPushButton*>(QString("TopButton%1").arg(i))->isVisible());
        for (int i = 0; i <= 4; ++i)
            QVERIFY(!window->findChild<QPushButton*>(QString("BButton%1").arg(i))->isVisible());
        QVERIFY(!window->findChild<QMenu*>("MAnalysis")->isEnabled());
        QVERIFY(!action(window, "MPrint")->isEnabled());
        QCOMPARE(program.state().settings.entry(37), QString("999999"));
        QVERIFY(responder.messages().isEmpty());

        QVERIFY(window->close());
        const QByteArray settings = readFile(dataDir + "/ODOVA-DF.DAT");
        // One line for each of the 150 entries. The equal counts of CRLF and of bare LF together
        // show that no line ends in LF alone.
        QCOMPARE(settings.count("\r\n"), 150);
        QCOMPARE(settings.count('\n'), 150);
        QVERIFY(settings.startsWith("\"Fuel\"\r\n\"Maint.\"\r\n")); // default titles are set up
        // The split counts from zero while entries count from one: index 8 is entry 9, and index
        // 36 below is entry 37, checked in memory above. Splitting at LF leaves the CR on each
        // piece.
        QCOMPARE(settings.split('\n')[8], QByteArray("\"Alerts\"\r"));
        QCOMPARE(settings.split('\n')[36], QByteArray("\"999999\"\r"));

        const QList<QByteArray> widths = readFile(dataDir + "/ODOVA-CW.DAT").split('\n');
        // Eighteen lines, each ended by a line break, split into nineteen pieces, the last one
        // empty.
        QCOMPARE(widths.size(), 19);
        QVERIFY(widths.last().isEmpty());
        for (int i = 0; i < 18; ++i) {
            QVERIFY(widths[i].endsWith('\r'));
            // Eight commas make nine values on each line.
            QCOMPARE(widths[i].count(','), 8);
        }
        QCOMPARE(widths[0], QByteArray("10,10,10,7,7,16,7,7,7\r"));
        QCOMPARE(widths[9], QByteArray("100,100,100,65,70,355,70,70,70\r"));
        QCOMPARE(widths[17], QByteArray("100,100,800,-1,-1,-1,-1,-1,-1\r"));
    }

    // Tries to leave three times: by the menu with No, by closing the window with No, and by the
    // menu with Yes. Both ways out must ask, and a refusal must leave the window, the unsaved mark
    // and the disk as they were.
    void exitWithUnsavedEditsAsksFirst()
    {
        QTemporaryDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        program.state().unsavedChanges = true;
        // A title that differs from the default "Fuel", so the file check at the end can tell that
        // this run's settings were written.
        program.state().settings.setEntry(1, "Gas");

        responder.queue(MessageService::No);
        action(program.window(), "MExit")->trigger();
        QVERIFY(program.window()->isVisible());
        QVERIFY(program.state().unsavedChanges);
        QVERIFY(!QFile::exists(dir.filePath("ODOVA-DF.DAT")));

        responder.queue(MessageService::No);
        QVERIFY(!program.window()->close());
        QVERIFY(program.window()->isVisible());

        responder.queue(MessageService::Yes);
        action(program.window(), "MExit")->trigger();
        QVERIFY(!program.window()->isVisible());
        // One question for each attempt: none was skipped and none asked twice.
        QCOMPARE(responder.messages().size(), 3);
        QVERIFY(readFile(dir.filePath("ODOVA-DF.DAT")).startsWith("\"Gas\"\r\n"));
        QVERIFY(QFile::exists(dir.filePath("ODOVA-CW.DAT")));
    }

    void settingsFromEarlierRunAreLoaded()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("ODOVA-DF.DAT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 150; ++i)
            file.write(i == 79 ? "\"DM\"\r\n" : i == 1 ? "\"Gas\"\r\n" : "\"\"\r\n");
        file.close();
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        QCOMPARE(modals.opened(), QStringList{"About"}); // not a first start
        QCOMPARE(program.state().settings.entry(1), QString("Gas"));
        // The file holds "DM" here, but loading turns it into "$", and the column title below is
        // built with the replaced value. Entry 1 comes through unchanged.
        QCOMPARE(program.state().settings.entry(79), QString("$"));
        QCOMPARE(program.state().titles.slot(7), QString("$/Gal"));
        program.window()->close();
    }

    // A folder in the settings file's place is no first start: the start
    // says it is not a file, and the exit leaves it a folder.
    void folderInPlaceOfTheSettingsIsToldAndKept()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("ODOVA-DF.DAT"));
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        QCOMPARE(modals.opened(), QStringList{"About"});
        const QString notAFile = "ODOVA-DF.DAT is not a file: a folder, a device or a pipe has its name";
        QCOMPARE(responder.texts(),
                 QStringList{"Error loading default settings:  " + notAFile + " (Error #54-3-0-0) "});
        // The failed save is reported but doesn't keep the window open.
        QVERIFY(program.window()->close());
        QCOMPARE(responder.texts().value(1),
                 "Error saving default settings to disk:  " + notAFile + " (Error #54-2-151-0) ");
        QVERIFY(QFileInfo(dir.filePath("ODOVA-DF.DAT")).isDir());
    }

    // Copies left by saves killed before their rename go at start, and
    // nothing else does.
    void startRemovesLeftoverSaveCopies()
    {
        QTemporaryDir dir;
        // The two names with a dot and six letters after a full file name must go, even the
        // settings copy that has no settings file beside it. The three-letter ".bak" stays.
        writeFiles(dir, {"CAR.V-1", "CAR.V-1.cGBJvU", "ODOVA-DF.DAT.AbCdEf", "CAR.V-1.bak"});
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        // The running program's lock beside them is its own.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"CAR.V-1", "CAR.V-1.bak", "ODOVA.LCK"}));
        QVERIFY(responder.messages().isEmpty());
        program.window()->close();
    }

    // An import killed between two renames is finished at start, before
    // the clean-up could take its files for leftovers.
    void startFinishesAnInterruptedImport()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        };
        // Sets up an import stopped halfway: the first rename is still to be made, while the
        // second has its target in place and its source gone. Start has to carry out the one and
        // accept the other as done.
        write("CAR.V-1", "old fuel");
        write("CAR.V-1.AbCdEf", "new fuel");
        write("CAR.V-2", "new maintenance"); // renamed before the kill
        write("ODOVA-JN.DAT", "\"Odova commit journal\",2\r\n"
                              "\"rename\",\"CAR.V-1.AbCdEf\",\"CAR.V-1\"\r\n"
                              "\"rename\",\"CAR.V-2.XyXyXy\",\"CAR.V-2\"\r\n");
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        // The lock of the program that is running stays beside them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"CAR.V-1", "CAR.V-2", "ODOVA.LCK"}));
        // The list of files would look the same if the new copy had been deleted as a leftover;
        // only the content shows that it was renamed over the old file.
        QCOMPARE(readFile(dir.filePath("CAR.V-1")), QByteArray("new fuel"));
        QVERIFY(responder.messages().isEmpty());
        program.window()->close();
    }

    // A sync service's conflict copy is named at start and kept; the vehicle
    // list then names only a copy that came since.
    void startNamesConflictCopiesOnce()
    {
        QTemporaryDir dir;
        writeFiles(dir, {"CAR.V-1", "CAR.sync-conflict-20270105-143200-ABCDEFG.V-1"});
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        // The expected text comes from the program's own function, so this checks which copy is
        // paired with which file, not the wording.
        QCOMPARE(responder.texts(), QStringList{conflictCopiesText(
                                        {{"CAR.sync-conflict-20270105-143200-ABCDEFG.V-1", "CAR.V-1"}})});
        writeFiles(dir, {"CAR (conflicted copy 2027-01-05).V-1"});
        responder.clear();
        // Opens the list twice, and constructing it is enough to report. The single text expected
        // below shows that the second opening repeats nothing.
        for (int opening = 0; opening < 2; ++opening)
            ChooseVehicle list(program.state());
        QCOMPARE(responder.texts(),
                 QStringList{conflictCopiesText({{"CAR (conflicted copy 2027-01-05).V-1", "CAR.V-1"}})});
        QVERIFY(QFile::exists(dir.filePath("CAR.sync-conflict-20270105-143200-ABCDEFG.V-1")));
        program.window()->close();
    }

    // A table changed on disk behind the running program is loaded again
    // unasked, but never under a cell being edited: once the edit ends with
    // nothing changed, it is.
    void changedTableWaitsForTheCellBeingEdited()
    {
        QTemporaryDir dir;
        // Saves as another program would: a full copy is written first and then renamed over
        // CAR.V-1, so a half-written table is never seen. It uses std::rename because
        // QFile::rename won't replace an existing file.
        const auto otherSaves = [&dir](const QByteArray& note) {
            QFile file(dir.filePath("CAR.V-1.AbCdEf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\"\",\"\",\"\"\r\n\"1/2/2024\",\"\",\"\",\"\",\"\",\"" + note + "\"\r\n");
            file.close();
            QVERIFY(std::rename(QFile::encodeName(file.fileName()).constData(),
                                QFile::encodeName(dir.filePath("CAR.V-1")).constData()) == 0);
        };
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        AppState& state = program.state();
        // The base name and category 1 together make the shown table's file CAR.V-1, the one
        // otherSaves() replaces.
        state.settings.setEntry(entry::BaseName, "CAR");
        state.currentCategory = 1;
        program.window()->SetWindow();
        responder.clear();

        CategoryGrid* grid = program.window()->grid();
        program.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.window()));
        // Model indexes count from zero, so this edits row 3, column 6, while the other save fills
        // row 1. The reload must wait for an edit in any row, not only the changed one.
        grid->setCurrentIndex(grid->model()->index(2, 5));
        grid->edit(grid->currentIndex());
        QVERIFY(grid->isEditing() && !state.unsavedChanges);
        otherSaves("theirs");
        // Keeps the event loop running, so a reload that didn't wait would have time to happen and
        // fill the cell.
        QTest::qWait(500);
        QVERIFY(state.table.cell(6, 1).isEmpty());
        grid->endEdit();
        QVERIFY(!state.unsavedChanges);
        // The reload comes through the event loop some time after the edit ends, so this polls.
        // The note is the sixth value of its line, hence column 6 of row 1.
        QTRY_COMPARE(state.table.cell(6, 1).toText(), QString("theirs"));
        QVERIFY(responder.messages().isEmpty());
        program.window()->close();
    }

    void leftoverThatStaysIsReportedAndStartGoesOn()
    {
        QTemporaryDir dir;
        writeFiles(dir, {"CAR.V-1.cGBJvU"});
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        {
            // Covers only the start, so the leftover can't be deleted then, and the directory is
            // released before the window closes.
            test::ReadOnlyDirectory readOnly(dir.path());
            QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        }
        QCOMPARE(
            responder.texts().value(0),
            QString("Error starting Odova:  Path/File access error (CAR.V-1.cGBJvU) (Error #75-1-0-0) "));
        // A leftover copy alone doesn't count as an earlier run, so the welcome still appears.
        QCOMPARE(modals.opened(), (QStringList{"WelcomeIntro", "About"}));
        QVERIFY(program.window()->isVisible());
        program.window()->close();
    }

private:
    // Set anew by init() before each test and read by cleanup() after it.
    QString m_previousDir;
};
ODOVA_TEST(TestStartUp)
#include "tst_StartUp.moc"
