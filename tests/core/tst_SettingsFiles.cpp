// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/SettingsFiles.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"

#include <QDir>
#include <QTest>

using namespace odova;

namespace {

// Builds a settings file in memory: one quoted string per record, each ended by CR LF. The keys of
// `values` are entry numbers counted from 1. A record without a key becomes an empty pair of
// quotes, and a key above `records` is dropped without notice. Values go in unescaped, so they
// must be Latin-1 bytes without quotes.
QByteArray settingsFile(int records, const QMap<int, QByteArray>& values = {})
{
    QByteArray bytes;
    for (int i = 1; i <= records; ++i)
        bytes += "\"" + values.value(i) + "\"\r\n";
    return bytes;
}

// Builds a complete column-width file of 18 records: 1 to 9 hold screen widths and 10 to 18 print
// widths, nine columns each. The caller supplies only records 1 and 10, which the tests read back
// as the two widths of index 1. Pass them without a line end, as it is added here.
QByteArray widthFile(const QByteArray& firstScreenRecord, const QByteArray& firstPrintRecord)
{
    QByteArray bytes = firstScreenRecord + "\r\n";
    for (int i = 2; i <= 9; ++i)
        bytes += "10,10,10,10,10,10,10,10,10\r\n";
    bytes += firstPrintRecord + "\r\n";
    for (int i = 11; i <= 18; ++i)
        bytes += "100,100,100,100,100,100,100,100,100\r\n";
    return bytes;
}

} // namespace

