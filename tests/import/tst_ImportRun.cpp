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

#include <QDir>
#include <QTest>

using namespace odova;
using test::records;

// QTest::addColumn and QFETCH carry an ImportStep inside a QVariant, which needs the type declared
// to Qt. The macro specialises a Qt template, so it stands outside any namespace and ahead of the
// first use.
Q_DECLARE_METATYPE(odova::ImportStep)

namespace {

// The import is handed this fixed date as today, so that the expected files do not depend on the
// day the tests run.
const QDate kToday(2026, 12, 22);
// The text opens a quoted field and leaves it open: the expected row adds the gallons, the old
// note and the closing quote.
const QString kV2Note =
    "\"***NOTE***: $/Gal. imported from V2 equalled zero, so cost could not be calculated. Gallons in V2 = ";
// A data file without rows still has its header record of three empty fields, ended by CR and LF.
const QByteArray kEmptyHeader = "\"\",\"\",\"\"\r\n";

// Every status text in the order shown, by step.
struct StatusLog {
    QMap<ImportStep, QStringList> texts;
    // The callback keeps a pointer to this log, so the log must stay alive and in place for as
    // long as the import may call it.
    ImportStatus callback()
    {
        return [this](ImportStep step, const QString& text) { texts[step] << text; };
    }
    // For a step that reported nothing the index is -1, and QList::value then gives an empty
    // string instead of failing. A comparison with "Complete" or "Error" therefore fails cleanly
    // when a step was skipped.
    QString last(ImportStep step) const { return texts.value(step).value(texts.value(step).size() - 1); }
};

// The callback is a temporary that ends with the RunImport call, so returning the log leaves no
// callback pointing at the local one.
StatusLog runImport(AppState& state, int version, bool duplicate = false)
{
    StatusLog log;
    RunImport(state, {version, duplicate}, kToday, log.callback());
    return log;
}

// Every file of the directory with its bytes.
QMap<QString, QByteArray> snapshot(const test::TempDataDir& dir)
{
    // Names are kept along with bytes, so comparing two snapshots reveals a file that was added or
    // removed as well as one that was changed. Subdirectories are left out.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
        files.insert(name, dir.read(name));
    return files;
}

// Pads a vehicle list up to its 200 vehicle rows: three vehicles need 197 more, one vehicle needs
// 199. The header record is not counted.
QByteArray emptyListRows(int count)
{
    QByteArray rows;
    for (int row = 0; row < count; ++row)
        rows += "\"\",\"\",\"\",\"\",\"\"\r\n";
    return rows;
}

// A current vehicle list of one vehicle, CAR, with a Fuel file.
void writeCurrentVehicle(const test::TempDataDir& dir)
{
    // The first record is the list's header, so the vehicle is in the second one.
    dir.write("ODOVA-VL.DAT", "\"20\",\"10\",\"10\",\"7\",\"10\"\r\n" +
                                  records({R"("Car","1/1/2024","500","Mile","CAR")"}) + emptyListRows(199));
    dir.write("CAR.V-1", records({R"("600","","")", R"("1/2/2024","500","600","30","3","")"}));
}

} // namespace

// The four steps run on the files of an earlier version.
class TestImportRun : public QObject {
    Q_OBJECT
private slots:

    void version2FilesBecomeTodaysFiles()
    {
        test::TempDataDir dir;
        test::writeVersion2Files(dir);
        test::ScriptedResponder responder;
        AppState state;
        LoadColumnWidths(state); // the program's widths: no file yet, the defaults
        // A leftover value the import has to clear: the check on entry 16 below would pass on a
        // fresh state even if the import never touched it.
        state.settings.setEntry(16, "OLD");
        const StatusLog log = runImport(state, 2);
        QVERIFY(responder.messages().isEmpty());

        // Starts with all 150 records empty and fills in the expected ones, so an entry that is
        // not named below must come out empty. Entry numbers count from 1, hence the -1 when they
        // index the list.
        QStringList settings(150, "\"\"");
        const QMap<int, QString> expected{
            {1, "Gas"},     {2, "Service"}, {3, "Repairs"},    {4, "Insur."}, {5, "Tags"},
            {6, "Buy"},     {7, "Wash"},    {8, "Other"},      {9, "Alerts"}, {26, "MYCAR"},
            {27, "My Car"}, {28, "12000"},  {29, "3/15/94"},   {30, "Mile"},  {60, "1"},
            {61, "1"},      {62, "0"},      {63, "Arial"},     {64, "9.75"},  {65, "Courier New"},
            {66, "10"},     {67, "1500"},   {68, " 16711680"}, {69, "14"},    {70, "500"},
            {71, "50"},     {72, "0"},      {73, "1"},         {74, "0"},     {75, "0"},
            {77, "0"},      {78, "48"},     {100, "5"}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            settings[it.key() - 1] = '"' + it.value() + '"';
        QCOMPARE(dir.read("ODOVA-DF.DAT"), records(settings));
        QCOMPARE(state.settings.entry(1), QString("Gas"));
        QCOMPARE(state.settings.entry(16), QString()); // no vehicle open afterwards

        QCOMPARE(dir.read("ODOVA-VL.DAT"),
                 records({R"("","","","","")", R"("My Car","3/15/94","12000","Mile","MYCAR")",
                          R"("Tractor","4/1/95","350.5","Hour","TRACT")", R"("Van","5/1/96","0","","VAN")"}) +
                     emptyListRows(197));

        // The header takes the last odometer reading, 1800. A calculated cost stands without
        // quotes, as the 20 of the first row does. The second row has a price of 0, so its cost
        // stays empty and its 10.000 gallons survive only in the note, ahead of the old note "b".
        QCOMPARE(dir.read("MYCAR.V-1"),
                 records({R"("1800","","")", R"("3/1/95","1000","1300",20,"1.25","a")",
                          R"("3/8/95","1300","1500","","0",)" + kV2Note + "10.000 ||b\"",
                          R"("3/15/95","1500","1800","0","1.3","42")"}));
        // MYCAR starts at category 2 because its Fuel file was compared above. The other two
        // vehicles have no rows at all, yet must get all nine files, each with just a header.
        for (const QString base : {"MYCAR", "TRACT", "VAN"})
            for (int category = base == "MYCAR" ? 2 : 1; category <= 9; ++category)
                QCOMPARE(dir.read(QString("%1.V-%2").arg(base).arg(category)), kEmptyHeader);

        // The file ends with a line break, so its 18 records split into 19 parts, the last one
        // empty. Splitting at LF leaves the CR at the end of each record, which the expected
        // values therefore include.
        const QList<QByteArray> widths = dir.read("ODOVA-CW.DAT").split('\n');
        QCOMPARE(widths.size(), 19);
        QCOMPARE(widths[1], QByteArray("21,22,23,24,25,26,27,28,29\r"));
        QCOMPARE(widths[2], QByteArray("21,22,23,24,25,26,27,28,29\r"));
        QCOMPARE(widths[7], QByteArray("10,10,73,74,75,76,77,78,79\r"));
        QCOMPARE(widths[8], QByteArray("10,10,65,17,10,10,10,10,10\r")); // the forecast column fits its date
        QCOMPARE(widths[9], QByteArray("100,100,100,65,70,355,70,70,70\r"));
        QCOMPARE(widths[17], QByteArray("100,100,800,-1,-1,-1,-1,-1,-1\r"));

        // Whole lists are compared here, so a missing, extra or reordered text fails as well as a
        // changed one.
        QCOMPARE(log.texts[ImportStep::Settings],
                 (QStringList{"V2 file found.  Erasing default settings in memory...",
                              "Default settings memory erased.  Loading V2 defaults from disk...",
                              "V2 defaults loaded.  Modifying configuration...",
                              "Complete.  Exit and restart Odova for all settings to take effect."}));
        QCOMPARE(log.texts[ImportStep::VehicleList],
                 (QStringList{
                     "V2 Vehicle List found.  Erasing current vehicle list in memory...",
                     "Vehicle List memory erased.  Loading V2 Vehicle List from disk...",
                     "V2 Vehicle List loaded into memory.  Modifying configuration...",
                     "V2 Vehicle List modified to V4 configuration.  Saving to disk as V4 Vehicle List...",
                     "Complete"}));
        // This step reads back the list that the vehicle list step has just saved, which is why it
        // must run after it. Its progress texts show the vehicle's name, "My Car", and not the
        // base name MYCAR.
        QCOMPARE(log.texts[ImportStep::VehicleData],
                 (QStringList{
                     "V5 Vehicle List found.  Loading list from disk to memory...",
                     "V5 Vehicle List loaded from disk to memory.  Importing data for vehicles in list...",
                     "My Car...", "Tractor...", "Van...", "Complete"}));
        QCOMPARE(log.texts[ImportStep::ColumnWidths],
                 (QStringList{"V2 column widths file found.  Loading from disk to memory...",
                              "V2 column widths loading to memory.  Modifying layout to V5...", "Complete"}));
    }

    // Versions 2 and 4 had no Repairs category: it starts as a copy of
    // Maintenance when asked, else empty (version 2) or absent (version 4).
    void repairsFromMaintenance_data()
    {
        // Qt Test calls the function with the _data suffix first, then runs the test once for each
        // row. The column names and types must match those in the QFETCH lines.
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QByteArray>("repairs");
        const QByteArray row = records({R"("5/1/95","1200","Oil","Joe","20","")"});
        // A version 2 copy gets a fresh empty header, whereas a version 4 copy keeps the old one
        // with its "1", since that file is taken over as it is.
        QTest::newRow("V2 copy") << 2 << true << kEmptyHeader + row;
        QTest::newRow("V2 header only") << 2 << false << kEmptyHeader;
        QTest::newRow("V4 copy") << 4 << true << records({R"("1","","")"}) + row;
        // The empty array stands for a file that must not exist.
        QTest::newRow("V4 absent") << 4 << false << QByteArray();
    }
    void repairsFromMaintenance()
    {
        QFETCH(int, version);
        QFETCH(bool, duplicate);
        QFETCH(QByteArray, repairs);
        test::TempDataDir dir;
        // The lists differ in layout: version 2 has no header record and puts the base name
        // second, version 4 starts with a header and puts the base name last.
        dir.write(version == 2 ? "Odova2VS.DAT" : "Odova_VL.DAT",
                  version == 2 ? records({R"("Car","CAR","","","MILES")"})
                               : records({R"("","","","","")", R"("Car","","","Mile","CAR")"}));
        dir.write(version == 2 ? "CAR.2DT" : "CAR.VC2",
                  records({R"("1","","")", R"("5/1/95","1200","Oil","Joe","20","")"}));
        // A Repairs file from before the import. In none of the four cases may its row survive:
        // the file is either replaced or, for version 4 without the copy, removed.
        dir.write("CAR.V-3", records({R"("","","")", R"("1/1/2024","","Kept?","","","")"}));
        test::ScriptedResponder responder;
        AppState state;
        runImport(state, version, duplicate);
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(dir.read("CAR.V-3"), repairs);
        // Comparing the bytes alone might not tell a missing file from an empty one, so its
        // existence is checked separately.
        QCOMPARE(dir.exists("CAR.V-3"), !repairs.isEmpty());
    }

    void version3MaintenanceAndAlerts()
    {
        test::TempDataDir dir;
        // The version 3 list has no header record: its first record is already a vehicle, and the
        // loop fills it up to 100.
        QStringList list{R"("Truck","6/1/94","25000","Mile","TRUCK")"};
        for (int row = 2; row <= 100; ++row)
            list << R"("","","","","")";
        dir.write("Odova3VS.DAT", records(list));
        // Version 3 fuel rows have eight fields, of which the last two, "x" and "y", are dropped.
        // The cost is calculated as 12 * 1.1 = 13.2, and the final reading, 25300, goes into the
        // header.
        dir.write("TRUCK.DT1", records({R"("","","")", R"("1/2/96","25000","25300","12","1.1","","x","y")"}));
        // One old file feeds two new ones. Rows with a date in the first field become alerts,
        // taking the odometer from the third; the row with a date in the second field becomes
        // maintenance, taking the odometer from the fourth. The row holding nothing but "x"
        // appears in neither file.
        dir.write("TRUCK.DT2",
                  records({R"("","","")", R"("6/1/95","","30000","","Oil change","","","")",
                           R"("","5/20/95","","29500","Tires","Joe","25.00","rotated")",
                           R"("","","","","","","","x")", R"("7/1/95","","","0","Inspection","","","")"}));
        test::ScriptedResponder responder;
        AppState state;
        const StatusLog log = runImport(state, 3);
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(dir.read("TRUCK.V-1"),
                 records({R"("25300","","")", R"("1/2/96","25000","25300",13.2,"1.1","")"}));
        // Appended to a fresh file, the maintenance rows keep its empty header.
        QCOMPARE(dir.read("TRUCK.V-2"),
                 kEmptyHeader + records({R"("5/20/95","29500","Tires","Joe","25.00","rotated")"}));
        // The header's 25300 agrees with the last reading in the Fuel file, followed by the
        // odometer and date of the first alert. The second alert has no odometer, and the "0" in
        // its old row is not taken for one.
        QCOMPARE(dir.read("TRUCK.V-9"),
                 records({R"("25300","30000","6/1/95")", R"("6/1/95","30000","Oil change","","","")",
                          R"("7/1/95","","Inspection","","","")"}));
        QCOMPARE(dir.read("TRUCK.V-3"), kEmptyHeader);
        // Neither old settings nor old widths were written for this test. Those two steps only
        // report that, and the list and data steps still do their work.
        QCOMPARE(log.texts[ImportStep::Settings],
                 QStringList{"V3 file not found.  Default settings not imported."});
        QCOMPARE(
            log.texts[ImportStep::VehicleList],
            (QStringList{"V3 Vehicle List found.  Clearing existing Vehicle List from memory...",
                         "Existing Vehicle List cleared from memory.  Loading V3 list from disk to memory...",
                         "V3 Vehicle List loaded from disk to memory.  Saving to disk in V5 format...",
                         "Complete"}));
        // Only the second text is checked, where the wording differs from that of the version 2
        // import.
        QCOMPARE(log.texts[ImportStep::VehicleData].value(1),
                 QString("V5 Vehicle List loaded from disk to memory.  Starting conversion to V5 format..."));
        QCOMPARE(log.texts[ImportStep::ColumnWidths], QStringList{"V3 file not found."});
    }

    // Version 4 kept today's formats: its files are copied, so the old files
    // stay and a second run gives the same result.
    void version4CopiesAndRunsAgain()
    {
        test::TempDataDir dir;
        dir.write("Odova_VL.DAT", records({R"("","","","","")", R"("Bus","1/1/97","5","Hour","BUS")"}));
        // Fuel is the category that is converted and not merely copied. The year 97 becomes 1997,
        // the cost becomes 10 * 2 = 20 and the header takes the last reading, 4. A date that
        // cannot be read, "junk", is emptied while its row stays.
        dir.write("BUS.VC1",
                  records({R"("","","")", R"("1/5/97","1","3","10","2","")", R"("junk","3","4","","","")"}));
        // Each file carries its own number in a row, so a file copied to the wrong category shows
        // up in the comparison.
        for (int old = 2; old <= 8; ++old)
            dir.write(
                QString("BUS.VC%1").arg(old),
                records({QString(R"("","","")"), QString(R"("1/1/97","old %1","","","","")").arg(old)}));
        // Already present under today's name, this file must be overwritten by the old BUS.VC3.
        dir.write("BUS.V-4", "current");
        test::ScriptedResponder responder;
        // A new state for each run means the second one can differ only through the files on disk,
        // where today's files now exist beside the old ones.
        for (int run = 1; run <= 2; ++run) {
            AppState state;
            const StatusLog log = runImport(state, 4);
            QVERIFY(responder.messages().isEmpty());
            QCOMPARE(log.last(ImportStep::VehicleData), QString("Complete"));
            QCOMPARE(dir.read("BUS.V-1"),
                     records({R"("4","","")", R"("1/5/1997","1","3",20,"2","")", R"("","3","4","","","")"}));
            QCOMPARE(dir.read("BUS.V-2"), dir.read("BUS.VC2"));
            // No copy of Maintenance was asked for, so version 4 leaves the Repairs category
            // without a file.
            QVERIFY(!dir.exists("BUS.V-3"));
            // Today's Repairs category takes number 3, which moves the later ones up by one:
            // BUS.VC3 becomes BUS.V-4, and so on up to BUS.VC8, which becomes BUS.V-9.
            for (int category = 4; category <= 9; ++category)
                QCOMPARE(dir.read(QString("BUS.V-%1").arg(category)),
                         dir.read(QString("BUS.VC%1").arg(category - 1)));
            QVERIFY(dir.exists("Odova_VL.DAT") && dir.exists("BUS.VC5"));
            // The list is taken over byte for byte: its two records are not padded with empty rows
            // as a version 2 list is.
            QCOMPARE(dir.read("ODOVA-VL.DAT"), dir.read("Odova_VL.DAT"));
        }
    }

    // Without an old list, the current vehicles and their data stay; with
    // no old file at all, nothing changes.
    void missingOldFilesLeaveTodaysData_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("oldSettings");
        // Only this row has an old file. An empty name in the other two means that none is
        // written.
        QTest::newRow("V2 settings only") << 2 << "ODOVADF.DAT";
        QTest::newRow("V3 nothing") << 3 << "";
        QTest::newRow("V4 nothing") << 4 << "";
    }
    void missingOldFilesLeaveTodaysData()
    {
        QFETCH(int, version);
        QFETCH(QString, oldSettings);
        test::TempDataDir dir;
        writeCurrentVehicle(dir);
        if (!oldSettings.isEmpty())
            dir.write(oldSettings, test::settingsRecords(test::version2Settings(), 26));
        // Taken after the old settings were written, so the comparison also proves that the import
        // leaves the old file itself alone.
        QMap<QString, QByteArray> before = snapshot(dir);
        test::ScriptedResponder responder;
        AppState state;
        state.settings.setEntry(1, "Fuel");
        const StatusLog log = runImport(state, version);
        QVERIFY(responder.messages().isEmpty());
        QMap<QString, QByteArray> after = snapshot(dir);
        if (!oldSettings.isEmpty()) {
            // take() removes the one file that may be new, so that everything left must equal the
            // earlier snapshot. Had the file not been written, take() would give empty bytes and
            // the check would fail.
            QVERIFY(after.take("ODOVA-DF.DAT").startsWith("\"Gas\""));
            QCOMPARE(state.settings.entry(1), QString("Gas"));
        } else {
            QCOMPARE(state.settings.entry(1), QString("Fuel"));
        }
        QCOMPARE(after, before);
        const QString tag = QString("V%1").arg(version);
        // The version 2 texts differ from the others in capitals and in the full stop, so they are
        // spelled out separately.
        QCOMPARE(log.texts[ImportStep::VehicleList],
                 QStringList{version == 2 ? "V2 Vehicle List not found" : tag + " Vehicle List Not Found"});
        QCOMPARE(log.texts[ImportStep::VehicleData],
                 QStringList{tag + " Vehicle List not found - - no vehicle data imported."});
        QCOMPARE(log.texts[ImportStep::ColumnWidths],
                 QStringList{version == 2 ? "V2 file not found" : tag + " file not found."});
        // Version 2 did find its settings in this test, and the same text for version 3 is checked
        // in version3MaintenanceAndAlerts.
        if (version == 4)
            QCOMPARE(log.texts[ImportStep::Settings],
                     QStringList{"V4 file not found.  Default settings not imported."});
    }

