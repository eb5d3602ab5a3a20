// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/SettingsFiles.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleList.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <sys/stat.h>

using namespace odova;

static const QDate kToday(2027, 1, 3);

namespace {

using Load = std::function<void(AppState&)>;

// The loads of the program's files, by the file they read.
const QMap<QString, Load>& loads()
{
    static const QMap<QString, Load> all{
        {QStringLiteral("CAR.V-1"), [](AppState& state) { LoadAlertSummary(state); }},
        {QStringLiteral("CAR.V-9"), [](AppState& state) { LoadAlertSummary(state); }},
        {QStringLiteral("CAR.V-2"), [](AppState& state) { LoadCategory(state, 2); }},
        {kSettingsFile, LoadSettings},
        {kColumnWidthFile, LoadColumnWidths},
        {QStringLiteral("ODOVA-VL.DAT"),
         [](AppState&) {
             VehicleList list;
             VehicleColumnWidths widths{};
             LoadVehicleList(list, widths, kToday);
         }},
    };
    return all;
}

QByteArray quoted(const QByteArray& item)
{
    return '"' + item + '"';
}

QByteArray records(int count, const QByteArray& record)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += record + "\r\n";
    return bytes;
}

// Settings entries that stand for what a run holds before the load.
const QMap<int, QString> kHeld{{entry::HighestReading, "12000"},
                               {entry::LowestDueReading, "15000"},
                               {entry::EarliestDueDate, "7/1/2026"},
                               {100, "held"}};

// What stands in a data file's place: the file itself, or something that
// is no file. The device is reached only through a link, and never where a
// save could go.
void place(const test::TempDataDir& dir, const QString& file, const QString& what, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(dir.filePath(file));
    if (what == "file")
        dir.write(file, bytes);
    else if (what == "folder")
        QVERIFY(QDir(dir.path()).mkdir(file));
    else if (what == "pipe")
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    else if (what == "link to a pipe")
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("elsewhere")).constData(), 0644) == 0 &&
                QFile::link("elsewhere", dir.filePath(file)));
    else if (what == "link to a device")
        QVERIFY(QFile::link("/dev/null", dir.filePath(file)));
}

const QMap<QString, QString> kLoadMessages{{"CAR.V-1", "Error loading alert data"},
                                           {"CAR.V-9", "Error loading alert data"},
                                           {"CAR.V-2", "Error loading data"},
                                           {kSettingsFile, "Error loading default settings"},
                                           {kColumnWidthFile, "Error loading column widths"},
                                           {"ODOVA-VL.DAT", "Error loading vehicle list"}};

} // namespace

// A damaged file is an error of that file, told at its load: nothing of it
// reaches the settings or another file, and the load leaves the data folder
// byte for byte as it was, but for a copy of damaged settings, which the
// exit writes over. A name that is no file is said so at its load, and the
// exit does not write over it.
class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("what"); // in the file's place
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("copy"); // a copy of the damaged file kept beside it

        const QByteArray huge(1 << 20, '9');
        const QByteArray longText((1 << 16) + 1, 'x');
        const QString tooLong = "An item of the file is longer than Odova writes: the file is damaged";
        const QByteArray row = ",\"\",\"\",\"\",\"\",\"\"";
        QTest::newRow("fuel header, one long line") << "CAR.V-1"
                                                    << "file" << huge << tooLong << "";
        QTest::newRow("fuel header, a reading too long")
            << "CAR.V-1"
            << "file" << quoted(QByteArray(33, '1')) + ",\"\",\"\"\r\n"
            << tooLong << "";
        QTest::newRow("alerts header, a due date too long")
            << "CAR.V-9"
            << "file"
            << "\"\",\"9999999\"," + quoted(QByteArray(41, '1')) + "\r\n"
            << tooLong << "";
        QTest::newRow("table row, a cell too long") << "CAR.V-2"
                                                    << "file"
                                                    << "\"\",\"\",\"\"\r\n" + quoted(longText) + row + "\r\n"
                                                    << tooLong << "";
        QTest::newRow("settings, an entry too long")
            << kSettingsFile << "file" << quoted(longText) + "\r\n" + records(149, "\"\"") << tooLong
            << "ODOVA-DF.DAT.damaged";
        QTest::newRow("column widths, a width too long")
            << kColumnWidthFile << "file"
            << QByteArray(33, '1') + "\r\n" + records(18, "10,10,10,10,10,10,10,10,10") << tooLong << "";
        QTest::newRow("vehicle list, a width too long")
            << "ODOVA-VL.DAT"
            << "file" << QByteArray(33, '1') + ",,,,\r\n" + records(200, ",,,,") << tooLong << "";
        QTest::newRow("vehicle list, a name too long")
            << "ODOVA-VL.DAT"
            << "file"
            << ",,,,\r\n" + quoted(longText) + ",,,,\r\n" + records(199, ",,,,") << tooLong << "";

        for (auto load = kLoadMessages.begin(); load != kLoadMessages.end(); ++load) {
            const QString notAFile = load.key() + " is not a file: a folder, a device or a pipe has its name";
            for (const char* what : {"folder", "pipe", "link to a pipe", "link to a device"}) {
                if (load.key() == kSettingsFile && QString(what) == "link to a device")
                    continue; // the exit saves the settings: never near a device
                QTest::addRow("%s, %s", qPrintable(load.key()), what)
                    << load.key() << what << QByteArray() << notAFile << "";
            }
        }
    }
    void damagedFileIsReportedAndChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, what);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, copy);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        place(dir, file, what, bytes);
        AppState state;
        state.settings.setEntry(entry::BaseName, "CAR");
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            state.settings.setEntry(held.key(), held.value());
        QMap<QString, QByteArray> expected = test::folderSnapshot(dir.path());
        if (!copy.isEmpty())
            expected.insert(copy, bytes);

        loads().value(file)(state);
        QCOMPARE(responder.messages().size(), 1);
        const QString report = kLoadMessages.value(file) + ":  " + error + " (Error #";
        QVERIFY2(responder.texts()[0].startsWith(report), qPrintable(responder.texts()[0].left(200)));
        QCOMPARE(test::folderSnapshot(dir.path()), expected);
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            QCOMPARE(state.settings.entry(held.key()), held.value());

        // The exit saves the settings as they are held, but never over what
        // is no file; a damaged file other than the settings stays as it was.
        SaveSettings(state);
        if (file == kSettingsFile && what != "file") {
            QCOMPARE(responder.messages().size(), 2);
            QVERIFY2(responder.texts()[1].startsWith("Error saving default settings to disk:  ODOVA-DF.DAT "),
                     qPrintable(responder.texts()[1]));
            QVERIFY(responder.texts()[1].contains(" not a file"));
            QCOMPARE(test::folderSnapshot(dir.path()), expected);
            return;
        }
        QCOMPARE(responder.messages().size(), 1);
        Settings saved;
        int number = 0;
        ReadSettingsFile(saved, number);
        for (auto held = kHeld.begin(); held != kHeld.end(); ++held)
            QCOMPARE(saved.entry(held.key()), held.value());
        if (file != kSettingsFile)
            QCOMPARE(test::folderSnapshot(dir.path()).value(file), expected.value(file));
    }
};
ODOVA_TEST(TestDamagedFiles)
#include "tst_DamagedFiles.moc"