// The settings file and the column-width file.
class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    // Nothing is put in the directory first, so both loads meet a missing file. That must give
    // defaults without a message, unlike a file that exists but ends too early.
    void firstStartHasNoFiles()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        AppState state;
        LoadSettings(state);
        LoadColumnWidths(state);
        // Entry 9 is the one exception: it reads "Alerts" after a load even when no file supplied
        // it.
        for (int i = 1; i <= 150; ++i)
            QCOMPARE(state.settings.entry(i), i == 9 ? QString("Alerts") : QString());
        QCOMPARE(state.columns.value(1, 6, ColumnConfig::ScreenWidth), 16);
        QCOMPARE(state.columns.value(1, 6, ColumnConfig::PrintWidth), 355);
        QCOMPARE(state.titles.slot(2), QString("Start Mi"));
        QCOMPARE(state.columns.value(1, 1, ColumnConfig::VisibleColumns), 9);
        QVERIFY(responder.messages().isEmpty());
    }

    void settingsRoundTripKeepsEveryEntry()
    {
        test::TempDataDir dir;
        AppState state;
        for (int i = 1; i <= 150; ++i)
            state.settings.setEntry(i, QString("value %1, with comma é").arg(i));
        // Entry 79 needs a text that survives the load. The loop's "value 79, with comma é" is
        // longer than one character and would come back as "$", failing the comparison at the end.
        state.settings.setEntry(79, "£");
        SaveSettings(state);
        const QByteArray bytes = dir.read("ODOVA-DF.DAT");
        QCOMPARE(bytes.count("\r\n"), 150);
        // The é must be stored as the single Latin-1 byte E9, not as two UTF-8 bytes, and the
        // comma must stay inside the quotes instead of splitting the record.
        QVERIFY(bytes.startsWith("\"value 1, with comma \xE9\"\r\n"));

        AppState loaded;
        LoadSettings(loaded);
        for (int i = 1; i <= 150; ++i) {
            // The load puts "Alerts" here whatever was saved: the state that was written held
            // "value 9, with comma é".
            if (i == 9)
                QCOMPARE(loaded.settings.entry(i), QString("Alerts"));
            else if (i >= 36 && i <= 39)
                QVERIFY(loaded.settings.entry(i).isEmpty()); // run-time values start empty
            else
                QCOMPARE(loaded.settings.entry(i), state.settings.entry(i));
        }
    }

    void currencySymbolOnLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("two letters") << QByteArray("DM") << "$";
        QTest::newRow("empty") << QByteArray("") << "$";
        QTest::newRow("one character") << QByteArray("\xA3") << "£";
        // Blanks don't count towards the one-character limit but aren't removed either: " £" is
        // kept whole, while " " has nothing left and becomes "$".
        QTest::newRow("blank then symbol stays") << QByteArray(" \xA3") << " £";
        QTest::newRow("blank only") << QByteArray(" ") << "$";
    }
    void currencySymbolOnLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        test::TempDataDir dir;
        // Entries 36 and 39 get values on purpose, to show that a load which reaches the end of
        // the file clears them.
        dir.write("ODOVA-DF.DAT", settingsFile(150, {{79, stored}, {36, "123"}, {39, "1"}}));
        AppState state;
        LoadSettings(state);
        QCOMPARE(state.settings.entry(79), loaded);
        QVERIFY(state.settings.entry(36).isEmpty());
        QVERIFY(state.settings.entry(39).isEmpty());
    }

    void shortSettingsFileFailsPartWay()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // Only 40 of the 150 records exist, so the load runs out of input at record 41. The key 79
        // lies beyond that and never reaches the file.
        const QByteArray damaged = settingsFile(40, {{1, "Gas"}, {36, "77"}, {79, "DM"}});
        dir.write("ODOVA-DF.DAT", damaged);
        AppState state;
        // Entry 100 is past the last record, so its old text shows whether a failed load resets
        // what it couldn't read.
        state.settings.setEntry(100, "previous");
        LoadSettings(state);
        QCOMPARE(responder.texts(), QStringList{"Error loading default settings:  Input past end of file "
                                                "(Error #62-3-41-0) A copy of the damaged file is kept as "
                                                "ODOVA-DF.DAT.damaged."});
        // A failed load isn't rolled back: entries read before the error keep the file's values,
        // and later ones keep what the state held before.
        QCOMPARE(state.settings.entry(1), QString("Gas"));
        QCOMPARE(state.settings.entry(100), QString("previous"));
        QCOMPARE(state.settings.entry(36), QString("77")); // the clean-up steps are skipped

        // The exit writes the settings over the damaged file: the copy keeps
        // what it held, until the next damaged file takes its place.
        SaveSettings(state);
        QCOMPARE(dir.read("ODOVA-DF.DAT.damaged"), damaged);
        QCOMPARE(dir.read("ODOVA-DF.DAT").count("\r\n"), 150);
        const QByteArray later = settingsFile(3);
        dir.write("ODOVA-DF.DAT", later);
        LoadSettings(state);
        QCOMPARE(dir.read("ODOVA-DF.DAT.damaged"), later);
        // The second damaged file must replace the first copy, not add another. QDir sorts by name
        // by default, which fixes the order compared here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"ODOVA-DF.DAT", "ODOVA-DF.DAT.damaged"}));
    }

    // A settings file that loads leaves no copy.
    void settingsThatLoadAreNotKept()
    {
        test::TempDataDir dir;
        dir.write("ODOVA-DF.DAT", settingsFile(150));
        AppState state;
        LoadSettings(state);
        QVERIFY(!dir.exists("ODOVA-DF.DAT.damaged"));
    }

    void columnWidthLimits_data()
    {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<QByteArray>("print");
        QTest::addColumn<QList<int>>("screenWidths");
        QTest::addColumn<QList<int>>("printWidths");
        // Screen widths outside 1 to 150 become 10, whatever the column's own default: column 7
        // normally has 7, yet its 0.6 gives 10. The range is tested before rounding, or 0.6 would
        // pass as 1. Halves round to even, so 12.5 gives 12 and 13.5 gives 14. Print widths
        // outside 1 to 999, or text such as "x", become -1, and 998.9 rounds to 999.
        QTest::newRow("limits") << QByteArray("0,151,150,1,12.5,13.5,0.6,\"20\",-3")
                                << QByteArray("1000,999,1,0,-1,500.5,501.5,\"x\",998.9")
                                << QList<int>{10, 10, 150, 1, 12, 14, 10, 20, 10}
                                << QList<int>{-1, 999, 1, -1, -1, 500, 502, -1, 999};
    }
    void columnWidthLimits()
    {
        QFETCH(QByteArray, screen);
        QFETCH(QByteArray, print);
        QFETCH(QList<int>, screenWidths);
        QFETCH(QList<int>, printWidths);
        test::TempDataDir dir;
        dir.write("ODOVA-CW.DAT", widthFile(screen, print));
        AppState state;
        LoadColumnWidths(state);
        for (int column = 1; column <= 9; ++column) {
            QCOMPARE(state.columns.value(1, column, ColumnConfig::ScreenWidth), screenWidths[column - 1]);
            QCOMPARE(state.columns.value(1, column, ColumnConfig::PrintWidth), printWidths[column - 1]);
        }
    }

    void shortColumnWidthFileFallsBackToDefaults()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // One record of the 18 needed, with widths of 33 that differ from the defaults, so any
        // value kept from it would show.
        dir.write("ODOVA-CW.DAT", "33,33,33,33,33,33,33,33,33\r\n");
        AppState state;
        LoadColumnWidths(state);
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts()[0].startsWith("Error loading column widths:  "));
        QVERIFY(responder.texts()[0].endsWith(") Will use default settings instead."));
        // Unlike the settings, widths are all or nothing: column 1 was read as 33 before the error
        // but must end as the default 10.
        QCOMPARE(state.columns.value(1, 1, ColumnConfig::ScreenWidth), 10);
        QCOMPARE(state.columns.value(4, 2, ColumnConfig::ScreenWidth), 65);
        QCOMPARE(state.titles.slot(1), QString("Date")); // titles are still built
    }

    void columnWidthFileLayout()
    {
        test::TempDataDir dir;
        AppState state;
        // With no file present this fills in the defaults, which the save then writes out; the
        // expected lines below depend on it.
        LoadColumnWidths(state);
        state.columns.set(2, 3, ColumnConfig::ScreenWidth, 21);
        SaveColumnWidths(state);
        // Splitting at the line feed leaves the carriage return on each line, so the expected
        // texts end in \r.
        const QList<QByteArray> lines = dir.read("ODOVA-CW.DAT").split('\n');
        QCOMPARE(lines.size(), 19); // 18 records and the empty rest after the last line end
        QCOMPARE(lines[0], QByteArray("10,10,10,7,7,16,7,7,7\r"));
        QCOMPARE(lines[1], QByteArray("10,10,21,17,9,12,8,14,10\r"));
        // Index 9 is record 10, the first print record. Index 10 is therefore the print record
        // that belongs to the screen record at index 1.
        QCOMPARE(lines[9], QByteArray("100,100,100,65,70,355,70,70,70\r"));
        QCOMPARE(lines[10], QByteArray("100,90,300,170,90,250,-1,-1,-1\r"));
        AppState loaded;
        LoadColumnWidths(loaded);
        // The changed width is the third value of the second record. The -1 checked next is the
        // seventh value of record 11, showing that it survives the round trip as a plain number.
        QCOMPARE(loaded.columns.value(2, 3, ColumnConfig::ScreenWidth), 21);
        QCOMPARE(loaded.columns.value(2, 7, ColumnConfig::PrintWidth), -1);
    }

    void failedSettingsSaveKeepsPreviousFile()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        AppState state;
        state.settings.setEntry(1, "Gas");
        SaveSettings(state);
        const QByteArray before = dir.read("ODOVA-DF.DAT");
        state.settings.setEntry(1, "Petrol");
        {
            // Both saves must run inside this block, while the guard exists. The first has an
            // earlier file to preserve and the second has none, so it must leave nothing behind.
            test::ReadOnlyDirectory readOnly(dir.path());
            SaveSettings(state);
            SaveColumnWidths(state);
        }
        QCOMPARE(dir.read("ODOVA-DF.DAT"), before);
        QVERIFY(!dir.exists("ODOVA-CW.DAT"));
        QCOMPARE(responder.messages().size(), 2);
        QVERIFY(responder.texts()[0].startsWith("Error saving default settings to disk:  "));
        QVERIFY(responder.texts()[1].startsWith("Error saving column widths to disk:  "));
    }
};
ODOVA_TEST(TestSettingsFiles)
#include "tst_SettingsFiles.moc"
