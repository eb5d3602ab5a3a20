// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/MessageService.h"
#include "core/SettingsFiles.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <cstdio>

using namespace odova;

namespace {

QString inUseQuestion(const QString& dir, qint64 pid)
{
    return "The data folder " + dir + " is in use by another Odova (on " + QSysInfo::machineHostName() +
           ", process " + QString::number(pid) +
           ").\n\nDo you want to open it read-only?  You can look at everything, but nothing can be saved, "
           "imported or set up.  Choose No to quit.";
}

bool start(MainProgram& program, const test::TempDataDir& dir)
{
    return program.StartMainProgram({"odova60", "--data-dir", dir.path()});
}

} // namespace

// One main program per data folder: the lock, the second start and the
// read-only program it may become.
class TestDataFolderLock : public QObject {
    Q_OBJECT
private slots:
    void secondStartQuitsWhenTold()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram first;
        QVERIFY(start(first, dir));
        responder.clear();

        MainProgram second;
        responder.queue(MessageService::No);
        QVERIFY(!start(second, dir));
        QCOMPARE(responder.texts(),
                 QStringList{inUseQuestion(dir.path(), QCoreApplication::applicationPid())});
        QCOMPARE(responder.messages()[0].style, int(MessageService::YesNoExclamation));
        QVERIFY(!second.window());
    }

    // Read-only: a save is refused with a sentence saying why, the file and
    // the folder's leftovers stay as they are (the holder may be saving).
    void secondStartOpensReadOnly()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram first;
        QVERIFY(start(first, dir));
        const QByteArray settings = dir.read("ODOVA-DF.DAT");
        dir.write("CAR.V-1.cGBJvU", "\"in the middle of a save\"\r\n");
        responder.clear();

        MainProgram second;
        responder.queue(MessageService::Yes);
        QVERIFY(start(second, dir));
        QVERIFY(dir.exists("CAR.V-1.cGBJvU"));
        QVERIFY(second.window()->windowTitle().endsWith(" (read-only)"));
        QVERIFY(!first.window()->windowTitle().endsWith(" (read-only)"));
        responder.clear();
        second.state().settings.setEntry(17, "Renamed Van");
        SaveSettings(second.state());
        QCOMPARE(
            responder.texts(),
            QStringList{"Error saving default settings to disk:  The data folder is open read-only, because "
                        "another Odova is using it: nothing was saved (Error #70-2-151-0) "});
        QCOMPARE(dir.read("ODOVA-DF.DAT"), settings);

        // Its exit leaves the holder's files alone without a word.
        responder.clear();
        const QByteArray widths = dir.read("ODOVA-CW.DAT");
        second.window()->ExitCommand();
        QVERIFY(responder.texts().isEmpty());
        QCOMPARE(dir.read("ODOVA-DF.DAT"), settings);
        QCOMPARE(dir.read("ODOVA-CW.DAT"), widths);
    }

    // The read-only program follows the saves of the holder (on this or
    // another computer, its files replaced by rename): a table it holds no
    // edits of is loaded again unasked, as are the settings. With edits it
    // stays as it is, and its save is refused without a question.
    void readOnlyProgramFollowsTheHolder()
    {
        test::TempDataDir dir;
        QList<QByteArray> settings(Settings::Count, "\"\"\r");
        settings.append(QByteArray());
        dir.write("ODOVA-DF.DAT", settings.join('\n'));
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram first;
        QVERIFY(start(first, dir));
        MainProgram second;
        responder.queue(MessageService::Yes);
        QVERIFY(start(second, dir));
        AppState& state = second.state();
        state.settings.setEntry(entry::BaseName, "CAR");
        state.currentCategory = 1;
        QVERIFY(LoadCategory(state, 1));
        responder.clear();
        const auto holderSaves = [&dir](const QString& name, const QByteArray& bytes) {
            dir.write(name + ".AbCdEf", bytes);
            QVERIFY(std::rename(QFile::encodeName(dir.filePath(name + ".AbCdEf")).constData(),
                                QFile::encodeName(dir.filePath(name)).constData()) == 0);
        };
        const auto fuelFile = [](const QByteArray& note) {
            return "\"\",\"\",\"\"\r\n\"1/2/2024\",\"\",\"\",\"\",\"\",\"" + note + "\"\r\n";
        };

        holderSaves("CAR.V-1", fuelFile("first note"));
        QTRY_COMPARE(state.table.cell(6, 1).toText(), QString("first note"));
        settings[99] = "\"the holder's\"\r";
        holderSaves("ODOVA-DF.DAT", settings.join('\n'));
        QTRY_COMPARE(state.settings.entry(100), QString("the holder's"));
        QCOMPARE(state.settings.entry(entry::BaseName), QString("CAR"));

        state.table.setCell(6, 1, CellValue::fromText("mine"));
        state.unsavedChanges = true;
        holderSaves("CAR.V-1", fuelFile("second note"));
        // Time for the watch to look: what it sees changes nothing.
        QTest::qWait(500);
        QCOMPARE(state.table.cell(6, 1).toText(), QString("mine"));
        SaveCategory(state);
        QCOMPARE(responder.texts(),
                 QStringList{"Error saving data to disk:  The data folder is open read-only, because another "
                             "Odova is using it: nothing was saved (Error #70-3-1-7) "});
        QCOMPARE(dir.read("CAR.V-1"), fuelFile("second note"));
    }

    void lockEndsWithTheProgram()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        {
            MainProgram first;
            QVERIFY(start(first, dir));
            QVERIFY(dir.exists("ODOVA.LCK"));
        }
        QVERIFY(!dir.exists("ODOVA.LCK"));
        responder.clear();
        MainProgram second;
        QVERIFY(start(second, dir));
        QVERIFY(responder.messages().isEmpty());
    }

    // A holder killed without a word leaves its lock behind; the next start
    // takes it over and asks nothing.
    void staleLockTakenOverAfterKill()
    {
        test::TempDataDir dir;
        QProcess child;
        child.start(QStringLiteral(ODOVA_LOCK_HOLDER_CHILD), {dir.path()});
        QVERIFY(child.waitForReadyRead());
        QVERIFY(dir.read("ODOVA.LCK").startsWith(QByteArray::number(child.processId()) + '\n'));
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(dir.exists("ODOVA.LCK"));

        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(start(program, dir));
        QVERIFY(responder.messages().isEmpty());
        QVERIFY(
            dir.read("ODOVA.LCK").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
};
ODOVA_TEST(TestDataFolderLock)
#include "tst_DataFolderLock.moc"
