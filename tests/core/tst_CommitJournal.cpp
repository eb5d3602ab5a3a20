// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AtomicSave.h"
#include "core/CommitJournal.h"
#include "core/LeftoverSaveFiles.h"
#include "core/OdovaError.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace odova;

namespace {

const QStringList kSaved{"CAR.V-1", "CAR.V-2", "CAR.V-9"};
const QString kRemoved = "CAR.V-5";

// The folder before a commit: each file saved holds "old", the file to
// remove "gone soon".
QMap<QString, QByteArray> oldFolder()
{
    QMap<QString, QByteArray> folder;
    for (const QString& name : kSaved)
        folder.insert(name, "old " + name.toLatin1());
    folder.insert(kRemoved, "gone soon");
    return folder;
}

QMap<QString, QByteArray> newFolder()
{
    QMap<QString, QByteArray> folder;
    for (const QString& name : kSaved)
        folder.insert(name, "new " + name.toLatin1());
    return folder;
}

void writeFolder(const test::TempDataDir& dir, const QMap<QString, QByteArray>& folder)
{
    for (auto file = folder.begin(); file != folder.end(); ++file)
        dir.write(file.key(), file.value());
}

std::vector<StagedSave> stageNew()
{
    std::vector<StagedSave> staged;
    const QMap<QString, QByteArray> folder = newFolder();
    for (auto file = folder.begin(); file != folder.end(); ++file)
        staged.push_back(stageAtomicSave(file.key(), file.value()));
    return staged;
}

std::vector<StagedSave*> pointers(std::vector<StagedSave>& staged)
{
    std::vector<StagedSave*> all;
    for (StagedSave& save : staged)
        all.push_back(&save);
    return all;
}

// What the next start does with what a commit left.
int startAgain()
{
    try {
        CompleteInterruptedCommit();
        RemoveLeftoverSaveFiles();
    } catch (const OdovaError& error) {
        return error.number();
    }
    return 0;
}

} // namespace

// A commit of several files is all or nothing across a failure or a kill:
// its journal is finished at the next start, or dropped when no rename was
// made, and a journal that is no commit's is never carried out.
class TestCommitJournal : public QObject {
    Q_OBJECT
private slots:
    void commitPutsAllInPlaceAndLeavesNoJournal()
    {
        test::TempDataDir dir;
        writeFolder(dir, oldFolder());
        std::vector<StagedSave> staged = stageNew();
        commitTogether(pointers(staged), {kRemoved});
        QCOMPARE(test::folderSnapshot(dir.path()), newFolder());
    }

    // A rename that fails part-way (a folder put in one file's place after
    // the files were written) leaves the journal and the files not yet
    // renamed: once the folder is gone, the next start finishes the
    // commit. When the first rename failed, nothing has changed, and the
    // next start drops the commit.
    void commitCutShortIsFinishedOrDropped_data()
    {
        QTest::addColumn<int>("failing"); // the rename that fails
        QTest::addColumn<bool>("finished");
        QTest::newRow("first rename") << 0 << false;
        QTest::newRow("second rename") << 1 << true;
        QTest::newRow("last rename") << 2 << true;
    }
    void commitCutShortIsFinishedOrDropped()
    {
        QFETCH(int, failing);
        QFETCH(bool, finished);
        test::TempDataDir dir;
        writeFolder(dir, oldFolder());
        std::vector<StagedSave> staged = stageNew();
        const QString blocked = kSaved[failing];
        QVERIFY(QFile::remove(blocked) && QDir().mkpath(blocked + "/inside"));

        int number = 0;
        try {
            commitTogether(pointers(staged), {kRemoved});
        } catch (const OdovaError& error) {
            number = error.number();
            QVERIFY2(error.text().endsWith(" (" + blocked + ")"), qPrintable(error.text()));
        }
        QVERIFY(number != 0);
        staged.clear(); // the run ends: what the journal names stays
        QVERIFY(dir.exists("ODOVA-JN.DAT"));

        QVERIFY(QDir(blocked).removeRecursively());
        dir.write(blocked, oldFolder().value(blocked));
        QCOMPARE(startAgain(), 0);
        QCOMPARE(test::folderSnapshot(dir.path()), finished ? newFolder() : oldFolder());
        QCOMPARE(startAgain(), 0); // a second start finds nothing more to do
        QCOMPARE(test::folderSnapshot(dir.path()), finished ? newFolder() : oldFolder());
    }

    // A journal that names anything but the program's data files and their
    // temporary copies, or does not read whole, is reported and removed;
    // nothing it names is touched.
    void damagedJournalIsNeverCarriedOut_data()
    {
        QTest::addColumn<QByteArray>("journal");
        const QByteArray title = "\"Odova commit journal\",";
        QTest::newRow("a file of another folder")
            << title +
                   "2\r\n\"rename\",\"/tmp/CAR.V-1.AbCdEf\",\"/tmp/CAR.V-1\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("a path in the data folder")
            << title + "2\r\n\"rename\",\"x/CAR.V-1.AbCdEf\",\"x/CAR.V-1\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("a file that is none of ours")
            << title + "2\r\n\"remove\",\"notes.txt\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("another file's copy")
            << title + "2\r\n\"rename\",\"CAR.V-2.AbCdEf\",\"CAR.V-1\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("a step of no kind")
            << title + "2\r\n\"move\",\"CAR.V-5\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("fewer steps than told")
            << title + "3\r\n\"remove\",\"CAR.V-5\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("more steps than told")
            << title + "1\r\n\"remove\",\"CAR.V-5\"\r\n\"remove\",\"CAR.V-5\"\r\n";
        QTest::newRow("no title") << QByteArray("\"remove\",\"CAR.V-5\"\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedJournalIsNeverCarriedOut()
    {
        QFETCH(QByteArray, journal);
        test::TempDataDir dir;
        writeFolder(dir, oldFolder());
        dir.write("notes.txt", "notes");
        dir.write("CAR.V-2.AbCdEf", "new CAR.V-2");
        dir.write("ODOVA-JN.DAT", journal);
        QMap<QString, QByteArray> expected = test::folderSnapshot(dir.path());
        expected.remove("ODOVA-JN.DAT");
        expected.remove("CAR.V-2.AbCdEf"); // a leftover, once the journal is dropped

        QVERIFY(startAgain() != 0);
        QVERIFY(!dir.exists("ODOVA-JN.DAT"));
        QCOMPARE(startAgain(), 0);
        QCOMPARE(test::folderSnapshot(dir.path()), expected);
    }
};
ODOVA_TEST(TestCommitJournal)
#include "tst_CommitJournal.moc"
