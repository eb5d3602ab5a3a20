// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataDirectory.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace odova;

// Choosing the data directory: command line, environment, standard folder.
class TestDataDirectory : public QObject {
    Q_OBJECT
private slots:
    void choice()
    {
        QProcessEnvironment environment;
        // The slash at the end is dropped, so a folder gives the same path with or without it.
        QCOMPARE(chooseDataDirectory({"odova60", "--data-dir", "/srv/odova/"}, environment),
                 QString("/srv/odova"));
        QCOMPARE(chooseDataDirectory({"odova60", "--data-dir=/srv/x"}, environment), QString("/srv/x"));
        // The variable is set for the next two checks: the option wins over it, and without the
        // option it decides.
        environment.insert("ODOVA_DATA_DIR", "/home/u/cars");
        QCOMPARE(chooseDataDirectory({"odova60", "--data-dir", "/srv/odova"}, environment),
                 QString("/srv/odova"));
        QCOMPARE(chooseDataDirectory({"odova60"}, environment), QString("/home/u/cars"));
        QCOMPARE(chooseDataDirectory({"odova60"}, QProcessEnvironment()),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }

    void rootIsRefused()
    {
        QVERIFY(isRootDirectory("/"));
        // This path leads to the root only once ".." is resolved, so comparing the text with "/"
        // would miss it.
        QVERIFY(isRootDirectory("/tmp/.."));
        QVERIFY(!isRootDirectory("/tmp"));
    }

    void enterCreatesMissingDirectory()
    {
        QTemporaryDir parent;
        const QString previous = QDir::currentPath();
        // Neither "a" nor "b" exists yet, so the parent folder has to be made too.
        const QString target = parent.filePath("a/b");
        QVERIFY(enterDataDirectory(target));
        QCOMPARE(QDir::currentPath(), QDir(target).canonicalPath());
        // The current directory belongs to the whole process, so it is put back before the
        // temporary folder goes.
        QDir::setCurrent(previous);
    }
};
ODOVA_TEST(TestDataDirectory)
#include "tst_DataDirectory.moc"
