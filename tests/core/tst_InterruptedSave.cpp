// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SaveLoopVersions.h"
#include "core/LeftoverSaveFiles.h"
#include "core/TextCodec.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace odova;

// A save killed at any moment leaves the file as one whole version, and
// whatever else it leaves is removed by the start-up clean-up.
class TestInterruptedSave : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveOneWholeVersion()
    {
        constexpr int kKills = 250;
        constexpr int kLongestWaitMicroseconds = 20000;
        const QString name = QStringLiteral("CAR.V-1");
        QList<QByteArray> versions;
        for (const RecordWriter& version : test::saveLoopVersions())
            versions << encodeFileText(version.contents());
        test::TempDataDir dir;
        QRandomGenerator random(1789);
        int leftovers = 0;
        for (int kill = 1; kill <= kKills; ++kill) {
            const QString where = QStringLiteral(" after kill %1").arg(kill);
            QProcess child;
            child.start(QStringLiteral(ODOVA_SAVE_LOOP_CHILD), {dir.path(), name});
            QVERIFY2(child.waitForReadyRead(), qPrintable("no first save" + where));
            QThread::usleep(random.bounded(kLongestWaitMicroseconds));
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.readAllStandardError(), QByteArray());

            QVERIFY2(versions.contains(dir.read(name)), qPrintable("the file is no whole version" + where));
            QStringList others =
                QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            others.removeOne(name);
            for (const QString& other : others)
                QVERIFY2(isLeftoverSaveFile(other), qPrintable(other + " is left" + where));
            leftovers += int(others.size());
            RemoveLeftoverSaveFiles();
            QCOMPARE(QDir(dir.path())
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{name});
        }
        qInfo("%d kills left %d temporary copies, all removed", kKills, leftovers);
    }
};
ODOVA_TEST(TestInterruptedSave)
#include "tst_InterruptedSave.moc"