    // An old file that ends early is reported, its step ends with "Error"
    // and today's file of that step stays as it was.
    void brokenOldFilesChangeNothing_data()
    {
        // Each row names an old file, the file of today it would replace, and the step that has to
        // fail.
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("oldFile");
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<ImportStep>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("V2 settings") << 2 << "ODOVADF.DAT"
                                     << "ODOVA-DF.DAT" << ImportStep::Settings
                                     << "Error importing V2 default settings:  Input past end of file "
                                        "(Error #62-2-11-0) ";
        QTest::newRow("V3 widths")
            << 3 << "ODOVA3CW.DAT"
            << "ODOVA-CW.DAT" << ImportStep::ColumnWidths
            << "Error importing V3 column widths:  Input past end of file (Error #62-2-0-0) ";
    }
    void brokenOldFilesChangeNothing()
    {
        QFETCH(int, version);
        QFETCH(QString, oldFile);
        QFETCH(QString, currentFile);
        QFETCH(ImportStep, step);
        QFETCH(QString, message);
        test::TempDataDir dir;
        // Ten records of a single field are too few for the settings as well as for the widths, so
        // the same content breaks both readers partway through.
        dir.write(oldFile, records(QStringList(10, "\"1\"")));
        // These bytes are only compared, to show that the failed step did not rewrite the file.
        dir.write(currentFile, "today's");
        test::ScriptedResponder responder;
        AppState state;
        // Marks in memory. Every field of the broken file is "1", so an import that filled the
        // state while still reading could leave 1 in place of "Fuel" or 33. The values may be
        // taken over only once the whole file has been read.
        state.settings.setEntry(1, "Fuel");
        state.columns.set(1, 1, ColumnConfig::ScreenWidth, 33);
        const StatusLog log = runImport(state, version);
        // Exactly one message is expected: the other steps find no old file, which shows in their
        // status but is not reported as an error.
        QCOMPARE(responder.texts(), QStringList{message});
        QCOMPARE(log.last(step), QString("Error"));
        QCOMPARE(dir.read(currentFile), QByteArray("today's"));
        QCOMPARE(state.settings.entry(1), QString("Fuel"));
        QCOMPARE(state.columns.value(1, 1, ColumnConfig::ScreenWidth), 33);
    }

