// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AtomicSave.h"
#include "core/LeftoverSaveFiles.h"
#include "core/OdovaError.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace odova;
using test::WriteFault;

// A save staged in a temporary file and closed, put in place later or
// dropped: the batches of the earlier versions' import hold any number.
class TestStagedSave : public QObject {
    Q_OBJECT
private slots:
    // Staged, the new bytes wait beside the target under a name the leftover
    // clean-up knows; committed, they replace it with its permissions kept;
    // dropped, nothing of them stays.
    void committedOrDropped_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("dropped") << false;
    }
    void committedOrDropped()
    {
        QFETCH(bool, commit);
        test::TempDataDir dir;
        dir.write("CAR.V-1", "old");
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions("CAR.V-1", ownerOnly));
        {
            std::optional<StagedSave> staged = stageAtomicSave("CAR.V-1", "new");
            QMap<QString, QByteArray> files = test::directoryContents(dir.path());
            QCOMPARE(files.take("CAR.V-1"), QByteArray("old"));
            QCOMPARE(files.size(), 1);
            QVERIFY2(isLeftoverSaveFile(files.firstKey()), qPrintable(files.firstKey()));
            QCOMPARE(files.first(), QByteArray("new"));
            if (commit)
                staged->commit();
        }
        QCOMPARE(test::directoryContents(dir.path()),
                 (QMap<QString, QByteArray>{{"CAR.V-1", commit ? "new" : "old"}}));
        QCOMPARE(QFile::permissions("CAR.V-1") & ~QFileDevice::Permissions(0xF00), ownerOnly);
    }

    void failedStageLeavesNothing_data()
    {
        QTest::addColumn<WriteFault>("fault");
        QTest::newRow("full disk") << WriteFault::FileSizeLimit;
        QTest::newRow("read-only directory") << WriteFault::ReadOnlyDirectory;
    }
    void failedStageLeavesNothing()
    {
        QFETCH(WriteFault, fault);
        test::TempDataDir dir;
        dir.write("CAR.V-1", "old");
        int number = 0;
        {
            test::InjectedWriteFault injected(fault, dir.path());
            try {
                stageAtomicSave("CAR.V-1", "new bytes, more than the limit");
            } catch (const OdovaError& error) {
                number = error.number();
            }
        }
        QCOMPARE(number, test::faultErrorNumber(fault));
        QCOMPARE(test::directoryContents(dir.path()), (QMap<QString, QByteArray>{{"CAR.V-1", "old"}}));
    }

    // A whole save through a link replaces the file linked to: the link stays.
    void savedThroughALink()
    {
        test::TempDataDir dir;
        dir.write("kept.V-1", "old");
        QVERIFY(QFile::link("kept.V-1", "CAR.V-1"));
        saveAtomically("CAR.V-1", "new");
        QVERIFY(QFileInfo("CAR.V-1").isSymLink());
        QCOMPARE(test::directoryContents(dir.path()).value("kept.V-1"), QByteArray("new"));
    }

    // A link is followed only to a file: a link to anything else, or to
    // nothing, is refused with its name and where it leads, and nothing is
    // written, neither here nor where it leads. The device is one made for
    // the test (root only), never one of the system's.
    void linkToNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("leadsTo");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a device") << "device";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("nothing") << "missing";
        QTest::newRow("a loop") << "B.V-1";
        QTest::newRow("a link to a pipe") << "C.V-1";
    }
    void linkToNoFileIsRefused()
    {
        QFETCH(QString, leadsTo);
        test::TempDataDir dir;
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere + "/folder"));
        QVERIFY(::mkfifo(QFile::encodeName(elsewhere + "/pipe").constData(), 0644) == 0);
        if (leadsTo == "device") {
            if (::geteuid() != 0)
                QSKIP("making a device needs root");
            QVERIFY(::mknod(QFile::encodeName(elsewhere + "/device").constData(), S_IFCHR | 0666,
                            makedev(1, 3)) == 0);
        }
        QVERIFY(QFile::link(elsewhere + "/pipe", "C.V-1"));
        QVERIFY(QFile::link("A.V-1", "B.V-1"));
        const QString target = leadsTo.endsWith(".V-1") ? leadsTo : elsewhere + '/' + leadsTo;
        QVERIFY(QFile::link(target, "A.V-1"));
        const QMap<QString, QByteArray> before = test::folderSnapshot(dir.path());
        const QMap<QString, QByteArray> beforeElsewhere = test::folderSnapshot(elsewhere);

        QString text;
        try {
            saveAtomically("A.V-1", "new");
        } catch (const OdovaError& error) {
            QCOMPARE(error.number(), int(OdovaError::NotAFile));
            text = error.text();
        }
        QCOMPARE(text,
                 "A.V-1 is a link to " + QDir(dir.path()).absoluteFilePath(target) + ", which is not a file");
        QCOMPARE(test::folderSnapshot(dir.path()), before);
        QCOMPARE(test::folderSnapshot(elsewhere), beforeElsewhere);
    }
};
ODOVA_TEST(TestStagedSave)
#include "tst_StagedSave.moc"
