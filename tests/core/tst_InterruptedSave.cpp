// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SaveLoopVersions.h"
#include "core/CategoryTable.h"
#include "core/CommitJournal.h"
#include "core/DataFiles.h"
#include "core/LeftoverSaveFiles.h"
#include "core/SafeBaseName.h"
#include "core/TextCodec.h"
#include "exchange/TableExport.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace odova;

namespace {

constexpr int kLongestWaitMicroseconds = 20000;

QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Starts the child saving in a loop, waits for its first save to be whole,
// lets it go on for a random while and kills it.
void killChild(const QStringList& arguments, QRandomGenerator& random, const QString& where)
{
    QProcess child;
    child.start(QStringLiteral(ODOVA_SAVE_LOOP_CHILD), arguments);
    QVERIFY2(child.waitForReadyRead(), qPrintable("no first save" + where));
    QThread::usleep(random.bounded(kLongestWaitMicroseconds));
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.readAllStandardError(), QByteArray());
}

// What the next start does first.
void startAgain()
{
    CompleteInterruptedCommit();
    RemoveLeftoverSaveFiles();
}

// The folder as import version v leaves it.
QMap<QString, QByteArray> importedFolder(int v)
{
    QMap<QString, QByteArray> folder;
    const auto files = test::importVersion(v);
    for (auto file = files.begin(); file != files.end(); ++file)
        if (file.value())
            folder.insert(file.key(), encodeFileText(file.value()->contents()));
    return folder;
}

// The nine tables of the vehicle "CAR" that the export reads, each of a few
// hundred rows.
void writeVehicleTables()
{
    for (int category = 1; category <= 9; ++category) {
        RecordWriter writer;
        writer.text(QString());
        writer.text(QString());
        writer.text(QString());
        writer.endRecord();
        for (int row = 1; row <= 300; ++row) {
            writer.text(QStringLiteral("1/%1/2025").arg(row % 28 + 1));
            writer.number(1000 + row);
            writer.number(1010.5 + row);
            writer.text(QStringLiteral("item %1, table %2").arg(row).arg(category));
            writer.number(row * 1.25);
            writer.text(QString());
            writer.endRecord();
        }
        writer.save(vehicleFileName(QStringLiteral("CAR"), category));
    }
}

// Each export file as each form writes it.
QMap<QString, QList<QByteArray>> exportVersions()
{
    const Settings settings = test::exportedVehicle();
    QMap<QString, QList<QByteArray>> versions;
    CategoryTable table;
    for (int category = 1; category <= 9; ++category) {
        readCategoryFile(vehicleFileName(QStringLiteral("CAR"), category), table);
        for (const exchange::CsvForm& form : test::exportForms())
            versions[exchange::exportFileName(settings, category)]
                << exchange::exportTableBytes(settings, category, table, form, test::kExportDay);
    }
    return versions;
}

} // namespace