    // Files copied from a system blind to case may carry any capitals.
    void oldNamesInAnyCase()
    {
        test::TempDataDir dir;
        test::writeVersion2Files(dir);
        // Settings, list and Fuel file are all renamed. The list needs no check of its own, since
        // MYCAR is known only from it: with the list not found, MYCAR.V-1 would not be written.
        for (const QString name : {"ODOVADF.DAT", "Odova2VS.DAT", "MYCAR.1DT"})
            QVERIFY(QFile::rename(dir.filePath(name), dir.filePath(name.toLower())));
        test::ScriptedResponder responder;
        AppState state;
        runImport(state, 2);
        QVERIFY(responder.messages().isEmpty());
        QVERIFY(dir.read("ODOVA-DF.DAT").startsWith("\"Gas\""));
        QVERIFY(dir.read("MYCAR.V-1").startsWith("\"1800\""));
    }

    // A base name that cannot be a file name is refused by name and its
    // vehicle skipped; a broken old file keeps the rows read before the
    // break. The other vehicles go on.
    void faultyVehiclesAreReportedAndOthersGoOn()
    {
        test::TempDataDir dir;
        // The refused vehicle comes first, so that the converted CAR file proves the loop went on
        // after the error.
        dir.write("Odova2VS.DAT", records({R"("Bad","A.B","","","MILES")", R"("Car","CAR","","","MILES")"}));
        // The last row breaks off after two of its six fields.
        dir.write("CAR.1DT", records({R"("","","")", R"("3/1/95","1000","1300","16","1.25","a")",
                                      R"("3/8/95","1300")"}));
        test::ScriptedResponder responder;
        AppState state;
        const StatusLog log = runImport(state, 2);
        QCOMPARE(responder.texts(),
                 (QStringList{
                     "Error importing V2 vehicle data:  The vehicle file name \"A.B\" is not a valid file "
                     "name (1 to 8 letters, digits or ! # $ % & ' ( ) - @ ^ _ ` { } ~) (Error #52-1-1-0) A.B",
                     "Error loading V2.x data:  Input past end of file (Error #62-1-2-1) "}));
        QCOMPARE(responder.messages()[0].style, 48);
        // The complete row is converted as usual, and the broken one keeps the two fields that
        // were read, with the other four left empty. Unlike a failed write, which undoes the whole
        // import, a failed read keeps what it got.
        QCOMPARE(dir.read("CAR.V-1"), records({R"("1300","","")", R"("3/1/95","1000","1300",20,"1.25","a")",
                                               R"("3/8/95","1300","","","","")"}));
        // One faulty vehicle is enough for the step to end with "Error", even though CAR's file
        // was written.
        QCOMPARE(log.last(ImportStep::VehicleData), QString("Error"));
        // The pattern covers any name that starts with the refused base name, such as A.B.V-1.
        QCOMPARE(QDir(dir.path()).entryList({"A.B*"}, QDir::Files), QStringList());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it; without that its meta-object would be undefined at link time.
ODOVA_TEST(TestImportRun)
#include "tst_ImportRun.moc"
