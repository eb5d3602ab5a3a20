// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"
#include "core/AppState.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "import/ImportRun.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"

#include <QTest>
#include <algorithm>

using namespace odova;
using test::records;
using test::WriteFault;

namespace {

const QDate kToday(2026, 12, 22);

// Today's data: settings, widths, a list of one vehicle, CAR, with its Fuel
// file, and a Fuel file of MYCAR, which the old list holds too.
void writeTodaysData(const test::TempDataDir& dir)
{
    dir.write("ODOVA-DF.DAT", test::settingsRecords({{1, "Fuel"}, {16, "CAR"}}, 150));
    dir.write("ODOVA-CW.DAT", records(QStringList(18, "10,10,10,10,10,10,10,10,10")));
    dir.write("ODOVA-VL.DAT",
              records({R"("20","10","10","7","10")", R"("Car","1/1/2024","500","Mile","CAR")"}));
    dir.write("CAR.V-1", records({R"("600","","")", R"("1/2/2024","500","600","30","3","")"}));
    dir.write("MYCAR.V-1", records({R"("9","","")", R"("1/3/2024","8","9","1","1","today's")"}));
}

QStringList fuelRows(int count, int itemsPerRecord)
{
    QStringList rows{R"("","","")"};
    for (int row = 1; row <= count; ++row)
        rows << QString(R"("3/%1/95","%2","%3","16","1.25","fill-up %1")")
                        .arg(row % 28 + 1)
                        .arg(row * 100)
                        .arg(row * 100 + 90) +
                    QString(R"(,"")").repeated(itemsPerRecord - 6);
    return rows;
}

QStringList widthRows(int categories)
{
    return QStringList(categories, "11,12,13,14,15,16,17,18,19");
}

// The files of an earlier version: settings, a list with MYCAR, its Fuel
// file (of `fuelRows` rows) and the column widths; version 4 also a
// Maintenance file, which is copied.
void writeOldFiles(const test::TempDataDir& dir, int version, int rows)
{
    const QMap<int, QString> settings = test::version2Settings();
    if (version == 2) {
        test::writeVersion2Files(dir);
        dir.write("MYCAR.1DT", records(fuelRows(rows, 6)));
        return;
    }
    QStringList list{version == 3 ? R"("My Car","3/15/94","12000","Mile","MYCAR")"
                                  : R"("20","10","10","7","10")"};
    if (version == 4)
        list << R"("My Car","3/15/94","12000","Mile","MYCAR")";
    while (list.size() < 100)
        list << R"("","","","","")";
    if (version == 3) {
        dir.write("ODOVA3DF.DAT", test::settingsRecords(settings, 50));
        dir.write("Odova3VS.DAT", records(list));
        dir.write("MYCAR.DT1", records(fuelRows(rows, 8)));
        dir.write("ODOVA3CW.DAT", records(widthRows(8)));
        return;
    }
    dir.write("ODOVA_DF.DAT", test::settingsRecords(settings, 50));
    dir.write("Odova_VL.DAT", records(list));
    dir.write("MYCAR.VC1", records(fuelRows(rows, 6)));
    dir.write("MYCAR.VC2", records({R"("","","")", R"("4/1/95","1100","Oil","Joe","25.50","")"}));
    dir.write("ODOVA_CW.DAT", records(widthRows(8)));
}

QStringList entriesOf(const Settings& settings)
{
    QStringList entries;
    for (int number = 1; number <= Settings::Count; ++number)
        entries << settings.entry(number);
    return entries;
}

QList<int> widthsOf(const ColumnConfig& columns)
{
    QList<int> widths;
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth})
                widths << columns.value(category, column, attribute);
    return widths;
}

} // namespace

// An import of an earlier version's files that cannot write all of its
// files, from the first one or only midway, changes nothing: today's files
// stay byte for byte with nothing left beside them, the settings and widths
// in memory stay, each failure is reported, no step is left saying it
// completed, and the user is told that nothing was imported.
class TestImportFaults : public QObject {
    Q_OBJECT
private slots:

