// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/LeftoverSaveFiles.h"
#include "core/OdovaError.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"

#include <QDir>
#include <QTest>

using namespace odova;

namespace {

// Hidden and system entries are listed too, so names with a leading point and broken links can't
// escape the comparison. The order by name lets the result be compared with a fixed list.
QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

} // namespace

// What an interrupted save leaves behind, and that nothing else is removed.
class TestLeftoverSaveFiles : public QObject {
    Q_OBJECT
private slots:
    // A leftover is the exact name of one of the program's own files, a point and six ASCII
    // letters. A name wrongly accepted here is a user's file deleted at the next start, so the
    // refused rows outnumber the accepted ones and mostly miss the rule by one detail.
    void recognisesLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");

        QTest::newRow("category file") << "CAR.V-1.cGBJvU" << true;
        QTest::newRow("alerts file") << "CAR.V-9.aZbYcX" << true;
        QTest::newRow("partial fill-ups") << "TRUCK_2.PFC.QwErTy" << true;
        // Eight characters are the longest base allowed; the row with nine is refused below.
        QTest::newRow("eight-character base") << "ABCDEFGH.V-5.abcdef" << true;
        QTest::newRow("base with marks") << "A-B_{1}.V-3.xxxxxx" << true;
        QTest::newRow("settings") << "ODOVA-DF.DAT.AbCdEf" << true;
        QTest::newRow("column widths") << "ODOVA-CW.DAT.AbCdEf" << true;
        QTest::newRow("vehicle list") << "ODOVA-VL.DAT.AbCdEf" << true;
        QTest::newRow("graph defaults") << "ODOVAGDF.DAT.AbCdEf" << true;
        // The kept copy of damaged settings is itself written by way of a temporary file, so its
        // name counts as one that can carry the suffix.
        QTest::newRow("kept damaged settings") << "ODOVA-DF.DAT.damaged.AbCdEf" << true;
        QTest::newRow("commit journal") << "ODOVA-JN.DAT.AbCdEf" << true;

        QTest::newRow("the data file itself") << "CAR.V-1" << false;
        // Read as the settings file with a suffix, this name ends in seven letters, so only the
        // exact length of six saves it from removal.
        QTest::newRow("the damaged settings kept") << "ODOVA-DF.DAT.damaged" << false;
        QTest::newRow("the commit journal itself") << "ODOVA-JN.DAT" << false;
        // Five and seven letters stand on either side of the one length allowed.
        QTest::newRow("five characters") << "CAR.V-1.cGBJv" << false;
        QTest::newRow("seven characters") << "CAR.V-1.cGBJvUx" << false;
        QTest::newRow("blank in the suffix") << "CAR.V-1.cGB vU" << false;
        QTest::newRow("point in the suffix") << "CAR.V-1.cGB.vU" << false;
        // Categories run from 1 to 9, a single digit, so 0 and 10 are both outside.
        QTest::newRow("category 0") << "CAR.V-0.cGBJvU" << false;
        QTest::newRow("category 10") << "CAR.V-10.cGBJvU" << false;
        // Case counts in the ending, also on systems whose file names ignore it.
        QTest::newRow("lower-case ending") << "CAR.v-1.cGBJvU" << false;
        QTest::newRow("lower-case fill-ups ending") << "CAR.pfc.cGBJvU" << false;
        QTest::newRow("nine-character base") << "ABCDEFGHI.V-1.abcdef" << false;
        QTest::newRow("no base") << ".V-1.abcdef" << false;
        QTest::newRow("blank in the base") << "MY CAR.V-1.abcdef" << false;
        QTest::newRow("point in the base") << "A.B.V-1.abcdef" << false;
        QTest::newRow("lower-case settings") << "odova-df.dat.AbCdEf" << false;
        QTest::newRow("an earlier version's settings") << "ODOVA_DF.DAT.AbCdEf" << false;
        QTest::newRow("another program's file") << "notes.txt.AbCdEf" << false;
        // Three letters are too few for the suffix, which keeps the usual backup names out of
        // reach.
        QTest::newRow("a backup") << "CAR.V-1.bak" << false;
        QTest::newRow("no point before the suffix") << "CAR.V-1-cGBJvU" << false;
        QTest::newRow("empty") << "" << false;

