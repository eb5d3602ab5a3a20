#include "SaveLoopVersions.h"
#include "core/LeftoverSaveFiles.h"
#include "core/TextCodec.h"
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

// A save killed at any moment leaves the file as one whole version, and
// whatever else it leaves is removed by the start-up clean-up: beside the
// file, or, for a save through a link, beside the file linked to.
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
        constexpr int kLongestWaitMicroseconds = 20000;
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
        const auto entries = [](const QString& path) {
            return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
        };
        const QString savedName = QFileInfo(saved).fileName();
        QRandomGenerator random(1789);
        int leftovers = 0;
        for (int kill = 1; kill <= kills; ++kill) {
            const QString where = QStringLiteral(" after kill %1").arg(kill);
            QProcess child;
            child.start(QStringLiteral(ODOVA_SAVE_LOOP_CHILD), {data, name});
            QVERIFY2(child.waitForReadyRead(), qPrintable("no first save" + where));
            QThread::usleep(random.bounded(kLongestWaitMicroseconds));
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.readAllStandardError(), QByteArray());

            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(versions.contains(file.readAll()), qPrintable("the file is no whole version" + where));
            QStringList others = entries(QFileInfo(saved).absolutePath());
            others.removeOne(savedName);
            for (const QString& other : others)
                QVERIFY2(throughALink
                             ? other.startsWith(savedName + u'.') && other.size() == savedName.size() + 7
                             : isLeftoverSaveFile(other),
                         qPrintable(other + " is left" + where));
            leftovers += int(others.size());
            RemoveLeftoverSaveFiles();
            QCOMPARE(entries(data), QStringList{name});
            if (throughALink)
                QCOMPARE(entries(elsewhere), QStringList{savedName});
        }
        qInfo("%d kills left %d temporary copies, all removed", kills, leftovers);
    }
};
ODOVA_TEST(TestInterruptedSave)
#include "tst_InterruptedSave.moc"
