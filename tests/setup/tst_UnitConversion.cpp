// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"
#include "core/SettingsFiles.h"
#include "setup/International.h"
#include "setup/UnitConversion.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/WriteFault.h"
#include "tools/PfcRules.h"
#include "vehicles/VehicleList.h"

#include <QFile>
#include <QRadioButton>
#include <QTest>

using namespace odova;

// A fixed date is passed to the conversions and the list calls, so the results do not depend on
// the day the tests run.
static const QDate kToday(2027, 1, 3);

namespace {

// Cells by category: {category, column, row, text}.
struct Cell {
    int category;
    int column;
    int row;
    // Numbers are given as text too, so the expected tables can state exact decimals such as
    // 1.000.
    QString text;
};

// The header entries and cells of one vehicle's files.
struct Vehicle {
    // Serves as the vehicle's name in the list and as the base of its file names.
    QString baseName;
    // "Mile" vehicles are converted and "Hour" vehicles are not.
    QString type;
    // Goes into the vehicle list; writeFiles does not use it.
    QString startReading;
    QString highest; // entry 36
    QString lowest;  // entry 37
    QList<Cell> cells;
};

// Writes the vehicle's files as Save writes them, in one directory.
void writeFiles(const Vehicle& vehicle, const QString& ending = QString())
{
    // A category without cells gets no file. The van, for instance, has a Fuel file only, which
    // lets the tests check that converting creates no extra files.
    for (int category = 1; category <= category::Count; ++category) {
        CategoryTable table;
        bool used = false;
        for (const Cell& cell : vehicle.cells)
            if (cell.category == category) {
                table.setCell(cell.column, cell.row, CellValue::fromText(cell.text));
                used = true;
            }
        if (!used)
            continue;
        // Each file gets a fresh header in which only the two readings are set, the same pair in
        // every file of the vehicle.
        Settings header;
        header.setEntry(entry::HighestReading, vehicle.highest);
        header.setEntry(entry::LowestDueReading, vehicle.lowest);
        RecordWriter records;
        int row = 0;
        int column = 0;
        writeCategoryRecords(records, header, table, row, column);
        // The ending lets a second set of files, such as CAR's with ".expected", lie beside the
        // real ones in the same directory.
        records.save(vehicleFileName(vehicle.baseName, category) + ending);
    }
}

// Besides readings and a price, the car holds values that must come through unchanged: costs, a
// note, and the text "n/a" in a reading column. Its files cover several categories, with Fuel
// having more rows than the others.
const Vehicle kCar{"CAR",
                   "Mile",
                   "12000",
                   "12300",
                   "15000",
                   {{category::Fuel, fuelColumn::StartReading, 1, "12000"},
                    {category::Fuel, fuelColumn::EndReading, 1, "12300"},
                    {category::Fuel, fuelColumn::Cost, 1, "30"},
                    {category::Fuel, fuelColumn::Price, 1, "3.785"},
                    {category::Fuel, fuelColumn::Notes, 1, "full"},
                    {category::Fuel, fuelColumn::StartReading, 2, "12300"},
                    {category::Fuel, fuelColumn::EndReading, 2, "12610"},
                    {category::Maintenance, workColumn::Reading, 1, "12100"},
                    {category::Repairs, workColumn::Reading, 1, "n/a"},
                    {category::Alerts, alertColumn::DueReading, 1, "15000"},
                    {4, expenseColumn::Cost, 1, "12"}}};
// The same after the change to metric units, in the columns' precision.
const Vehicle kCarMetric{"CAR",
                         "Mile",
                         "19312.1",
                         "19794.9",
                         "24140.2",
                         {{category::Fuel, fuelColumn::StartReading, 1, "19312.1"},
                          {category::Fuel, fuelColumn::EndReading, 1, "19794.9"},
                          {category::Fuel, fuelColumn::Cost, 1, "30"},
                          {category::Fuel, fuelColumn::Price, 1, "1.000"},
                          {category::Fuel, fuelColumn::Notes, 1, "full"},
                          {category::Fuel, fuelColumn::StartReading, 2, "19794.9"},
                          {category::Fuel, fuelColumn::EndReading, 2, "20293.8"},
                          {category::Maintenance, workColumn::Reading, 1, "19473.1"},
                          {category::Repairs, workColumn::Reading, 1, "n/a"},
                          {category::Alerts, alertColumn::DueReading, 1, "24140.2"},
                          {4, expenseColumn::Cost, 1, "12"}}};
// The van is in the list but not on screen, so it is converted only if the conversion goes through
// the whole list. Its empty lowest due reading must stay empty and not turn into 0.0.
const Vehicle kVan{"VAN",
                   "Mile",
                   "30000",
                   "30500",
                   "",
                   {{category::Fuel, fuelColumn::StartReading, 1, "30000"},
                    {category::Fuel, fuelColumn::EndReading, 1, "30500"},
                    {category::Fuel, fuelColumn::Price, 1, "3.000"}}};
// A mile is 1.609344 km, so 30000 becomes 48280.32, kept as 48280.3, and 30500 becomes 49084.99,
// kept as 49085.0. The price goes from gallon to litre: 3.000 / 3.7854 = 0.7925, kept as 0.793.
const Vehicle kVanMetric{"VAN",
                         "Mile",
                         "48280.3",
                         "49085.0",
                         "",
                         {{category::Fuel, fuelColumn::StartReading, 1, "48280.3"},
                          {category::Fuel, fuelColumn::EndReading, 1, "49085.0"},
                          {category::Fuel, fuelColumn::Price, 1, "0.793"}}};
// Its readings are hours, so there is no metric counterpart to this table.
const Vehicle kTractor{"TRAC",
                       "Hour",
                       "500",
                       "510",
                       "",
                       {{category::Fuel, fuelColumn::StartReading, 1, "500"},
                        {category::Fuel, fuelColumn::EndReading, 1, "510"}}};

// A data directory with the three vehicles' files and list, and the state
// of the program showing the car's Fuel table.
struct Fixture {
    // The members exist before this body runs, so the TempDataDir is in place when the first file
    // is written.
    Fixture()
    {
        VehicleList list;
        int row = 0;
        for (const Vehicle& vehicle : {kCar, kVan, kTractor}) {
            // List rows count from 1: the car is row 1, the van 2 and the tractor 3. The tests
            // look the start readings up by these numbers.
            ++row;
            list.setCell(row, VehicleList::Name, vehicle.baseName);
            list.setCell(row, VehicleList::StartReading, vehicle.startReading);
            list.setCell(row, VehicleList::Type, vehicle.type);
            list.setCell(row, VehicleList::FileName, vehicle.baseName);
            writeFiles(vehicle);
        }
        // Only column 3 of this sheet is expected to change, from 3.785 to 1.000; the 20.00 in
        // column 2 has to stay.
        PfcSheet sheet;
        sheet.cell(1, 1) = "3/1/2026";
        sheet.cell(1, 2) = "20.00";
        sheet.cell(1, 3) = "3.785";
        SavePfcData("CAR.PFC", sheet, QDate(2027, 1, 3));
        VehicleColumnWidths widths{10, 10, 10, 10, 10};
        SaveVehicleList(list, widths, kToday);
        // The settings repeat the car's list and header values, because the program holds the
        // shown vehicle in memory as well as on disk. A conversion has to change both, or a later
        // save would bring the old numbers back.
        state.settings.setEntry(entry::BaseName, "CAR");
        state.settings.setEntry(entry::StartReading, "12000");
        state.settings.setEntry(entry::HighestReading, "12300");
        state.settings.setEntry(entry::WarningDistance, "500");
        state.currentCategory = category::Fuel;
        // The table is read from the file just written, so memory and disk agree before the
        // conversion.
        readCategoryFile(vehicleFileName("CAR", category::Fuel), state.table);
    }
    QByteArray bytes(const QString& name) const { return dir.read(name); }