        // What sync services keep beside the files they sync.
        QTest::newRow("digits in the suffix") << "CAR.V-9.a1B2c3" << false;
        // These tools put their marks in front of the name, inside it or behind it. Each form
        // breaks the rule somewhere: a base with a point or a blank, or an end that isn't six
        // letters.
        QTest::newRow("Syncthing temporary") << ".syncthing.CAR.V-1.tmp" << false;
        QTest::newRow("Syncthing temporary, Windows") << "~syncthing~CAR.V-1.tmp" << false;
        QTest::newRow("Syncthing conflict") << "CAR.sync-conflict-20270105-143200-ABCDEF.V-1" << false;
        QTest::newRow("Syncthing conflict after the ending")
            << "CAR.V-1.sync-conflict-20270105-143200-ABCDEF" << false;
        QTest::newRow("Nextcloud download") << ".CAR.V-1.~1a2b3c4d" << false;
        QTest::newRow("Nextcloud conflict") << "CAR (conflicted copy 2027-01-05 143200).V-1" << false;
        QTest::newRow("Dropbox conflict") << "CAR (Laptop's conflicted copy 2027-01-05).V-1" << false;
        QTest::newRow("partial download") << "CAR.V-1.part" << false;
        QTest::newRow("Resilio partial") << "CAR.V-1.!sync" << false;
        QTest::newRow("Unison temporary") << ".unison.CAR.V-1.a1b2c3.unison.tmp" << false;
        // Six characters, but with digits among them: only letters count, so a suffix of
        // hexadecimal digits like this one is refused.
        QTest::newRow("hex suffix") << "ODOVA-DF.DAT.0f9e8d" << false;
    }
    void recognisesLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(isLeftoverSaveFile(name), leftover);
    }

    // Only leftover files go: a folder or a link of such a name stays, and
    // so does everything else.
    void removesOnlyLeftovers()
    {
        test::TempDataDir dir;
        // All that must be left at the end, including the folder and the link, which are made
        // separately further down.
        const QStringList kept{"CAR.V-1",
                               "CAR.V-1.bak",
                               "ODOVA-DF.DAT",
                               "link.V-1.abcdef",
                               "notes.txt.AbCdEf",
                               "OLD.V-2.abcdef",
                               ".syncthing.CAR.V-1.tmp",
                               "CAR.sync-conflict-20270105-143200-ABCDEF.V-1",
                               "CAR.V-1.a1b2c3"};
        for (const char* name :
             {"CAR.V-1", "CAR.V-1.bak", "ODOVA-DF.DAT", "notes.txt.AbCdEf", ".syncthing.CAR.V-1.tmp",
              "CAR.sync-conflict-20270105-143200-ABCDEF.V-1", "CAR.V-1.a1b2c3"})
            dir.write(name, "kept\r\n");
        // The only entries that are both plain files and named as leftovers, so these four are
        // missing from the expected list.
        for (const char* name : {"CAR.V-1.cGBJvU", "CAR.V-1.XyZzyX", "ODOVA-DF.DAT.AbCdEf", "VAN.PFC.qAwSeD"})
            dir.write(name, "\"leftover\"\r\n");
        // The name fits the rule, but it belongs to a folder, so the name alone must not decide.
        QVERIFY(QDir(dir.path()).mkdir("OLD.V-2.abcdef"));
        // The link's name fits as well. It has to stay, and the file it leads to must keep its
        // contents, which the last check reads.
        QVERIFY(QFile::link(dir.filePath("CAR.V-1"), dir.filePath("link.V-1.abcdef")));

        RemoveLeftoverSaveFiles();
        QStringList expected = kept;
        // The list above is in no order, while entries() returns names sorted, so it is sorted
        // before the two are compared.
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        QCOMPARE(dir.read("CAR.V-1"), QByteArray("kept\r\n"));
    }

    // A save through a link leaves its copy beside the file linked to: the
    // copies of that file go there too, and nothing else of that folder.
    void removesCopiesBesideLinkedFiles()
    {
        // Two folders are used: data holds the links under the program's names, and elsewhere
        // holds the files they lead to, under names of their own.
        test::TempDataDir dir;
        const QString elsewhere = dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere + "/folder"));
        QVERIFY(QDir(dir.path()).mkdir("data"));
        const auto write = [](const QString& path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        };
        // The name my car.dat has a blank and a foreign ending, so its copies can't be known by
        // the rule for data files. They are known by the linked file's own name with the
        // six-letter suffix. No link leads to other.dat, so its copy stays although it looks just
        // the same.
        for (const char* name : {"my car.dat", "my car.dat.AbCdEf", "my car.dat.qWeRtY", "my car.dat.bak",
                                 "other.dat", "other.dat.AbCdEf", "notes.txt", "notes.txt.AbCdEf"})
            write(elsewhere + '/' + name);
        // Named like a copy of the linked file but itself a link, so it stays, as links do in the
        // data folder.
        QVERIFY(QFile::link(elsewhere + "/my car.dat", elsewhere + "/my car.dat.ZzZzZz"));
        // A data file's name leads there; so does a name that is none of ours.
        QVERIFY(QFile::link(elsewhere + "/my car.dat", dir.filePath("data/CAR.V-1")));
        // The link's name isn't that of a data file, so it isn't followed and the copy beside its
        // target stays.
        QVERIFY(QFile::link(elsewhere + "/notes.txt", dir.filePath("data/notes.txt")));
        // A data file's name that leads to a folder must neither stop the removal nor cost the
        // folder.
        QVERIFY(QFile::link(elsewhere + "/folder", dir.filePath("data/VAN.V-1")));
        // A plain leftover beside the link: looking in the other folder must not replace the
        // removal in this one.
        write(dir.filePath("data/CAR.V-1.xYxYxY"));
        // The removal takes no path and works from the current folder, so data has to be made
        // current first.
        QVERIFY(QDir::setCurrent(dir.filePath("data")));

        RemoveLeftoverSaveFiles();
        // Of the eight files written here only the two plain copies of my car.dat are gone, AbCdEf
        // and qWeRtY.
        QCOMPARE(entries(elsewhere),
                 (QStringList{"folder", "my car.dat", "my car.dat.ZzZzZz", "my car.dat.bak", "notes.txt",
                              "notes.txt.AbCdEf", "other.dat", "other.dat.AbCdEf"}));
        QCOMPARE(entries(dir.filePath("data")), (QStringList{"CAR.V-1", "VAN.V-1", "notes.txt"}));
    }

    // A leftover that cannot be removed is reported by name and stays.
    void reportsWhatCannotBeRemoved()
    {
        test::TempDataDir dir;
        dir.write("CAR.V-1.cGBJvU", "\"leftover\"\r\n");
        // Set only when the error is caught. If the removal threw nothing, the text would stay
        // empty and the comparison after the block would fail.
        QString text;
        {
            // On Unix systems removing a file needs write access to its folder, not to the file,
            // so the folder is what is made read-only. The guard lasts for this block only.
            test::ReadOnlyDirectory readOnly(dir.path());
            try {
                RemoveLeftoverSaveFiles();
            } catch (const OdovaError& error) {
                QCOMPARE(error.number(), int(OdovaError::FileAccess));
                text = error.text();
            }
        }
        // The file's name in brackets tells the user which one to look at.
        QCOMPARE(text, QString("Path/File access error (CAR.V-1.cGBJvU)"));
        QVERIFY(dir.exists("CAR.V-1.cGBJvU"));
    }
};
ODOVA_TEST(TestLeftoverSaveFiles)
#include "tst_LeftoverSaveFiles.moc"