    void failedImportChangesNothing_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<WriteFault>("fault");
        QTest::addColumn<int>("sizeLimit"); // bytes a file may reach
        QTest::addColumn<int>("fuelRows");  // of the old Fuel file
        for (const int version : {2, 3, 4}) {
            QTest::addRow("V%d, full disk", version) << version << WriteFault::FileSizeLimit << 8 << 3;
            QTest::addRow("V%d, read-only directory", version)
                << version << WriteFault::ReadOnlyDirectory << 0 << 3;
        }
        // The settings (under 1 kB) fit, the list (over 3 kB) does not.
        QTest::newRow("V2, the list does not fit") << 2 << WriteFault::FileSizeLimit << 2000 << 3;
        // Settings, list and widths fit; the Fuel file of 150 rows does not.
        QTest::newRow("V3, a vehicle's file does not fit") << 3 << WriteFault::FileSizeLimit << 5000 << 150;
    }
    void failedImportChangesNothing()
    {
        QFETCH(int, version);
        QFETCH(WriteFault, fault);
        QFETCH(int, sizeLimit);
        QFETCH(int, fuelRows);
        test::TempDataDir dir;
        writeTodaysData(dir);
        writeOldFiles(dir, version, fuelRows);
        const QMap<QString, QByteArray> before = test::directoryContents(dir.path());
        test::ScriptedResponder responder;
        AppState state;
        state.settings.setEntry(1, "Fuel");
        state.columns.set(1, 1, ColumnConfig::ScreenWidth, 33);
        const QStringList settingsBefore = entriesOf(state.settings);
        const QList<int> widthsBefore = widthsOf(state.columns);
        QMap<ImportStep, QStringList> status;
        {
            test::InjectedWriteFault injected(fault, dir.path(), rlim_t(sizeLimit));
            RunImport(state, {version, true}, kToday,
                      [&](ImportStep step, const QString& text) { status[step] << text; });
        }

        QCOMPARE(test::directoryContents(dir.path()), before);
        QStringList settingsAfter = entriesOf(state.settings);
        settingsAfter[entry::BaseName - 1] = settingsBefore[entry::BaseName - 1]; // no vehicle is open
        QCOMPARE(settingsAfter, settingsBefore);
        QCOMPARE(widthsOf(state.columns), widthsBefore);

        QStringList texts = responder.texts();
        QVERIFY(texts.size() >= 2);
        QCOMPARE(texts.takeLast(),
                 QString("Not every file of the V%1 import could be written, so nothing was "
                         "imported: your data are as they were before the import.")
                     .arg(version));
        const QString faultText = test::faultErrorText(fault);
        for (const QString& text : texts)
            QVERIFY2(text.startsWith(QString("Error importing V%1 ").arg(version)) &&
                         text.contains(faultText),
                     qPrintable(text));
        bool completedThenUndone = false;
        const auto completes = [](const QString& text) { return text.startsWith("Complete"); };
        for (const QStringList& stepTexts : std::as_const(status)) {
            QVERIFY2(!completes(stepTexts.last()), qPrintable(stepTexts.last()));
            completedThenUndone =
                completedThenUndone || std::any_of(stepTexts.begin(), stepTexts.end(), completes);
        }
        QCOMPARE(completedThenUndone, fault == WriteFault::FileSizeLimit && sizeLimit > 8);

        responder.clear();
        RunImport(state, {version, true}, kToday, {}); // the disk is back: the import goes through
        QVERIFY2(responder.messages().isEmpty(), qPrintable(responder.texts().join('\n')));
        QVERIFY(dir.read("MYCAR.V-1") != before["MYCAR.V-1"]);
    }
};
ODOVA_TEST(TestImportFaults)
#include "tst_ImportFaults.moc"
