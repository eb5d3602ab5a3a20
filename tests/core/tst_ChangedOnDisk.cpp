// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/MessageService.h"
#include "core/RecordWriter.h"
#include "core/SettingsFiles.h"
#include "core/TextCodec.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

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

// A file the program holds beside the table, by its name: how a program
// state loads it, edits it to a number, saves it, and which number it holds.
struct HeldFile {
    std::function<void(AppState&)> load;
    std::function<void(AppState&, int)> edit;
    std::function<void(AppState&)> save;
    std::function<int(const AppState&)> held;
    // The bytes a save of the state writes.
    std::function<QByteArray(const AppState&)> bytes;
};

const QMap<QString, HeldFile>& heldFiles()
{
    constexpr int kEntry = 100; // a settings entry no window uses
    static const QMap<QString, HeldFile> files{
        {kSettingsFile,
         {LoadSettings,
          [](AppState& state, int value) { state.settings.setEntry(kEntry, QString::number(value)); },
          SaveSettings, [](const AppState& state) { return state.settings.entry(kEntry).toInt(); },
          [](const AppState& state) {
              RecordWriter writer;
              int number = 0;
              writeSettingsRecords(writer, state.settings, number);
              return encodeFileText(writer.contents());
          }}},
        {kColumnWidthFile,
         {LoadColumnWidths,
          [](AppState& state, int value) { state.columns.set(1, 1, ColumnConfig::ScreenWidth, value); },
          SaveColumnWidths,
          [](const AppState& state) { return state.columns.value(1, 1, ColumnConfig::ScreenWidth); },
          [](const AppState& state) {
              RecordWriter writer;
              int category = 0;
              writeColumnWidthRecords(writer, state.columns, category);
              return encodeFileText(writer.contents());
          }}},
        {"CAR1.V-1",
         {[](AppState& state) { LoadCategory(state, 1); },
          [](AppState& state, int value) { edit(state, QString::number(value)); }, SaveCategory,
          [](const AppState& state) { return state.table.cell(6, 1).toText().toInt(); },
          [](const AppState& state) {
              RecordWriter writer;
              int row = 0;
              int column = 0;
              writeCategoryRecords(writer, state.settings, state.table, row, column);
              return encodeFileText(writer.contents());
          }}},
    };
    return files;
}

// A program state that loaded the file.
AppState loadedFrom(const HeldFile& file)
{
    AppState state;
    state.settings.setEntry(entry::BaseName, "CAR1");
    state.currentCategory = 1;
    file.load(state);
    return state;
}

// The file as a first program saved it holding 10, and another state
// loaded from it.
AppState firstSaveAndLoad(const HeldFile& file)
{
    AppState first = loadedFrom(file);
    first.table.setCell(1, 1, CellValue::fromText("1/2/2024"));
    file.edit(first, 10);
    file.save(first);
    return loadedFrom(file);
}

void saveFromOther(const HeldFile& file, int value)
{
    AppState other = loadedFrom(file);
    file.edit(other, value);
    file.save(other);
}

QStringList copiesOf(const test::TempDataDir& dir, const QString& file)
{
    return QDir(dir.path()).entryList({file + " (conflict *).txt"}, QDir::Files);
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

    // The settings and column widths are asked about as the table is, and
    // each answer leaves the bytes it says.
    void settingsFilesChangedBehind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("onDisk"); // 20 ours, 30 theirs
        QTest::addColumn<bool>("copy");  // ours kept beside
        QTest::addColumn<int>("held");

        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        for (const QString& file : {kSettingsFile, kColumnWidthFile}) {
            QTest::addRow("%s, reload", qPrintable(file))
                << file << QList<int>{yes, yes} << 30 << false << 30;
            QTest::addRow("%s, reload refused", qPrintable(file))
                << file << QList<int>{yes, no} << 30 << false << 20;
            QTest::addRow("%s, keep both", qPrintable(file))
                << file << QList<int>{no, yes} << 30 << true << 30;
            QTest::addRow("%s, overwrite", qPrintable(file))
                << file << QList<int>{no, no} << 20 << false << 20;
        }
    }
    void settingsFilesChangedBehind()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, answers);
        QFETCH(int, onDisk);
        QFETCH(bool, copy);
        QFETCH(int, held);
        const HeldFile& kind = heldFiles()[file];
        test::TempDataDir dir;
        AppState ours = firstSaveAndLoad(kind);
        saveFromOther(kind, 30);
        AppState theirs = loadedFrom(kind);
        AppState mine = loadedFrom(kind);
        kind.edit(mine, 20);

        test::ScriptedResponder responder;
        for (int answer : answers)
            responder.queue(answer);
        kind.edit(ours, 20);
        kind.save(ours);
        QCOMPARE(responder.messages().size(), answers.size());
        QVERIFY(responder.texts().value(0).startsWith(file + " has changed on disk since Odova loaded it"));
        QCOMPARE(dir.read(file), kind.bytes(onDisk == 20 ? mine : theirs));
        const QStringList copies = copiesOf(dir, file);
        QCOMPARE(copies.size(), copy ? 1 : 0);
        if (copy)
            QCOMPARE(dir.read(copies.value(0)), kind.bytes(mine));
        QCOMPARE(kind.held(ours), held);
    }

    // A file another program changed is loaded again quietly while this
    // one holds no edits of it; with edits held, it stays as this one has it.
    void quietReload_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("edited");
        for (const QString& file : heldFiles().keys())
            for (const bool edited : {false, true})
                QTest::addRow("%s, %s", qPrintable(file), edited ? "edited" : "as loaded") << file << edited;
    }
    void quietReload()
    {
        QFETCH(QString, file);
        QFETCH(bool, edited);
        const HeldFile& kind = heldFiles()[file];
        test::TempDataDir dir;
        AppState ours = firstSaveAndLoad(kind);
        if (edited)
            kind.edit(ours, 20);
        saveFromOther(kind, 30);

        test::ScriptedResponder responder;
        ReloadChangedSettingsFiles(ours);
        ReloadChangedCategory(ours);
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(kind.held(ours), edited ? 20 : 30);
        if (edited)
            return;
        // What was reloaded is what the next save writes over unasked.
        kind.edit(ours, 40);
        kind.save(ours);
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(dir.read(file), kind.bytes(ours));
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
