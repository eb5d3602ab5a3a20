// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFolderWatch.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QFile>
#include <QTest>
#include <cstdio>

using namespace odova;

// The watch of the data folder tells of a held file's changes, also once
// the file was replaced by rename, which the system's watch of the file
// itself loses.
class TestDataFolderWatch : public QObject {
    Q_OBJECT
private slots:
    void changesAfterARenameAreStillSeen()
    {
        test::TempDataDir dir;
        dir.write("CAR.V-1", "first");
        int changes = 0;
        DataFolderWatch watch([] { return QStringList{"CAR.V-1"}; }, [&changes] { ++changes; });

        // A save: a temporary file renamed over the file.
        dir.write("CAR.V-1.AbCdEf", "second");
        QVERIFY(std::rename(QFile::encodeName(dir.filePath("CAR.V-1.AbCdEf")).constData(),
                            QFile::encodeName(dir.filePath("CAR.V-1")).constData()) == 0);
        QTRY_VERIFY(changes > 0);

        // Then a write in place, which leaves the folder as it was: only the
        // watch of the new file sees it.
        changes = 0;
        QFile file(dir.filePath("CAR.V-1"));
        QVERIFY(file.open(QIODevice::Append) && file.write(", third") == 7);
        file.close();
        QTRY_VERIFY(changes > 0);

        // Another file of the folder changes nothing held, but is looked at.
        changes = 0;
        dir.write("notes.txt", "not ours");
        QTRY_VERIFY(changes > 0);
    }
};
ODOVA_TEST(TestDataFolderWatch)
#include "tst_DataFolderWatch.moc"
