// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/MessageService.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace odova;

namespace {

QByteArray fileWith(const QByteArray& note)
{
    return "\"\",\"\",\"\"\r\n\"1/2/2024\",\"\",\"\",\"\",\"\",\"" + note + "\"\r\n";
}

// A program state holding the category file's table as loaded.
AppState loadedState()
{
    AppState state;
    state.settings.setEntry(entry::BaseName, "CAR1");
    state.currentCategory = 1; // kept when there is no file yet
    LoadCategory(state, 1);
    return state;
}

void edit(AppState& state, const QString& note)
{
    state.table.setCell(6, 1, CellValue::fromText(note));
    state.unsavedChanges = true;
}

// Another program state on the same folder, loaded from it too, saves each
// note in turn.
void saveFromOther(const QStringList& notes)
{
    AppState other = loadedState();
    for (const QString& note : notes) {
        edit(other, note);
        SaveCategory(other);
    }
}

QStringList copiesIn(const test::TempDataDir& dir)
{
    return QDir(dir.path()).entryList({"CAR1.V-1 (conflict *).txt"}, QDir::Files);
}

} // namespace

// Two programs on one folder: a save over a category file that the other
// changed since it was loaded asks first, and does what was answered.
class TestChangedOnDisk : public QObject {
    Q_OBJECT
private slots:
    void saveOverChangedFile_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("copy"); // empty: none made
        QTest::addColumn<QString>("shown");   // the note the table holds after
        QTest::addColumn<bool>("unsaved");

        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        QTest::newRow("reload") << QList<int>{yes, yes} << fileWith("theirs") << QByteArray() << "theirs"
                                << false;
        QTest::newRow("reload refused")
            << QList<int>{yes, no} << fileWith("theirs") << QByteArray() << "mine" << true;
        QTest::newRow("keep both") << QList<int>{no, yes} << fileWith("theirs") << fileWith("mine")
                                   << "theirs" << false;
        QTest::newRow("overwrite") << QList<int>{no, no} << fileWith("mine") << QByteArray() << "mine"
                                   << false;
    }
    void saveOverChangedFile()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, copy);
        QFETCH(QString, shown);
        QFETCH(bool, unsaved);
        test::TempDataDir dir;
        dir.write("CAR1.V-1", fileWith("first"));
        AppState ours = loadedState();
        saveFromOther({"theirs"});
        QCOMPARE(dir.read("CAR1.V-1"), fileWith("theirs"));

        test::ScriptedResponder responder;
        for (int answer : answers)
            responder.queue(answer);
        edit(ours, "mine");
        SaveCategory(ours);
        QCOMPARE(responder.messages().size(), answers.size());
        QVERIFY(responder.texts().value(0).startsWith("CAR1.V-1 has changed on disk since Odova loaded it"));
        QCOMPARE(dir.read("CAR1.V-1"), file);
        const QStringList copies = copiesIn(dir);
        QCOMPARE(copies.size(), copy.isEmpty() ? 0 : 1);
        if (!copy.isEmpty())
            QCOMPARE(dir.read(copies.value(0)), copy);
        QCOMPARE(ours.table.cell(6, 1).toText(), shown);
        QCOMPARE(ours.unsavedChanges, unsaved);
    }

    // What is on disk is what the table was saved as or reloaded from: the
    // next save asks nothing. So does a save over a file written again with
    // the same bytes.
    void noQuestionWhenTheBytesAreTheSame()
    {
        test::TempDataDir dir;
        dir.write("CAR1.V-1", fileWith("first"));
        AppState ours = loadedState();
        saveFromOther({"first, but longer", "first"});
        QCOMPARE(dir.read("CAR1.V-1"), fileWith("first"));
        // Saves within one tick of the clock keep the time; a later one does not.
        QFile file(dir.filePath("CAR1.V-1"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();

        test::ScriptedResponder responder;
        edit(ours, "mine");
        SaveCategory(ours);
        edit(ours, "mine again");
        SaveCategory(ours);
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(dir.read("CAR1.V-1"), fileWith("mine again"));
    }

    // A file that another program made where there was none is not written
    // over unasked either.
    void fileMadeBehindTheTable()
    {
        test::TempDataDir dir;
        AppState ours = loadedState();
        dir.write("CAR1.V-1", fileWith("theirs"));
        test::ScriptedResponder responder;
        responder.queue(MessageService::No);
        responder.queue(MessageService::Yes);
        ours.table.setCell(1, 1, CellValue::fromText("1/2/2024"));
        edit(ours, "mine");
        SaveCategory(ours);
        QCOMPARE(dir.read("CAR1.V-1"), fileWith("theirs"));
        QCOMPARE(dir.read(copiesIn(dir).value(0)), fileWith("mine"));
    }

    // A second copy kept in the same minute does not replace the first.
    void secondCopyKeepsTheFirst()
    {
        test::TempDataDir dir;
        dir.write("CAR1.V-1", fileWith("first"));
        AppState ours = loadedState();
        test::ScriptedResponder responder;
        for (const char* note : {"mine", "mine again"}) {
            saveFromOther({note + QString(", theirs")});
            responder.queue(MessageService::No);
            responder.queue(MessageService::Yes);
            edit(ours, note);
            SaveCategory(ours);
        }
        QStringList notes;
        for (const QString& copy : copiesIn(dir))
            notes << dir.read(copy);
        notes.sort();
        QCOMPARE(notes, (QStringList{fileWith("mine again"), fileWith("mine")}));
    }
};
ODOVA_TEST(TestChangedOnDisk)
#include "tst_ChangedOnDisk.moc"