    // Declared first and therefore destroyed last, after the responder and the state.
    test::TempDataDir dir;
    test::ScriptedResponder responder;
    AppState state;
};

// Reads row 1 of the column from the file on disk, not from the state. Text that is not a number,
// or an empty cell, gives 0 and so fails the comparisons with real readings.
double readingAt(const QString& fileName, int column)
{
    CategoryTable table;
    readCategoryFile(fileName, table);
    return table.cell(column, 1).toText().toDouble();
}

} // namespace

// Converting every vehicle's records when the unit system changes.
class TestUnitConversion : public QObject {
    Q_OBJECT
private slots:
    // The converted files hold what Save writes for the converted tables
    // (the Maint. file none of the longer Fuel file's rows); the hours
    // vehicle's files are left alone.
    void convertsDistanceVehicles()
    {
        Fixture f;
        // The tractor's file is compared byte for byte, so even rewriting it in another form would
        // be noticed.
        const QByteArray tractor = f.bytes("TRAC.V-1");
        // The expected files come from the same writeFiles as the originals, so the comparison
        // covers the headers and the record layout as well as the cells.
        writeFiles(kCarMetric, ".expected");
        writeFiles(kVanMetric, ".expected");
        // The flag true means to metric and false means back.
        convertAllRecords(f.state, true, kToday);
        for (const QString& base : {"CAR", "VAN"})
            for (int category = 1; category <= category::Count; ++category) {
                const QString name = vehicleFileName(base, category);
                // Checked in both directions: the conversion may neither add a file for a category
                // that had none nor lose one.
                QCOMPARE(f.dir.exists(name), f.dir.exists(name + ".expected"));
                if (f.dir.exists(name))
                    QVERIFY2(f.bytes(name) == f.bytes(name + ".expected"), qPrintable(name));
            }
        QCOMPARE(f.bytes("TRAC.V-1"), tractor);

        VehicleList list;
        VehicleColumnWidths widths{};
        // The list is loaded again from disk, which shows that the converted start readings were
        // saved.
        LoadVehicleList(list, widths, kToday);
        QCOMPARE(list.cell(1, VehicleList::StartReading), QString("19312.1"));
        QCOMPARE(list.cell(2, VehicleList::StartReading), QString("48280.3"));
        QCOMPARE(list.cell(3, VehicleList::StartReading), QString("500"));
        // The warning distance is kept as a whole number: 500 * 1.609344 = 804.67, stored as 805.
        QCOMPARE(f.state.settings.entry(entry::WarningDistance), QString("805"));
        QCOMPARE(f.state.settings.entry(entry::StartReading), QString("19312.1"));
        QCOMPARE(f.state.settings.entry(entry::HighestReading), QString("19794.9"));
        // The table in memory must have been converted together with its file.
        QCOMPARE(f.state.table.cell(fuelColumn::Price, 1).toText(), QString("1.000"));
        const PfcSheet sheet = LoadPfcData("CAR.PFC", QDate(2027, 1, 3)).sheet;
        QCOMPARE(sheet.cell(1, 2), QString("20.00"));
        QCOMPARE(sheet.cell(1, 3), QString("1.000"));
    }