// A save killed at any moment leaves each file whole, one version or
// another, and whatever else it leaves goes at the next start: beside the
// file, or, for a save through a link, beside the file linked to. An
// import's files are all of one version after the next start.
class TestInterruptedSave : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveOneWholeVersion_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::addColumn<int>("kills");
        QTest::newRow("a file") << false << 250;
        QTest::newRow("through a link") << true << 100;
    }
    void killedSavesLeaveOneWholeVersion()
    {
        QFETCH(bool, throughALink);
        QFETCH(int, kills);
        const QString name = QStringLiteral("CAR.V-1");
        QList<QByteArray> versions;
        for (const RecordWriter& version : test::saveLoopVersions())
            versions << encodeFileText(version.contents());
        test::TempDataDir dir;
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        const QString data = dir.filePath(QStringLiteral("data"));
        const QString saved = throughALink ? elsewhere + QStringLiteral("/car.dat") : data + u'/' + name;
        if (throughALink) {
            QFile target(saved);
            QVERIFY(target.open(QIODevice::WriteOnly) && target.write(versions[0]) == versions[0].size());
            QVERIFY(QFile::link(saved, data + u'/' + name));
        }
        QVERIFY(QDir::setCurrent(data));
        const QString savedName = QFileInfo(saved).fileName();
        QRandomGenerator random(1789);
        int leftovers = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            const QString where = QStringLiteral(" after kill %1").arg(kill);
            killChild({data, QStringLiteral("file"), name}, random, where);
            if (QTest::currentTestFailed())
                return;

            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(versions.contains(file.readAll()), qPrintable("the file is no whole version" + where));
            QStringList others = entries(QFileInfo(saved).absolutePath());
            others.removeOne(savedName);
            for (const QString& other : others)
                QVERIFY2(throughALink ? temporaryCopyOf(other) == savedName : isLeftoverSaveFile(other),
                         qPrintable(other + " is left" + where));
            leftovers += int(others.size());
            startAgain();
            QCOMPARE(entries(data), QStringList{name});
            if (throughALink)
                QCOMPARE(entries(elsewhere), QStringList{savedName});
        }
        qInfo("%d kills left %d temporary copies, all removed", kills, leftovers);
    }

    // An import killed while it writes its files or renames them: after the
    // next start the folder holds one version of the import, all of its
    // files, and nothing else.
    void killedImportIsAllOldOrAllNew()
    {
        constexpr int kKills = 150;
        test::TempDataDir dir;
        QList<QMap<QString, QByteArray>> versions;
        for (int v = 0; v < test::kImportVersions; ++v)
            versions << importedFolder(v);
        QRandomGenerator random(1815);
        int journals = 0;
        for (int kill = 1; kill <= kKills; ++kill) {
            const QString where = QStringLiteral(" after kill %1").arg(kill);
            killChild({dir.path(), QStringLiteral("import")}, random, where);
            if (QTest::currentTestFailed())
                return;
            journals += dir.exists(kCommitJournalFile);
            startAgain();
            QVERIFY2(versions.contains(test::folderSnapshot(dir.path())),
                     qPrintable("the files are of no one version" + where + ": " +
                                test::folderSnapshot(dir.path()).keys().join(u' ')));
        }
        qInfo("%d kills left %d journals, all finished or dropped", kKills, journals);
    }

    // An export killed on the way leaves each file whole, of one form or
    // another; the copies it was writing are its own temporary copies.
    void killedExportLeavesWholeFiles()
    {
        constexpr int kKills = 100;
        test::TempDataDir dir;
        writeVehicleTables();
        const QMap<QString, QList<QByteArray>> versions = exportVersions();
        const QString folder = dir.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(folder));
        const QMap<QString, QByteArray> vehicle = test::folderSnapshot(dir.path());
        QRandomGenerator random(1848);
        int leftovers = 0;
        for (int kill = 1; kill <= kKills; ++kill) {
            const QString where = QStringLiteral(" after kill %1").arg(kill);
            killChild({dir.path(), QStringLiteral("export"), folder}, random, where);
            if (QTest::currentTestFailed())
                return;
            const QMap<QString, QByteArray> exported = test::folderSnapshot(folder);
            for (auto file = versions.begin(); file != versions.end(); ++file)
                QVERIFY2(file.value().contains(exported.value(file.key())),
                         qPrintable(file.key() + " is no whole export" + where));
            for (const QString& name : exported.keys()) {
                if (versions.contains(name))
                    continue;
                QVERIFY2(versions.contains(temporaryCopyOf(name).toString()),
                         qPrintable(name + " is left" + where));
                QVERIFY(QFile::remove(QDir(folder).filePath(name)));
                ++leftovers;
            }
            QCOMPARE(test::folderSnapshot(dir.path()), vehicle); // the tables read stay as they were
        }
        qInfo("%d kills left %d temporary copies in the export folder", kKills, leftovers);
    }
};
ODOVA_TEST(TestInterruptedSave)
#include "tst_InterruptedSave.moc"
