// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/LeftoverSaveFiles.h"
#include "core/OdovaError.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "core/Settings.h"
#include "exchange/ExchangeMemory.h"
#include "exchange/ExportFiles.h"
#include "exchange/ImportApply.h"
#include "exchange/ImportSources.h"
#include "exchange/TableExport.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"
#include "tools/PfcRules.h"

#include <QDir>
#include <QMap>
#include <QTest>

using namespace odova;
using namespace odova::exchange;

namespace {

const QDate kToday(2024, 6, 1);

// The vehicle "CAR" with its alert summary entries as loaded at start.
Settings carSettings()
{
    Settings settings;
    settings.setEntry(entry::BaseName, "CAR");
    settings.setEntry(entry::VehicleType, "Mile");
    settings.setEntry(entry::HighestReading, "12100");
    settings.setEntry(entry::LowestDueReading, "15000");
    settings.setEntry(entry::EarliestDueDate, "6/1/2031");
    return settings;
}

const QByteArray kHeader = "\"12100\",\"15000\",\"6/1/2031\"\r\n";

// A data file of CAR holding one row, numbers unquoted as a load reads them.
QByteArray oneRowFile(const QByteArray& row)
{
    return kHeader + row + "\r\n";
}

// Every file of the data directory with its bytes.
QMap<QString, QByteArray> directoryContents(const test::TempDataDir& dir)
{
    QMap<QString, QByteArray> contents;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        contents.insert(name, dir.read(name));
    return contents;
}

// Four tables of CAR with a row each, and a plan adding one row to each
// and a partial fill-up to the partial fill-ups sheet.
struct FourTables {
    FourTables()
    {
        dir.write("CAR.V-1", oneRowFile("\"1/5/2024\",12000,12100,30.5,\"3.05\",\"first\""));
        dir.write("CAR.V-2", oneRowFile("\"1/6/2024\",12050,\"Oil\",\"Joe\",40,\"\""));
        dir.write("CAR.V-3", oneRowFile("\"1/7/2024\",12060,\"Brakes\",\"Ann\",200,\"\""));
        dir.write("CAR.V-9", oneRowFile("\"6/1/2031\",15000,\"Tires\",\"\",\"\",\"\""));
        plan.tables[1].rowsToAdd = {{"2/1/2024", "12100", "12400", "40", "4", "oil, filter"}};
        plan.tables[2].rowsToAdd = {{"2/2/2024", "12150", "Filter", "Joe", "12", ""}};
        plan.tables[3].rowsToAdd = {{"2/3/2024", "12160", "Clutch", "Ann", "900", ""}};
        plan.tables[9].rowsToAdd = {{"1/1/2030", "13000", "Belt", "", "", ""}};
        for (const int category : {1, 2, 3, 9})
            plan.tables[std::size_t(category)].existingRows = 1;
        plan.partials.cell(1, 1) = "2/20/2024";
        plan.partials.cell(1, 2) = "15.00";
        plan.partials.cell(1, 3) = "1.500";
        plan.partialsAdded = 1;
    }
    test::TempDataDir dir;
    ImportPlan plan;
};

// A data file of rows given as text, as the grid stores typed cells.
void writeTable(const QString& fileName, const std::vector<StoredRow>& rows)
{
    RecordWriter writer;
    for (int item = 0; item < 3; ++item)
        writer.text(QString());
    writer.endRecord();
    for (const StoredRow& row : rows) {
        for (const QString& cell : row)
            writer.text(cell);
        writer.endRecord();
    }
    writer.save(fileName);
}

// Every table of a vehicle filled, with texts a CSV must quote, guard or
// encode: commas, quotes, formulas, accents and letters beyond Latin-1; two
// jobs done on one visit.
const std::array<std::vector<StoredRow>, 10> kEveryTable{{
    {},
    {{"1/5/2024", "12000", "12300", "30.5", "3.05", "oil, filter"},
     {"2/1/2024", "12300", "12610.5", "36.6", "3.059", "it's 'quoted'"},
     {"3/1/2024", "12610.5", "12900", "29.87", "2.999", "=SUM(A1)"}},
    {{"1/10/2024", "12100", "Oil change", "Caf\u00e9 \u00e9", "45.99", "\u0141\u00f3d\u017a"},
     {"1/10/2024", "12100", "Air filter", "Caf\u00e9 \u00e9", "12.5", ""}},
    {{"1/12/2024", "12150", "Brakes, front", "Joe's", "210", "-5 off"}},
    {{"1/1/2024", "Policy, \"yearly\"", "650.25", "", "", ""}},
    {{"1/2/2024", "=SUM(A1)", "60", "", "", ""}},
    {{"12/15/2023", "+1 car", "15000", "", "", ""}},
    {{"1/20/2024", "@wash 'deluxe'", "12", "", "", ""}},
    {{"1/25/2024", "\u0141\u00f3d\u017a parking", "3.5", "", "", ""}},
    {{"6/1/2024", "15000", "Tires \u00e9", "", "", ""}},
}};

// The rows as a data file gives them back (a double quote is stored as an
// apostrophe).
std::vector<StoredRow> storedForm(std::vector<StoredRow> rows)
{
    for (StoredRow& row : rows)
        for (QString& cell : row)
            cell.replace(u'"', u'\'');
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(odova::exchange::CsvForm)

// Writing an import plan into the vehicle's files, all or nothing.
class TestImportApply : public QObject {
    Q_OBJECT
private slots:

    // The rows a file keeps, as text; a missing file has none.
    void existingRowsAreTheKeptRowsOfEachFile()
    {
        FourTables tables;
        const ExistingRows existing = existingRowsOf(carSettings());
        QCOMPARE(existing(1),
                 std::vector<StoredRow>({{"1/5/2024", "12000", "12100", "30.5", "3.05", "first"}}));
        QVERIFY(existing(4).empty());
        QCOMPARE(existing(9).size(), std::size_t(1));
    }

    // The new rows follow the kept ones; every changed file carries the
    // alert summary recomputed from the merged Fuel and Alerts tables, and a
    // table gaining nothing is left alone.
    void appendsAfterExistingRowsWithNewHeader()
    {
        FourTables tables;
        tables.dir.write("CAR.V-4", oneRowFile("\"1/8/2024\",\"Policy\",300,\"\",\"\",\"\""));
        const QByteArray insurance = tables.dir.read("CAR.V-4");
        tables.plan.tables[1].rowsToAdd.push_back({"3/1/2024", "12400", "12650", "35", "3.5", ""});
        tables.plan.tables[5].rowsToAdd = {{"2/4/2024", "Plates", "60", "", "", ""}};
        Settings settings = carSettings();

        const ImportResult result = applyImport(tables.plan, settings, kToday);

        QCOMPARE(result.rows, 6);
        QCOMPARE(result.tables, 5);
        QCOMPARE(result.partials, 1);
        QCOMPARE(LoadPfcData("CAR.PFC", kToday).sheet, tables.plan.partials);
        const QByteArray header = "\"12650\",\"13000\",\"1/1/2030\"\r\n";
        QCOMPARE(tables.dir.read("CAR.V-1"),
                 header + "\"1/5/2024\",12000,12100,30.5,\"3.05\",\"first\"\r\n"
                          "\"2/1/2024\",\"12100\",\"12400\",\"40\",\"4\",\"oil, filter\"\r\n"
                          "\"3/1/2024\",\"12400\",\"12650\",\"35\",\"3.5\",\"\"\r\n");
        QCOMPARE(tables.dir.read("CAR.V-9"), header + "\"6/1/2031\",15000,\"Tires\",\"\",\"\",\"\"\r\n"
                                                      "\"1/1/2030\",\"13000\",\"Belt\",\"\",\"\",\"\"\r\n");
        QCOMPARE(tables.dir.read("CAR.V-5"), header + "\"2/4/2024\",\"Plates\",\"60\",\"\",\"\",\"\"\r\n");
        QCOMPARE(tables.dir.read("CAR.V-4"), insurance);
        QCOMPARE(settings.entry(entry::HighestReading), QString("12650"));
        QCOMPARE(settings.entry(entry::LowestDueReading), QString("13000"));
        QCOMPARE(settings.entry(entry::EarliestDueDate), QString("1/1/2030"));
    }

    // A table that would pass 1998 rows stops the import before any file,
    // even one listed before it, is written.
    void overLimitRefusedBeforeWriting()
    {
        FourTables tables;
        tables.plan.tables[9].existingRows = 1990;
        tables.plan.tables[9].rowsToAdd.resize(10, StoredRow{"1/1/2030", "13000", "Belt", "", "", ""});
        tables.plan.tables[9].overLimit = true;
        const QMap<QString, QByteArray> before = directoryContents(tables.dir);
        Settings settings = carSettings();

        QString text;
        try {
            applyImport(tables.plan, settings, kToday);
        } catch (const OdovaError& error) {
            text = error.text();
        }

        QCOMPARE(text, QString("The Alerts table would hold 2000 rows, more than the 1998 a table can hold.  "
                               "Nothing was imported."));
        QCOMPARE(overLimitText(tables.plan, settings), text);
        QCOMPARE(directoryContents(tables.dir), before);
        QCOMPARE(settings.entry(entry::HighestReading), QString("12100"));
    }

    // A table failing to be written leaves every file byte for byte as it
    // was, the temporary files of the tables before it (named, where the
    // file system names them, as the leftover cleanup knows them) removed,
    // and an error that names the table's file.
    void failedWriteLeavesEveryFile_data()
    {
        QTest::addColumn<int>("failingWrite");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("first table") << 1 << "CAR.V-1";
        QTest::newRow("third table") << 3 << "CAR.V-3";
        QTest::newRow("last table") << 4 << "CAR.V-9";
        QTest::newRow("partial fill-ups sheet") << 5 << "CAR.PFC";
    }
    void failedWriteLeavesEveryFile()
    {
        QFETCH(int, failingWrite);
        QFETCH(QString, fileName);
        FourTables tables;
        const QMap<QString, QByteArray> before = directoryContents(tables.dir);
        Settings settings = carSettings();
        int writes = 0;
        QStringList unknownAtFailure;
        const TableSaver failing = [&](const RecordWriter& records, const QString& name) {
            if (++writes == failingWrite) {
                for (const QString& file : directoryContents(tables.dir).keys())
                    if (!before.contains(file) && !isLeftoverSaveFile(file))
                        unknownAtFailure << file;
                throw OdovaError(OdovaError::DiskFull);
            }
            return records.prepareSave(name);
        };

        OdovaError error(0, QString());
        try {
            applyImport(tables.plan, settings, kToday, failing);
        } catch (const OdovaError& thrown) {
            error = thrown;
        }

        QCOMPARE(error.number(), int(OdovaError::DiskFull));
        QCOMPARE(error.text(), OdovaError::standardText(OdovaError::DiskFull) + " (" + fileName + ")");
        QCOMPARE(writes, failingWrite);
        QCOMPARE(unknownAtFailure, QStringList());
        QCOMPARE(directoryContents(tables.dir), before);
        QCOMPARE(settings.entry(entry::HighestReading), QString("12100"));
    }

    // A folder that cannot be written to fails the first table for real.
    void unwritableFolderNamesTheFile()
    {
        FourTables tables;
        const QMap<QString, QByteArray> before = directoryContents(tables.dir);
        Settings settings = carSettings();
        QString text;
        {
            test::ReadOnlyDirectory readOnly(tables.dir.path());
            try {
                applyImport(tables.plan, settings, kToday);
            } catch (const OdovaError& error) {
                text = error.text();
            }
        }
        QVERIFY2(text.endsWith("(CAR.V-1)"), qPrintable(text));
        QCOMPARE(directoryContents(tables.dir), before);
    }
};
ODOVA_TEST(TestImportApply)

// Every table exported, then imported into an empty vehicle, gives the
// same rows back, in both export forms.
class TestImportRoundTrip : public QObject {
    Q_OBJECT
private slots:

    void sameRowsBack_data()
    {
        QTest::addColumn<CsvForm>("form");
        QTest::newRow("common form") << CsvForm();
        QTest::newRow("local-spreadsheet form") << localSpreadsheetForm();
    }
    void sameRowsBack()
    {
        QFETCH(CsvForm, form);
        test::TempDataDir dir;
        for (int category = 1; category <= 9; ++category)
            writeTable(vehicleFileName("CAR", category), kEveryTable[std::size_t(category)]);
        QVERIFY(QDir(dir.path()).mkdir("out"));
        const Settings car = carSettings();
        QString failed;
        QCOMPARE(exportTables(car, dir.filePath("out"), form, kToday, failed), 9);

        Settings van = carSettings();
        van.setEntry(entry::BaseName, "VAN");
        std::vector<ImportSource> sources;
        for (int category = 1; category <= 9; ++category) {
            ImportSource source;
            source.fileName = exportFileName(car, category);
            source.bytes = dir.read("out/" + source.fileName);
            source.format = detectSourceFormat(source.bytes);
            source.layout = guessCsvLayout(source.bytes);
            source.category = guessCsvCategory(source.bytes, source.fileName, van);
            QCOMPARE(source.category, category);
            sources.push_back(std::move(source));
        }
        const ConvertedImport converted = convertSources(sources, van);
        QVERIFY(converted.refused.empty());
        const ImportPlan plan = planImport(converted, existingRowsOf(van), kToday);
        QCOMPARE(applyImport(plan, van, kToday).rows, 12);

        const ExistingRows imported = existingRowsOf(van);
        for (int category = 1; category <= 9; ++category)
            QCOMPARE(imported(category), storedForm(kEveryTable[std::size_t(category)]));
    }

    // A metric vehicle's export imported into a miles vehicle: every table's
    // readings are converted alike, to tenths, as their columns show them.
    void intoOtherUnits()
    {
        test::TempDataDir dir;
        writeTable("CAR.V-1", {{"1/5/2024", "16093.4", "17702.8", "60", "1.5", ""}});
        writeTable("CAR.V-2", {{"1/10/2024", "8046.7", "Oil", "", "45", ""}});
        writeTable("CAR.V-3", {{"1/12/2024", "12070", "Brakes", "", "200", ""}});
        writeTable("CAR.V-9", {{"6/1/2024", "24140.2", "Tyres", "", "", ""}});
        Settings car = carSettings();
        car.setEntry(entry::UnitSystem, "1");
        QVERIFY(QDir(dir.path()).mkdir("out"));
        QString failed;
        exportTables(car, dir.filePath("out"), CsvForm(), kToday, failed);

        Settings van = carSettings();
        van.setEntry(entry::BaseName, "VAN");
        std::vector<ImportSource> sources;
        for (const int category : {1, 2, 3, 9}) {
            ImportSource source;
            source.fileName = exportFileName(car, category);
            source.bytes = dir.read("out/" + source.fileName);
            source.layout = guessCsvLayout(source.bytes);
            source.category = category;
            sources.push_back(std::move(source));
        }
        const ImportPlan plan = planImport(convertSources(sources, van), existingRowsOf(van), kToday);
        const StoredRow& fuel = plan.tables[1].rowsToAdd.front();
        QCOMPARE(QStringList(fuel.begin(), fuel.end()),
                 (QStringList{"1/5/2024", "10000", "11000", "60", "5.678", ""}));
        QCOMPARE(plan.tables[2].rowsToAdd.front()[1], QString("5000"));
        QCOMPARE(plan.tables[3].rowsToAdd.front()[1], QString("7500"));
        QCOMPARE(plan.tables[9].rowsToAdd.front()[1], QString("15000"));
    }
};
ODOVA_TEST(TestImportRoundTrip)
// What the export and the import remember, in their file of the data
// folder: read back as saved; a damaged file keeps what comes before the
// damage, and no file remembers nothing.
class TestExchangeMemory : public QObject {
    Q_OBJECT
private slots:
    void savedAndReadBack()
    {
        test::TempDataDir dir;
        QCOMPARE(ExchangeMemory::load().folder(kImportDialog), QString());
        ExchangeMemory memory;
        memory.setFolder(kImportDialog, "/media/stick, old");
        const QString key = csvHeaderKey({"Dzień", "Kwota"});
        memory.setColumns(key, {CsvField::Date, std::nullopt});
        memory.save();
        const ExchangeMemory read = ExchangeMemory::load();
        QCOMPARE(read.folder(kImportDialog), QString("/media/stick, old"));
        QCOMPARE(read.columns(key), std::optional(std::vector<ColumnChoice>{CsvField::Date, std::nullopt}));
        QVERIFY(!read.columns(csvHeaderKey({"Dzień"})));
    }

    void damagedFileKeepsWhatComesBefore()
    {
        test::TempDataDir dir;
        dir.write(kExchangeMemoryFile,
                  "\"Folder\",\"export\",\"/home/a\"\r\n\"Columns\",\"x|y\",\"2\",\"date\"");
        const ExchangeMemory read = ExchangeMemory::load();
        QCOMPARE(read.folder(kExportDialog), QString("/home/a"));
        QVERIFY(!read.columns("x|y"));
    }
};
ODOVA_TEST(TestExchangeMemory)
#include "tst_ImportApply.moc"