    // There and back again: the readings within the columns' rounding.
    void convertsBackWithinRounding()
    {
        Fixture f;
        convertAllRecords(f.state, true, kToday);
        // The second run starts from rounded values. The end reading went from 12300 to 19794.9,
        // which gives about 12299.98 on the way back, so the checks allow a tolerance instead of
        // asking for equal text.
        convertAllRecords(f.state, false, kToday);
        const QString fuel = vehicleFileName("CAR", category::Fuel);
        QVERIFY(qAbs(readingAt(fuel, fuelColumn::EndReading) - 12300) <= 0.1);
        QVERIFY(qAbs(readingAt(fuel, fuelColumn::Price) - 3.785) <= 0.005);
        QVERIFY(qAbs(readingAt(vehicleFileName("CAR", category::Alerts), alertColumn::DueReading) - 15000) <=
                0.1);
        // The stored 805 gives about 500.2, so a distance kept in whole numbers may be off by up
        // to 1.
        QVERIFY(qAbs(f.state.settings.number(entry::WarningDistance) - 500) <= 1);
    }

    // Each fault must make the conversion throw and leave files, settings and table as they were.
    void changesNothingWhenAFileFails_data()
    {
        QTest::addColumn<test::WriteFault>("fault");
        QTest::newRow("disk full") << test::WriteFault::FileSizeLimit;
        QTest::newRow("read-only directory") << test::WriteFault::ReadOnlyDirectory;
    }
    void changesNothingWhenAFileFails()
    {
        QFETCH(test::WriteFault, fault);
        Fixture f;
        // The directory is compared as a whole rather than file by file, and so covers all
        // vehicles, the list and the PFC sheet together.
        const auto before = test::directoryContents(f.dir.path());
        const Settings settings = f.state.settings;
        {
            // The fault object lives only in this block, so it has been destroyed before the
            // directory is read again for the comparison.
            test::InjectedWriteFault injected(fault, f.dir.path());
            bool thrown = false;
            try {
                convertAllRecords(f.state, true, kToday);
            } catch (const OdovaError&) {
                thrown = true;
            }
            QVERIFY(thrown);
        }
        QCOMPARE(test::directoryContents(f.dir.path()), before);
        // Memory must not run ahead of the disk: after a failure the warning distance and the
        // shown table still hold the old units.
        QCOMPARE(f.state.settings.entry(entry::WarningDistance), settings.entry(entry::WarningDistance));
        QCOMPARE(f.state.table.cell(fuelColumn::EndReading, 1).toText(), QString("12300"));
    }

