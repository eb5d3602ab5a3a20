// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/HelpFile.h"
#include "core/ProgramLauncher.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace odova;

namespace {

// The programs in "bin" of a test tree, as a build tree or an installed copy
// holds them.
class TreeLauncher : public ProgramLauncher {
public:
    // Registers itself as the current launcher, so that the program directory is the tree's "bin"
    // for as long as this object lives.
    explicit TreeLauncher(const QTemporaryDir& root) : m_programs(root.filePath("bin")) { setCurrent(this); }
    // Clears the registration, which would otherwise point to a destroyed object.
    ~TreeLauncher() override { setCurrent(nullptr); }
    TreeLauncher(const TreeLauncher&) = delete;
    TreeLauncher& operator=(const TreeLauncher&) = delete;

    QString programDirectory() const override { return m_programs; }

private:
    QString m_programs;
};

bool makeFile(const QString& path)
{
    QFile file(path);
    // The order matters: opening a file for writing does not create its parent directories. The
    // file stays empty, as its presence is what counts here.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly);
}

} // namespace

// Where the programs look for their help page.
class TestHelpLocation : public QObject {
    Q_OBJECT
private slots:
    void besideTheProgramsOrInstalled_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");
        const QString beside = "bin/odova60.html";
        const QString installed = "share/odova/odova60.html";
        QTest::newRow("build tree") << QStringList{beside} << beside;
        QTest::newRow("installed") << QStringList{installed} << installed;
        QTest::newRow("both: beside first") << QStringList{beside, installed} << beside;
        // With no page anywhere a path is still returned, the one beside the programs.
        QTest::newRow("none: named beside") << QStringList{} << beside;
        // Creating index.html makes odova60.html a directory, so a check for mere existence would
        // wrongly choose the installed path.
        QTest::newRow("a folder is no page") << QStringList{installed + "/index.html"} << beside;
    }
    void besideTheProgramsOrInstalled()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir root;
        // Needed for the rows that put no file in "bin".
        QVERIFY(QDir().mkpath(root.filePath("bin")));
        for (const QString& file : present)
            QVERIFY(makeFile(root.filePath(file)));
        // Declared after root, so it is unregistered before the temporary tree is removed.
        TreeLauncher launcher(root);
        // Compared as text, so a path still containing ".." would fail even if it led to the right
        // file.
        QCOMPARE(helpFilePath(), root.filePath(found));
    }
};
ODOVA_TEST(TestHelpLocation)
#include "tst_HelpLocation.moc"