    // The last file written (the settings) fails: the vehicle files written
    // before it are not put in place either.
    void changesNothingWhenTheLastFileFails()
    {
        Fixture f;
        const auto before = test::directoryContents(f.dir.path());
        // Stands in for the step that prepares each file. Files other than the settings are really
        // prepared through prepareSave, so the failure comes when converted vehicle files are
        // already waiting. This works only if the conversion puts nothing in place until every
        // file has been prepared.
        const StagedWriter failing = [](const RecordWriter& records, const QString& fileName) {
            if (fileName == QLatin1String("ODOVA-DF.DAT"))
                throw OdovaError(OdovaError::DiskFull);
            return records.prepareSave(fileName);
        };
        bool thrown = false;
        try {
            convertAllRecords(f.state, true, kToday, failing);
        } catch (const OdovaError& error) {
            // The writer throws without naming a file, so the name in brackets must have been
            // added by the conversion.
            thrown = error.text().endsWith(QLatin1String("(ODOVA-DF.DAT)"));
        }
        QVERIFY(thrown);
        QCOMPARE(test::directoryContents(f.dir.path()), before);
    }

    // A settings file changed on disk since it was loaded is not written
    // over: nothing is converted.
    void changesNothingWhenTheSettingsChangedBehind()
    {
        Fixture f;
        // Saving first gives the state a settings file it knows; the next line then adds a record
        // to it behind the program's back.
        SaveSettings(f.state);
        f.dir.write("ODOVA-DF.DAT", f.bytes("ODOVA-DF.DAT") + "\"another program's\"\r\n");
        // Taken after the outside change, so the comparison also requires the added record to
        // survive.
        const auto before = test::directoryContents(f.dir.path());
        // Stays empty if nothing is thrown, which makes the comparison with the message fail.
        QString thrown;
        try {
            convertAllRecords(f.state, true, kToday);
        } catch (const OdovaError& error) {
            thrown = error.text();
        }
        QCOMPARE(thrown, QString("ODOVA-DF.DAT has changed on disk since Odova loaded it"));
        QCOMPARE(test::directoryContents(f.dir.path()), before);
        QCOMPARE(f.state.settings.entry(entry::WarningDistance), QString("500"));
    }

    // Yes converts; No and the Welcome window's change leave the numbers.
    void internationalSetupAsks_data()
    {
        QTest::addColumn<bool>("fromWelcome");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("startReading");
        QTest::newRow("yes") << false << int(MessageService::Yes) << 1 << "19312.1";
        QTest::newRow("no") << false << int(MessageService::No) << 1 << "12000";
        // Yes is queued here as well, but no question is expected, so the answer goes unused and
        // the readings stay in miles.
        QTest::newRow("from the Welcome window") << true << int(MessageService::Yes) << 0 << "12000";
    }
    void internationalSetupAsks()
    {
        QFETCH(bool, fromWelcome);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(QString, startReading);
        Fixture f;
        f.state.settings.setEntry(entry::CurrencySymbol, "$");
        International window(f.state, fromWelcome);
        // Queued before the click because the question is asked inside unitsClicked. The test data
        // holds the answer as an int, hence the conversion back to Answer.
        f.responder.queue(MessageService::Answer(answer));
        window.unitsClicked(1);
        QCOMPARE(f.responder.messages().size(), questions);
        // The unit system itself changes in all three cases; the answer decides only whether the
        // stored numbers are converted.
        QVERIFY(f.state.settings.flag(entry::UnitSystem));
        QCOMPARE(f.state.settings.entry(entry::StartReading), startReading);
        // The file must agree with the settings entry: both 19312.1 after Yes, both 12000
        // otherwise.
        QCOMPARE(readingAt(vehicleFileName("CAR", category::Fuel), fuelColumn::StartReading),
                 startReading.toDouble());
    }
};

ODOVA_TEST(TestUnitConversion)
#include "tst_UnitConversion.moc"
