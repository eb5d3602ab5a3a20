// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFixtures.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "exchange/CostTypes.h"
#include "exchange/ImportConversion.h"
#include "exchange/ImportSources.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;
using namespace odova::exchange;
using test::cutAfter;
using test::DrivvoExport;
using test::DrivvoLanguage;
using test::FuelioBackup;

// Feeds small import files, built as byte arrays, through convertSources() and planImport() and
// compares the resulting rows, refused lines and warnings with expected ones. Conversion turns
// bytes into table rows and line notes; planning then sets those rows against what a vehicle
// already holds and settles what is added, skipped or refused. Tables go by number: 1 is Fuel, 2
// Maint., 3 Repairs, 9 Alerts, and the expense tables lie between. Where a slot has a _data twin,
// Qt Test runs it once for each row of that twin. Each test builds its own input, so the order of
// the tests does not matter. The types declared here travel through those data tables as column
// values, which is why they are made known to the meta-type system first.
Q_DECLARE_METATYPE(odova::exchange::SourceFormat)
Q_DECLARE_METATYPE(odova::exchange::CsvLayout)
Q_DECLARE_METATYPE(odova::test::DrivvoLanguage)

namespace {

using Rows = QList<QStringList>;

// Handed to each planImport() call in place of the real current date, so that the results do not
// depend on the day the tests run.
const QDate kToday(2024, 6, 1);

// The settings under which a file is converted: the type says whether readings count distance or
// hours ("Mile" and "Hour" are used below), and the unit system is stored as the text "1" for
// metric and "0" otherwise.
Settings vehicle(const QString& type, bool metric)
{
    Settings settings;
    settings.setEntry(entry::VehicleType, type);
    settings.setEntry(entry::UnitSystem, metric ? QStringLiteral("1") : QStringLiteral("0"));
    return settings;
}

// The category is the number of the table the file's rows are meant for. Format and layout keep
// the defaults of ImportSource; a test that needs others sets them on the returned value, as
// sourceOf() and missingReadings() do.
ImportSource csvSource(const QByteArray& bytes, int category)
{
    ImportSource source;
    source.fileName = QStringLiteral("log.csv");
    source.bytes = bytes;
    source.category = category;
    return source;
}

// Shortcut for the common case of one CSV file, default layout and no choices of table for cost
// types.
ConvertedImport convertCsv(const QByteArray& bytes, int category, const Settings& settings)
{
    return convertSources({csvSource(bytes, category)}, settings);
}

ImportSource sourceOf(SourceFormat format, const QByteArray& bytes)
{
    // Category 1 suits the CSV cases, which hold fill-ups. Fuelio and Drivvo rows find their
    // tables by section and cost type: costTypesOfAFile() gets rows in tables 2, 4, 5 and 8 from a
    // source made here.
    ImportSource source = csvSource(bytes, 1);
    source.format = format;
    return source;
}

QStringList cellsOf(const StoredRow& row)
{
    // Takes the blank cells too, so an expected row has to spell out all six cells, trailing empty
    // strings included, or the comparison fails.
    return QStringList(row.begin(), row.end());
}

Rows rowsOf(const std::vector<StoredRow>& stored)
{
    Rows rows;
    for (const StoredRow& row : stored)
        rows << cellsOf(row);
    return rows;
}

// The rows a table of an empty vehicle would gain.
Rows rowsOf(const ConvertedImport& converted, int category)
{
    // Goes through a plan because the rows of the conversion are not yet final: the plan puts
    // fill-ups in date order, works out where each distance starts and drops duplicates. No
    // existing rows and no partial fill-ups sheet are given, so nothing but the file shapes the
    // result.
    return rowsOf(planImport(converted, ExistingRows(), kToday).tables[std::size_t(category)].rowsToAdd);
}

StoredRow storedRow(const QStringList& cells)
{
    StoredRow row;
    // Cells are set from the left and the rest of the row stays as constructed, so a list may be
    // shorter than a row, as the three cells used in rowLimit() are, but must not be longer.
    for (qsizetype i = 0; i < cells.size(); ++i)
        row[std::size_t(i)] = cells[i];
    return row;
}

// "line: reason" of each refused line.
QStringList refusedOf(const std::vector<LineNote>& lines)
{
    // Serves warnings as well as refusals, since both are lists of LineNote. The order of the
    // notes is kept, so expected lists must name them in the order in which they were reported.
    QStringList refused;
    for (const LineNote& line : lines)
        refused << QString::number(line.line) + QStringLiteral(": ") + line.reason;
    return refused;
}

// The Fuel rows an empty vehicle would gain, and the lines refused and
// warned of, as expected.
void compareFuel(const ConvertedImport& converted, const Rows& rows, const QStringList& refused,
                 const QStringList& warnings)
{
    // A failing QCOMPARE returns from this helper only, not from the test slot that called it. The
    // callers therefore make it their last statement; code placed after the call would still run
    // on a failed comparison.
    QCOMPARE(rowsOf(converted, 1), rows);
    QCOMPARE(refusedOf(converted.refused), refused);
    QCOMPARE(refusedOf(converted.warnings), warnings);
}

} // namespace

// Records of other programs' files turned into rows of the vehicle's
// tables, and the plan of which rows each table gains.
class TestImportConversion : public QObject {
    Q_OBJECT
private slots:

    // The types of cost of Drivvo's and Fuelio's languages, to their tables.
    void costCategories_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("category");
        // Beyond plain words, the list pins down matching without regard to case ("Annual
        // SERVICE"), a word inside a longer name ("Brake repairs"), and table 8 as the home of
        // names that fit no other table, the empty name included. Closely spelled words can belong
        // apart: the Italian "Revisione" goes to 5 but the Portuguese "Revisão" to 2, so a
        // shortened common stem would send one of them to the wrong table.
        const QList<std::pair<const char*, int>> names{{"Service", 2},
                                                       {"Annual SERVICE", 2},
                                                       {"Oil change", 2},
                                                       {"Tyres", 2},
                                                       {"Repair", 3},
                                                       {"Brake repairs", 3},
                                                       {"Insurance", 4},
                                                       {"Registration", 5},
                                                       {"Road tax", 5},
                                                       {"MOT", 5},
                                                       {"Licence", 5},
                                                       {"Purchase", 6},
                                                       {"Car wash", 7},
                                                       {"Cleaning", 7},
                                                       {"Parking", 8},
                                                       {"Motorway toll", 8},
                                                       {"Tuning", 8},
                                                       {"", 8},
                                                       {"Versicherung", 4},
                                                       {"Kfz-Steuer", 5},
                                                       {"TÜV", 5},
                                                       {"Autowäsche", 7},
                                                       {"Inspektion", 2},
                                                       {"Ölwechsel", 2},
                                                       {"Reparatur", 3},
                                                       {"Assurance", 4},
                                                       {"Contrôle technique", 5},
                                                       {"Lavage", 7},
                                                       {"Vidange", 2},
                                                       {"Réparation", 3},
                                                       {"Péage", 8},
                                                       {"Seguro", 4},
                                                       {"ITV", 5},
                                                       {"Lavado", 7},
                                                       {"Cambio de aceite", 2},
                                                       {"Reparación", 3},
                                                       {"Assicurazione", 4},
                                                       {"Bollo auto", 5},
                                                       {"Revisione", 5},
                                                       {"Lavaggio", 7},
                                                       {"Tagliando", 2},
                                                       {"Riparazione", 3},
                                                       {"Seguro obrigatório", 4},
                                                       {"IPVA", 5},
                                                       {"Licenciamento", 5},
                                                       {"Lavagem", 7},
                                                       {"Troca de óleo", 2},
                                                       {"Revisão", 2},
                                                       {"Conserto", 3},
                                                       {"Financiamento", 6},
                                                       {"Страховка", 4},
                                                       {"ОСАГО", 4},
                                                       {"Техосмотр", 5},
                                                       {"Транспортный налог", 5},
                                                       {"Мойка", 7},
                                                       {"Замена масла", 2},
                                                       {"Техобслуживание", 2},
                                                       {"Ремонт подвески", 3},
                                                       {"Парковка", 8},
                                                       {"Штраф", 8}};
        // The empty name gets the tag "nothing" so that its row can be told apart in the test
        // output. The names hold UTF-8 beyond ASCII, hence the explicit fromUtf8() for the value.
        for (const auto& [name, category] : names)
            QTest::newRow(*name ? name : "nothing") << QString::fromUtf8(name) << category;
    }
    void costCategories()
    {
        // QFETCH finds a column by the name of the variable it declares, so these names must stay
        // equal to those passed to addColumn() in the _data slot. The same holds for the other
        // pairs below.
        QFETCH(QString, name);
        QFETCH(int, category);
        QCOMPARE(costCategory(name), category);
    }

    // Fill-ups of a metric vehicle's CSV as Fuel rows.
    void fillups_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("warnings");
        const QByteArray header = "Date,Odometer,Liters,Cost,Price,Partial,Missed,Notes\n";
        // The file lists the newest fill-up first, yet the rows come out oldest first. The
        // earliest has no predecessor and starts at its own reading, 10000 to 10000; the next
        // starts where that one ended, 10000 to 10800.
        QTest::newRow("in date order, start the previous end")
            << header + "2024-03-20,10800,,60,1.5,,,\n2024-03-01,10000,,68.25,1.5,,,first\n"
            << Rows{{"3/1/2024", "10000", "10000", "68.25", "1.5", "first"},
                    {"3/20/2024", "10000", "10800", "60", "1.5", ""}}
            << QStringList() << QStringList();
        // The two partial fill-ups make no rows of their own. Their costs join the full one's, 32
        // + 10 + 60 = 102. The second gives no quantity, so it is worked out from cost and price,
        // 10 / 2 = 5 litres; the price is then 102 / (20 + 5 + 40) = 1.569. The notes are joined
        // with "; " in date order.
        QTest::newRow("partial fill-ups into the next full one")
            << header + "2024-03-01,10000,40,60,,,,\n2024-03-10,10500,20,32,,yes,,half\n2024-03-15,10700,,10,"
                        "2,1,,\n"
                        "2024-03-20,10800,40,60,,,,full\n"
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""},
                    {"3/20/2024", "10000", "10800", "102", "1.569", "half; full"}}
            << QStringList() << QStringList();
        // The costs still add up, 32 + 60 = 92, but the partial one has neither quantity nor
        // price, so the total quantity is unknown. Dividing 92 by the known 40 litres would give a
        // price that is too high, so the cell stays blank.
        QTest::newRow("a partial fill-up without its fuel: no price")
            << header + "2024-03-10,10500,,32,,yes,,\n2024-03-20,10800,40,60,,,,\n"
            << Rows{{"3/20/2024", "10800", "10800", "92", "", ""}} << QStringList() << QStringList();
        // The row flagged as missed starts at its own reading, 10800 to 10800, because the fuel of
        // the missed fill-up is not in it. The fill-up after it is joined as usual and runs from
        // 10800 to 11300.
        QTest::newRow("missed fill-up: no distance")
            << header +
                   "2024-03-01,10000,40,60,,,,\n2024-03-20,10800,40,60,,,1,\n2024-03-30,11300,40,60,,,,\n"
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""},
                    {"3/20/2024", "10800", "10800", "60", "1.5", ""},
                    {"3/30/2024", "10800", "11300", "60", "1.5", ""}}
            << QStringList() << QStringList();
        // Whichever of the two values is missing follows from the other and the quantity: 40 x 1.5
        // = 60 for the first line, 62 / 40 = 1.55 for the second.
        QTest::newRow("cost from quantity and price, price from cost and quantity")
            << header + "2024-03-01,10000,40,,1.5,,,\n2024-03-20,10800,40,62,,,,\n"
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""},
                    {"3/20/2024", "10000", "10800", "62", "1.55", ""}}
            << QStringList() << QStringList();
        // Once the file has a column for the start, its values are kept as given. The blank start
        // of the second line stays blank and is not filled with 10000, the end of the fill-up
        // before.
        QTest::newRow("starts given by the file")
            << QByteArray(
                   "Date,Odometer,Start Odometer,Cost\n2024-03-01,10000,9700,60\n2024-03-20,10800,,61\n")
            << Rows{{"3/1/2024", "9700", "10000", "60", "", ""}, {"3/20/2024", "", "10800", "61", "", ""}}
            << QStringList() << QStringList();
        // A blank cost and a cost of 0 are treated alike when no price is there to multiply by:
        // the row is still added with its readings, cost and price stay blank, and the line is
        // warned of, not refused.
        const QString noCost = "a quantity (40) without a cost: the Fuel table keeps no quantity without one";
        QTest::newRow("a quantity without a cost: warned")
            << header + "2024-03-01,10000,40,,,,,\n2024-03-20,10800,40,0,,,,\n"
            << Rows{{"3/1/2024", "10000", "10000", "", "", ""}, {"3/20/2024", "10000", "10800", "", "", ""}}
            << QStringList() << QStringList{"2: " + noCost, "3: " + noCost};
        // Here the 0 counts as a cost that was not given, since 40 x 1.5 = 60 can replace it.
        // Compare the case before, where nothing is left to work it out from and the cell stays
        // blank.
        QTest::newRow("a cost of 0 with quantity and price: their product")
            << header + "2024-03-01,10000,40,0,1.5,,,\n"
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""}} << QStringList() << QStringList();
    }
    void fillups()
    {
        QFETCH(QByteArray, csv);
        QFETCH(Rows, rows);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, warnings);
        const ConvertedImport converted = convertCsv(csv, 1, vehicle("Mile", true));
        compareFuel(converted, rows, refused, warnings);
    }

    // A fill-up without a reading (LubeLogger writes 0 for one nobody
    // typed): its fuel and cost go into the next fill-up that has one, as a
    // partial fill-up's would, and the preview says so; none after it, the
    // line is refused. LubeLogger's export in its US and German forms.
    void missingReadings_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<CsvLayout>("layout");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("warnings");
        const QString carried =
            "no odometer reading: its fuel and cost go into the next fill-up that has one";
        // Expected for both forms of the export. The fill-up of 3/8 has no reading, so its 7
        // gallons and 24.5 go into the one of 3/15: 24.5 + 35 = 59.5 for 7 + 10 = 17 gallons,
        // again a price of 3.5. The distance still runs from 45210 to 45530, since the row now
        // holds all the fuel in between.
        const Rows carriedRows{{"3/1/2024", "45210", "45210", "35", "3.5", ""},
                               {"3/15/2024", "45210", "45530", "59.5", "3.5", "no odometer; tank full"}};
        // The layout names the separator, the date order and the decimal sign. The order has to be
        // told because 3/1/2024 and 3/8/2024 are valid dates whichever of the two numbers is the
        // month.
        QTest::newRow("US form")
            << QByteArray(
                   "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n"
                   "3/1/2024,45210,10,35,0,True,False,,\r\n"
                   "3/8/2024,0,7,24.5,0,True,False,no odometer,\r\n"
                   "3/15/2024,45530,10,35,32,True,False,tank full,\r\n")
            << CsvLayout{u',', DateOrder::MonthDayYear, u'.'} << carriedRows << QStringList()
            << QStringList{"3: " + carried};
        // The same records with semicolons, day-first dates and decimal commas. They must give the
        // very rows of the US form; only the layout handed over differs.
        QTest::newRow("German form")
            << QByteArray(
                   "Date;Odometer;FuelConsumed;Cost;FuelEconomy;IsFillToFull;MissedFuelUp;Notes;Tags\r\n"
                   "01.03.2024;45210;10;35,00;0;True;False;;\r\n"
                   "08.03.2024;0;7;24,50;0;True;False;no odometer;\r\n"
                   "15.03.2024;45530;10;35,00;32;True;False;tank full;\r\n")
            << CsvLayout{u';', DateOrder::DayMonthYear, u','} << carriedRows << QStringList()
            << QStringList{"3: " + carried};
        // The reading is blank here, not 0, and means the same. With no later fill-up to take it
        // and no cost to place it in the calculator, the line is refused. It also keeps both of
        // its warnings, first the one about the quantity and then the one about the reading.
        QTest::newRow("none after it, nor a cost")
            << QByteArray(
                   "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n"
                   "3/1/2024,45210,10,35,0,True,False,,\r\n"
                   "3/8/2024,,7,0,0,True,False,,\r\n")
            << CsvLayout{u',', DateOrder::MonthDayYear, u'.'} << Rows{carriedRows[0]}
            << QStringList{"3: no full fill-up after it to go into, and no cost for the partial fill-ups "
                           "calculator"}
            << QStringList{"3: a quantity (7) without a cost: the Fuel table keeps no quantity without one",
                           "3: " + carried};
    }
    void missingReadings()
    {
        QFETCH(QByteArray, csv);
        QFETCH(CsvLayout, layout);
        QFETCH(Rows, rows);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, warnings);
        // convertCsv() has no place for a layout, so the source is built by hand. The vehicle is
        // not metric, so FuelConsumed, a column that names no unit, is taken in the vehicle's own
        // gallons.
        ImportSource source = csvSource(csv, 1);
        source.layout = layout;
        const ConvertedImport converted = convertSources({source}, vehicle("Mile", false));
        compareFuel(converted, rows, refused, warnings);
    }

    // Where each new row's distance starts: after the table's last row, or
    // the file's fill-up before, whichever is later; never across a
    // fill-up the row does not hold (a missed one, a line that gave none).
    void distances_data()
    {
        QTest::addColumn<Rows>("existing");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Rows>("added");
        const QByteArray header = "Date,Odometer,Liters,Cost,Missed\n";
        // The row that several cases start from: its end, 12100 on 1/5/2024, is where the first
        // later fill-up of a file is expected to start.
        const Rows table{{"1/5/2024", "12000", "12100", "30", "1.5", ""}};
        QTest::newRow("appended after the table's last row")
            << table << header + "2024-02-01,12400,20,30,\n2024-03-01,12700,20,30,\n"
            << Rows{{"2/1/2024", "12100", "12400", "30", "1.5", ""},
                    {"3/1/2024", "12400", "12700", "30", "1.5", ""}};
        // The table already has this fill-up as its last row. The row made from the file has to
        // come out equal to it, with the start 12100 that the row of 1/5 gives, not the 12400 that
        // the table ends on.
        QTest::newRow("imported again: nothing")
            << (table + Rows{{"2/1/2024", "12100", "12400", "30", "1.5", ""}})
            << header + "2024-02-01,12400,20,30,\n"
            << Rows{};
        // The start is chosen by date, not by source. The file's fill-up of 1/5 lies before the
        // table's row of 1/20, so it has no predecessor and starts at its own 12100; the one of
        // 2/1 follows the table's row and starts at 12250, not at the file's earlier 12100.
        QTest::newRow("a table's row between two of the file's")
            << Rows{{"1/20/2024", "12000", "12250", "15", "1.5", ""}}
            << header + "2024-01-05,12100,20,30,\n2024-02-01,12400,20,30,\n"
            << Rows{{"1/5/2024", "12100", "12100", "30", "1.5", ""},
                    {"2/1/2024", "12250", "12400", "30", "1.5", ""}};
        // The flag outweighs the table: the row starts at its own 12400 although the table's last
        // row ends at 12100, because the fuel for that distance is not known in full.
        QTest::newRow("a missed fill-up is not joined to the table")
            << table << header + "2024-02-01,12400,20,30,1\n"
            << Rows{{"2/1/2024", "12400", "12400", "30", "1.5", ""}};
        // Month 13 makes the middle line unreadable. Starting the last fill-up at 10000 would
        // credit its 20 litres with a stretch on which more fuel was bought, so it starts at its
        // own 10800.
        QTest::newRow("after a line that gave no fill-up, oldest first")
            << Rows{}
            << header + "2024-01-01,10000,20,30,\n2024-13-01,10500,20,30,\n2024-02-01,10800,20,30,\n"
            << Rows{{"1/1/2024", "10000", "10000", "30", "1.5", ""},
                    {"2/1/2024", "10800", "10800", "30", "1.5", ""}};
        // The same gap in a file sorted the other way. The unreadable line has no date to sort by,
        // so only its place between its neighbours tells which distance it interrupts.
        QTest::newRow("after a line that gave no fill-up, newest first")
            << Rows{}
            << header + "2024-02-01,10800,20,30,\n2024-13-01,10500,20,30,\n2024-01-01,10000,20,30,\n"
            << Rows{{"1/1/2024", "10000", "10000", "30", "1.5", ""},
                    {"2/1/2024", "10800", "10800", "30", "1.5", ""}};
        // A lost line that comes after the newest fill-up breaks no distance before it, so the row
        // of 2/1 is still joined to the table at 12100.
        QTest::newRow("a line that gave none after the newest")
            << table << header + "2024-02-01,12400,20,30,\n2024-03-01,soon,20,30,\n"
            << Rows{{"2/1/2024", "12100", "12400", "30", "1.5", ""}};
    }
    void distances()
    {
        QFETCH(Rows, existing);
        QFETCH(QByteArray, csv);
        QFETCH(Rows, added);
        // The planner asks for existing rows table by table. The callback hands out the test's
        // rows for table 1 and an empty list for the other tables, so fill-ups are not compared
        // with rows that belong elsewhere.
        const ExistingRows rows = [&](int table) {
            std::vector<StoredRow> stored;
            for (const QStringList& cells : table == 1 ? existing : Rows())
                stored.push_back(storedRow(cells));
            return stored;
        };
        // The starts depend on the table as well as on the file, so the check is on the plan and
        // not on the converted rows.
        const ImportPlan plan = planImport(convertCsv(csv, 1, vehicle("Mile", true)), rows, kToday);
        QCOMPARE(rowsOf(plan.tables[1].rowsToAdd), added);
    }

    // A file cut short: its last record, cut inside a row, a quoted item or
    // a character, gives no row and is refused with its line, and the rows
    // before it are whole; a backup cut short also lacks its later sections.
    void cutFiles_data()
    {
        QTest::addColumn<SourceFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("warnings");
        // The text is given as raw UTF-8 bytes so that a cut can fall between the two bytes of one
        // character. The literal is split before the "d" because a hexadecimal escape takes in as
        // many hex digits as follow it, and \xB3 would otherwise swallow the letter.
        const QByteArray csv = "Date,Odometer,Liters,Cost,Notes\r\n2024-03-01,10000,40,60,Caf\xC3\xA9\r\n"
                               "2024-03-20,10800,40,60,\"half, then \xC5\x81\xC3\xB3"
                               "d\xC5\xBA\"";
        const Rows first{{"3/1/2024", "10000", "10000", "60", "1.5", "Caf\u00e9"}};
        const QStringList cut{"3: the file seems cut here"};
        // The counterpart of the cut cases: a missing line break at the end is no sign of a cut by
        // itself, as long as the last record is complete.
        QTest::newRow("CSV whole, no line break at its end")
            << SourceFormat::Csv << csv
            << (first + Rows{{"3/20/2024", "10000", "10800", "60", "1.5", "half, then \u0141\u00f3d\u017a"}})
            << QStringList() << QStringList();
        // The cut falls inside the reading and leaves 108, which is a well-formed number. It must
        // not reach the table as a fill-up at 108, so the whole record is refused.
        QTest::newRow("CSV cut in a row")
            << SourceFormat::Csv << cutAfter(csv, "2024-03-20,108") << first << cut << QStringList();
        // The quote opened for the note is never closed. Date, reading, litres and cost are
        // complete by then, and the record is refused all the same.
        QTest::newRow("CSV cut in a quoted note")
            << SourceFormat::Csv << cutAfter(csv, "\"half") << first << cut << QStringList();
        // 0xC5 is the first byte of a two-byte UTF-8 character, so the text ends in half a
        // character, and the open quote is left unclosed as well.
        QTest::newRow("CSV cut in a character")
            << SourceFormat::Csv << cutAfter(csv, "then \xC5") << first << cut << QStringList();

        // Fill-ups appear in this backup newest first, and the costs come after them. A cut in the
        // log thus loses the older fill-ups and the cost sections, while a cut in the costs leaves
        // the log whole.
        const QByteArray fuelio = FuelioBackup()
                                      .fillup({.date = "2024-03-20 08:00",
                                               .odo = "10800",
                                               .fuel = "40",
                                               .price = "60",
                                               .volumePrice = "1.5"})
                                      .fillup({.date = "2024-03-01 08:00",
                                               .odo = "10000",
                                               .fuel = "40",
                                               .price = "60",
                                               .volumePrice = "1.5",
                                               .notes = "Caf\u00e9"})
                                      .cost({.title = "Oil", .date = "2024-03-05 10:00", .cost = "90"})
                                      .bytes();
        // The refused line held the fill-up before, so the one of 3/20 must not claim a distance
        // and starts at its own 10800. Sections that never came are warnings, since there is no
        // line of theirs to refuse.
        QTest::newRow("Fuelio cut in its log")
            << SourceFormat::Fuelio << cutAfter(fuelio, "\"2024-03-01 08:00\",\"100")
            << Rows{{"3/20/2024", "10800", "10800", "60", "1.5", ""}}
            << QStringList{"7: the file seems cut here"}
            << QStringList{"7: the backup has no \"## CostCategories\" section: it seems cut",
                           "7: the backup has no \"## Costs\" section: it seems cut"};
        // Both fill-ups are whole and joined, 10000 to 10800. The refused line belongs to the
        // costs but shows up here because the conversion keeps one list of refusals for all its
        // tables. Both section headings were reached, so there are no warnings.
        QTest::newRow("Fuelio cut in its last cost")
            << SourceFormat::Fuelio << cutAfter(fuelio, "\"Oil\",\"2024-03-05")
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", "Caf\u00e9"},
                    {"3/20/2024", "10000", "10800", "60", "1.5", ""}}
            << QStringList{"21: the file seems cut here"} << QStringList();

        const QByteArray drivvo =
            "##Refuelling\r\n" +
            test::quotedLine(
                {"Odometer (km)", "Date", "Fuel", "Price / L", "Total cost", "Volume", "Tank filled up?"}) +
            test::quotedLine({"10000", "2024-03-01 08:00", "", "1.5", "60", "40", "Yes"}) +
            test::quotedLine({"10800", "2024-03-20 08:00", "", "1.5", "60", "40", "Yes"});
        QTest::newRow("Drivvo cut in a row")
            << SourceFormat::Drivvo << cutAfter(drivvo, "\"10800\",\"2024-03-20 08:00\",\"\",\"1.5")
            << Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""}}
            << QStringList{"4: the file seems cut here"} << QStringList();
    }
    void cutFiles()
    {
        QFETCH(SourceFormat, format);
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, warnings);
        const ConvertedImport converted = convertSources({sourceOf(format, bytes)}, vehicle("Mile", true));
        compareFuel(converted, rows, refused, warnings);
    }

    // Partial fill-ups with no full one after them go to the empty rows 1
    // to 7 of the partial fill-ups calculator; one it holds already is not
    // added again, one beyond its room is refused.
    void trailingPartials_data()
    {
        QTest::addColumn<int>("filledRows"); // of the sheet before the import
        QTest::addColumn<QByteArray>("partials");
        QTest::addColumn<QStringList>("sheetRows");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("skipped");
        // 15 paid for 10 litres gives the price 1.5. The sheet shows the cost with two decimals
        // and the price with three, hence "15.00 1.500" in the expected text.
        const QByteArray one = "2024-03-20,10800,10,15,,1\n";
        const QByteArray two = one + "2024-03-25,10900,5,8,,1\n";
        const QString placed = "3/20/2024 15.00 1.500";
        QTest::newRow("an empty sheet") << 0 << one << QStringList{placed} << QStringList() << 0;
        // Six rows are taken, so the first partial fill-up fills row 7, the last one there is, and
        // the second is refused. Its line is 4, after the header, the full fill-up that the test
        // puts first, and the first partial one.
        QTest::newRow("room for one of two")
            << 6 << two << QStringList{placed}
            << QStringList{"4: a partial fill-up with no full one after it, and no room left in the partial "
                           "fill-ups calculator"}
            << 0;
        // The sheet is empty before the import; the first of the two equal lines fills a row, and
        // the second then finds it there. It counts as skipped and not as refused.
        QTest::newRow("already in the sheet") << 0 << one + one << QStringList{placed} << QStringList() << 1;
    }
    void trailingPartials()
    {
        QFETCH(int, filledRows);
        QFETCH(QByteArray, partials);
        QFETCH(QStringList, sheetRows);
        QFETCH(QStringList, refused);
        QFETCH(int, skipped);
        PfcSheet sheet;
        // A cost in column 2 is enough for a row to count as taken; the date and price of these
        // rows stay blank.
        for (int row = 1; row <= filledRows; ++row)
            sheet.cell(row, 2) = QString::number(row) + ".00";
        // The full fill-up comes before the partial ones, so it cannot take them in, and they are
        // left trailing at the end of the file.
        const QByteArray csv =
            "Date,Odometer,Liters,Cost,Price,Partial\n2024-03-01,10000,40,60,,\n" + partials;
        const ImportPlan plan =
            planImport(convertCsv(csv, 1, vehicle("Mile", true)), ExistingRows(), kToday, sheet);
        QStringList added;
        // Starts after the rows filled above and stops short of CompleteRow, so neither the old
        // entries nor that row are counted as added. Rows without a cost are passed over, as those
        // that stayed empty.
        for (int row = filledRows + 1; row < PfcSheet::CompleteRow; ++row) {
            if (plan.partials.cell(row, 2).isEmpty())
                continue;
            added << plan.partials.cell(row, 1) + ' ' + plan.partials.cell(row, 2) + ' ' +
                         plan.partials.cell(row, 3);
        }
        QCOMPARE(added, sheetRows);
        QCOMPARE(plan.partialsAdded, int(sheetRows.size()));
        // The refusal is read from the plan, since how much room the sheet has is known only once
        // planImport() has been given it.
        QCOMPARE(refusedOf(plan.tables[1].refused), refused);
        QCOMPARE(plan.partialsSkipped, skipped);
        // Trailing partial fill-ups must leave no trace in the Fuel table: one row is added, with
        // the full fill-up's own cost and price. The extra parentheses keep the commas inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(rowsOf(plan.tables[1].rowsToAdd), (Rows{{"3/1/2024", "10000", "10000", "60", "1.5", ""}}));
    }

    // Readings and fuel in the file's declared units, into the vehicle's,
    // rounded as their columns show them.
    void units_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("cells");
        // 16093.44 km are 10000 miles, 8046.72 km are 5000, and 37.85411784 litres are 10 US
        // gallons, which makes the price 60 / 10 = 6 a gallon.
        QTest::newRow("km and litres into miles")
            << "Mile" << false
            << QByteArray("Date,Odometer (km),Start Odometer (km),Liters,Cost\n2024-03-05,16093.44,8046.72,"
                          "37.85411784,60\n")
            << QStringList{"3/5/2024", "5000", "10000", "60", "6", ""};
        // The other way round, with rounding: 10000 miles are 16093.44 km, shown as 16093.4, and 6
        // a gallon is 6 / 3.785411784 = 1.585 a litre. The cost is money and stays as it is.
        QTest::newRow("miles and gallons into km and litres")
            << "Mile" << true
            << QByteArray(
                   "Date,Odo (mi),Start Odometer (mi),Gallons,Price,Cost\n2024-03-05,10000,5000,10,6,60\n")
            << QStringList{"3/5/2024", "8046.7", "16093.4", "60", "1.585", ""};
        // 10 imperial gallons are 45.4609 litres, so a cost of 45.4609 gives a price of exactly 1.
        // Taken as US gallons, the price would come out near 1.2.
        QTest::newRow("imperial gallons into litres")
            << "Mile" << true
            << QByteArray("Date,Odometer,Quantity (impgal),Cost\n2024-03-05,100,10,45.4609\n")
            << QStringList{"3/5/2024", "100", "100", "45.4609", "1", ""};
        // Neither reading column names a unit, but the MPG column shows that the file counts in
        // miles, so 5000 and 10000 are converted to km. The quantity is blank, and the price is
        // converted on its own: 2 / 3.785411784 = 0.528.
        QTest::newRow("an efficiency column tells the distance")
            << "Mile" << true
            << QByteArray("Date,Odometer,Start Odometer,Gallons,Price,Cost,Distance,MPG,Notes\n"
                          "2024-03-05,10000,5000,,2,20,5000,500,\n")
            << QStringList{"3/5/2024", "8046.7", "16093.4", "20", "0.528", ""};
        // A reading in hours has no distance unit to convert, so the "(mi)" of the header is
        // passed over and 1250.5 stays. The fuel is still converted: 10 gallons are 37.85411784
        // litres, at a price of 1.
        QTest::newRow("hours: readings as they are")
            << "Hour" << true
            << QByteArray("Date,Odometer (mi),Gallons,Cost\n2024-03-05,1250.5,10,37.85411784\n")
            << QStringList{"3/5/2024", "1250.5", "1250.5", "37.85411784", "1", ""};
        // Without a unit in the headers the figures count as being in the vehicle's own units: the
        // reading stays 12345 and the price is 36 / 10 = 3.6.
        QTest::newRow("no units given")
            << "Mile" << false << QByteArray("Date,Odometer,Quantity,Cost\n2024-03-05,12345,10,36\n")
            << QStringList{"3/5/2024", "12345", "12345", "36", "3.6", ""};
    }
    void units()
    {
        QFETCH(QString, type);
        QFETCH(bool, metric);
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, cells);
        QCOMPARE(rowsOf(convertCsv(csv, 1, vehicle(type, metric)), 1), Rows{cells});
    }

    // The tables this program exports, read back by their header names.
    void exportedTables_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Rows>("rows");
        // An apostrophe that starts a text cell, as in '=SUM(A1), is taken off again, and double
        // quotes inside a note become single ones. The second line has no start and no cost; the
        // start stays blank because the file has a column for it, and the price is kept alone.
        QTest::newRow("Fuel")
            << 1
            << QByteArray("\"Date\",\"Odometer\",\"Start Odometer\",\"Gallons\",\"Price\",\"Cost\","
                          "\"Distance\",\"MPG\",\"Notes\"\r\n"
                          "2024-03-05,12500,12200,10.5,3.499,36.74,300,28.6,\"'=SUM(A1)\"\r\n"
                          "2024-03-19,12800,,,3.6,,,,\"oil, \"\"best\"\"\"\r\n")
            << Rows{{"3/5/2024", "12200", "12500", "36.74", "3.499", "=SUM(A1)"},
                    {"3/19/2024", "", "12800", "", "3.6", "oil, 'best'"}};
        QTest::newRow("Maint.") << 2
                                << QByteArray("Date,Odometer,Description,Mechanic,Cost,Notes\r\n"
                                              "2024-02-08,9800,Oil change,Łódź Motors,89.9,'-5W\r\n")
                                << Rows{{"2/8/2024", "9800", "Oil change", "Łódź Motors", "89.9", "-5W"}};
        // The file has the newest row first and the table gets the oldest first. Expense rows use
        // three cells, date, description and cost; the other three stay blank.
        QTest::newRow("an expense table")
            << 4
            << QByteArray("Date,Description,Cost\r\n2024-01-15,Policy é,400\r\n2023-01-15,Old policy,380\r\n")
            << Rows{{"1/15/2023", "Old policy", "380", "", "", ""},
                    {"1/15/2024", "Policy é", "400", "", "", ""}};
        // Alerts keep the order of the file: 9/1 stays ahead of 7/1, with an undated row between
        // them. A due reading without a date is enough for a row, so the line for the tyres is not
        // refused.
        QTest::newRow("Alerts") << 9
                                << QByteArray(
                                       "Due Date,Due Odometer,Description\r\n"
                                       "2024-09-01,,Check-up\r\n,15000,Tyres\r\n2024-07-01,14000,Brakes\r\n")
                                << Rows{{"9/1/2024", "", "Check-up", "", "", ""},
                                        {"", "15000", "Tyres", "", "", ""},
                                        {"7/1/2024", "14000", "Brakes", "", "", ""}};
    }
    void exportedTables()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, csv);
        QFETCH(Rows, rows);
        const ConvertedImport converted = convertCsv(csv, category, vehicle("Mile", false));
        QCOMPARE(rowsOf(converted, category), rows);
        // Rows alone would not show a line that was refused and left out of the expected list by
        // mistake, so the list of refusals is checked as well.
        QVERIFY(converted.refused.empty());
    }

    // Costs of a Fuelio backup go to the tables their categories fit; an
    // expense's notes follow its description.
    void costsToTheirTables()
    {
        // No category is set: the type numbers 40 and 41, looked up by name in the CostCategories
        // section, send the costs to tables 3 and 4.
        ImportSource fuelio;
        fuelio.fileName = QStringLiteral("backup.csv");
        fuelio.format = SourceFormat::Fuelio;
        fuelio.bytes =
            "\"## CostCategories\"\n\"CostTypeID\",\"Name\"\n\"40\",\"Repairs\"\n\"41\",\"Insurance\"\n"
            "\"## Costs\"\n\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\"\n"
            "\"Clutch\",\"2024-02-08\",\"9800\",\"40\",\"new\",\"500\"\n"
            "\"Policy\",\"2024-01-15\",\"9000\",\"41\",\"year 2\",\"400\"\n";
        const ConvertedImport converted = convertSources({fuelio}, vehicle("Mile", false));
        // Table 3 has cells for the reading and the notes, so "new" keeps its own cell. The
        // expense rows of table 4 have neither: the reading 9000 is dropped and "year 2" is added
        // to the description after "; ".
        QCOMPARE(rowsOf(converted, 3), (Rows{{"2/8/2024", "9800", "Clutch", "", "500", "new"}}));
        QCOMPARE(rowsOf(converted, 4), (Rows{{"1/15/2024", "Policy; year 2", "400", "", "", ""}}));
        QCOMPARE(converted.rows[3].front().line, 7);
        QCOMPARE(converted.rows[3].front().file, QStringLiteral("backup.csv"));
    }

    // Fuelio's own cost types go to their tables by their numbers, whatever
    // the language names them in; the user's by their names. A type the
    // user gives another table takes its rows there, and each type is
    // listed once with its tables and rows.
    void costTypesOfAFile()
    {
        // Types 1 and 4 carry German names that their numbers must outweigh. Types 31 and 33 go by
        // their names: "Страховка" to table 4, and "Sonstiges", which fits no other table, to 8.
        const QByteArray backup =
            FuelioBackup()
                .category("1", "Werkstatt Müller")
                .category("4", "Behörde")
                .category("31", "Страховка")
                .category("33", "Sonstiges")
                .cost({.title = "Öl", .date = "2024-03-01 10:00", .typeId = "1", .cost = "90"})
                .cost({.title = "Plakette", .date = "2024-03-02 10:00", .typeId = "4", .cost = "20"})
                .cost({.title = "Kasko", .date = "2024-03-03 10:00", .typeId = "31", .cost = "400"})
                .cost({.title = "Maut", .date = "2024-03-04 10:00", .typeId = "33", .cost = "8"})
                .cost({.title = "Vignette", .date = "2024-03-05 10:00", .typeId = "33", .cost = "40"})
                .bytes();
        // The same sources are converted twice, so any difference between the two results comes
        // from the chosen table alone.
        const std::vector<ImportSource> sources{sourceOf(SourceFormat::Fuelio, backup)};
        ConvertedImport converted = convertSources(sources, vehicle("Mile", true));
        QCOMPARE(rowsOf(converted, 2), (Rows{{"3/1/2024", "", "Öl", "", "90", ""}}));
        QCOMPARE(rowsOf(converted, 5), (Rows{{"3/2/2024", "Plakette", "20", "", "", ""}}));
        QCOMPARE(rowsOf(converted, 4), (Rows{{"3/3/2024", "Kasko", "400", "", "", ""}}));
        QCOMPARE(rowsOf(converted, 8).size(), 2);

        // The key is made from "SONSTIGES" while the file says "Sonstiges", so it has to match
        // without regard to case. Both costs of the type move from table 8 to table 5, which then
        // has 1 + 2 = 3 rows and leaves table 8 empty.
        converted = convertSources(sources, vehicle("Mile", true), {{costTypeKey(u"SONSTIGES"), 5}});
        QCOMPARE(rowsOf(converted, 5).size(), 3);
        QVERIFY(rowsOf(converted, 8).isEmpty());
        // Each entry reads name, table by the file, table in use, number of rows. "Sonstiges 8 5
        // 2" shows that the file's own table is still known after the user has chosen another one.
        QStringList types;
        for (const CostType& type : converted.costTypes)
            types << QString("%1 %2 %3 %4").arg(type.name).arg(type.fileTable).arg(type.table).arg(type.rows);
        QCOMPARE(types, (QStringList{"Werkstatt Müller 2 2 1", "Behörde 5 5 1", "Страховка 4 4 1",
                                     "Sonstiges 8 5 2"}));
    }

    // A Fuelio reminder is an alert due at its date and reading; it is a
    // cost only when something was paid, and its own date (often years
    // ahead) is no cost's date.
    void fuelioReminders()
    {
        // Four entries cover the combinations: a reminder with nothing paid and only a date due,
        // one with a cost and only a reading due, one with nothing paid and both due, and a plain
        // cost without a reminder.
        const QByteArray backup =
            FuelioBackup()
                .cost({.title = "MOT", .date = "2027-02-08 14:57", .cost = "0.0", .remindDate = "2024-07-19"})
                .cost({.title = "Oil change",
                       .date = "2024-03-01 10:00",
                       .odo = "10000",
                       .notes = "5W-30",
                       .cost = "50",
                       .remindOdo = "20000"})
                .cost({.title = "Timing belt",
                       .date = "2030-01-01 10:00",
                       .cost = "0",
                       .remindOdo = "90000",
                       .remindDate = "2026-01-01"})
                .cost({.title = "Parking", .date = "2024-03-02 10:00", .typeId = "5", .cost = "3"})
                .bytes();
        const ConvertedImport converted =
            convertSources({sourceOf(SourceFormat::Fuelio, backup)}, vehicle("Mile", true));
        // The alerts carry the reminder's date and reading, not those of the entry: the MOT is due
        // on 7/19/2024 although its own date is in 2027. Alert rows have no cell for notes, so
        // "5W-30" follows the description.
        QCOMPARE(rowsOf(converted, 9), (Rows{{"7/19/2024", "", "MOT", "", "", ""},
                                             {"", "20000", "Oil change; 5W-30", "", "", ""},
                                             {"1/1/2026", "90000", "Timing belt", "", "", ""}}));
        // The paid oil change gives two rows, this cost with its own date and reading and the
        // alert above. Here the notes have a cell of their own.
        QCOMPARE(rowsOf(converted, 2), (Rows{{"3/1/2024", "10000", "Oil change", "", "50", "5W-30"}}));
        QCOMPARE(rowsOf(converted, 8), (Rows{{"3/2/2024", "Parking", "3", "", "", ""}}));
        // An entry with nothing paid is not a faulty cost: the MOT and the timing belt leave the
        // cost tables without being reported as refused.
        QVERIFY(converted.refused.empty());
    }

    // A Drivvo export read by each section's own header: the notes of every
    // section are kept, never its payment method; the jobs of one visit
    // are rows of their own.
    void drivvoSections_data()
    {
        // The lists are read by position in the test below, so the order given in these notes must
        // be the same for each language.
        QTest::addColumn<DrivvoLanguage>("language");
        QTest::addColumn<QStringList>("words"); // odometer, date, cost, notes, type, place, payment
        QTest::addColumn<QStringList>("fuel");  // price, volume, full
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<QString>("expenseType");
        QTest::newRow("English") << DrivvoLanguage::English
                                 << QStringList{"Odometer (km)",   "Date",  "Total cost",    "Notes",
                                                "Type of service", "Place", "Payment method"}
                                 << QStringList{"Price / L", "Volume", "Tank filled up?"}
                                 << QStringList{"Oil change", "Oil filter", "Air filter"} << "Parking";
        QTest::newRow("Russian") << DrivvoLanguage::Russian
                                 << QStringList{"Одометр (км)", "Дата",  "Общая стоимость", "Примечание",
                                                "Тип услуги",   "Место", "Способ оплаты"}
                                 << QStringList{"Цена / л", "Объем", "Полный бак?"}
                                 << QStringList{"Замена масла", "Масляный фильтр", "Воздушный фильтр"}
                                 << "Парковка";
    }
    void drivvoSections()
    {
        QFETCH(DrivvoLanguage, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, fuel);
        QFETCH(QStringList, jobs);
        QFETCH(QString, expenseType);
        // Names for the entries of words, by reference and in the order laid down in the _data
        // slot. They refer into that list, which must not be changed while they are in use.
        const QString &odometer = words[0], &date = words[1], &cost = words[2], &notes = words[3],
                      &serviceType = words[4], &place = words[5], &payment = words[6];
        DrivvoExport drivvo(language);
        drivvo.refuelling({{odometer, "10000"},
                           {date, "2024-03-01 08:00:00"},
                           {fuel[0], "1.5"},
                           {cost, "60"},
                           {fuel[1], "40"},
                           {fuel[2], "Yes"},
                           {payment, "Card"},
                           {notes, "first"}});
        drivvo.refuelling({{odometer, "10800"},
                           {date, "2024-03-20 08:00:00"},
                           {fuel[0], "1.5"},
                           {cost, "60"},
                           {fuel[1], "40"},
                           {fuel[2], "Yes"},
                           {payment, "Card"}});
        // The three jobs share date, reading and place and differ in type and cost (10, 11, 12),
        // so merging by visit would lose two of them. Only the first has a note, which shows that
        // notes do not spread to the other jobs.
        for (int job = 0; job < jobs.size(); ++job)
            drivvo.service({{odometer, "10500"},
                            {date, "2024-03-10 09:00:00"},
                            {cost, QString::number(10 + job)},
                            {serviceType, jobs[job]},
                            {place, "Garage"},
                            {payment, "Cash"},
                            {notes, job == 0 ? "5W-30" : ""}});
        // The column of the expense type is taken from the builder's own header for the language,
        // since the word lists above hold only the one for services.
        const QString expenseTypeColumn = drivvo.expenseHeader()[3];
        drivvo.expense({{odometer, "10600"},
                        {date, "2024-03-12 10:00:00"},
                        {cost, "5"},
                        {expenseTypeColumn, expenseType},
                        {payment, "Card"},
                        {notes, "two hours"}});
        ImportSource source;
        source.fileName = "drivvo.csv";
        source.format = SourceFormat::Drivvo;
        source.bytes = drivvo.bytes();
        const ConvertedImport converted = convertSources({source}, vehicle("Mile", true));
        // The service at 10500 lies between the two fill-ups but does not break their distance,
        // which runs from 10000 to 10800. "Card" must not turn up in a cell: the second fill-up
        // has no notes, and its last cell stays blank.
        QCOMPARE(rowsOf(converted, 1), (Rows{{"3/1/2024", "10000", "10000", "60", "1.5", "first"},
                                             {"3/20/2024", "10000", "10800", "60", "1.5", ""}}));
        QCOMPARE(rowsOf(converted, 2), (Rows{{"3/10/2024", "10500", jobs[0], "Garage", "10", "5W-30"},
                                             {"3/10/2024", "10500", jobs[1], "Garage", "11", ""},
                                             {"3/10/2024", "10500", jobs[2], "Garage", "12", ""}}));
        // An expense row has no cell for the reading or the notes, so 10600 is dropped and "two
        // hours" follows the type in the description.
        QCOMPARE(rowsOf(converted, 8), (Rows{{"3/12/2024", expenseType + "; two hours", "5", "", "", ""}}));
        QVERIFY(converted.refused.empty());
    }

    // A Drivvo export of Portuguese headers into a miles vehicle.
    void drivvoIntoMiles()
    {
        // The figures use decimal commas, and "Sim" has to be read as a full tank, because a
        // partial fill-up with no full one after it would give no Fuel row.
        ImportSource drivvo;
        drivvo.fileName = QStringLiteral("drivvo.csv");
        drivvo.format = SourceFormat::Drivvo;
        drivvo.bytes =
            "##Refuelling\n\"Odômetro (km)\",\"Data\",\"Combustível\",\"Preço / L\",\"Valor total\","
            "\"Volume\",\"Completou o tanque\"\n"
            "\"16093,44\",\"2024-03-20 08:00\",\"\",\"1,50\",\"56,78\",\"37,85411784\",\"Sim\"\n";
        const ConvertedImport converted = convertSources({drivvo}, vehicle("Mile", false));
        // 16093.44 km are 10000 miles and 37.85411784 litres are 10 gallons, so the price is 56.78
        // / 10 = 5.678, which agrees with 1.50 a litre x 3.785411784.
        QCOMPARE(rowsOf(converted, 1), (Rows{{"3/20/2024", "10000", "10000", "56.78", "5.678", ""}}));
    }

    // Rows already in a table, and earlier new rows, are not added again; a
    // row is another's duplicate only when every stored cell is the same,
    // compared as a date, a number or a text without case and blanks.
    void duplicates_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<Rows>("existing");
        QTest::addColumn<Rows>("candidates");
        QTest::addColumn<Rows>("added");
        QTest::addColumn<int>("skipped");
        const QStringList fuel{"3/5/2024", "12200", "12500", "36", "3.6", ""};
        // Leading zeros in the date, trailing zeros in the numbers and a note of one blank do not
        // make another fill-up, because cells are compared by value and not by spelling.
        QTest::newRow("Fuel: the same fill-up written otherwise")
            << 1 << Rows{{"03/05/2024", "12200.0", "12500", "36.00", "3.60", " "}} << Rows{fuel} << Rows{}
            << 1;
        QTest::newRow("Fuel: twice in the import") << 1 << Rows{} << Rows{fuel, fuel} << Rows{fuel} << 1;
        QTest::newRow("Maint.: two jobs on one visit, one already there")
            << 2 << Rows{{"3/5/2024", "9800", "Oil", "Joe", "90", ""}}
            << Rows{{"3/5/2024", "9800", " oil ", "JOE", "90.00", ""},
                    {"3/5/2024", "9800", "Air filter", "Joe", "25", ""}}
            << Rows{{"3/5/2024", "9800", "Air filter", "Joe", "25", ""}} << 1;
        QTest::newRow("Repairs: the same job twice in the import")
            << 3 << Rows{}
            << Rows{{"3/5/2024", "9800", "Tyre", "", "100", ""}, {"3/5/2024", "9800", "Tyre", "", "100", ""}}
            << Rows{{"3/5/2024", "9800", "Tyre", "", "100", ""}} << 1;
        QTest::newRow("an expense: same date, description and cost")
            << 4 << Rows{{"1/15/2024", "Policy", "400", "", "", ""}}
            << Rows{{"1/15/2024", " policy ", "400.00", "", "", ""},
                    {"1/15/2024", "Policy", "410", "", "", ""}}
            << Rows{{"1/15/2024", "Policy", "410", "", "", ""}} << 1;
        // Two are skipped for different reasons: the tyres match the table's row, and the second
        // alert for the brakes matches the first, which is new in this same import.
        QTest::newRow("Alerts: same due date, reading and description")
            << 9 << Rows{{"", "15000", "Tyres", "", "", ""}}
            << Rows{{"", "15000", "Tyres", "", "", ""},
                    {"", "15000", "Brakes", "", "", ""},
                    {"", "15000", "Brakes", "", "", ""}}
            << Rows{{"", "15000", "Brakes", "", "", ""}} << 2;
        // A row that differs from the table's row in one stored cell only.
        const QList<std::pair<int, QStringList>> tables{
            {1, {"3/5/2024", "12200", "12500", "36", "3.6", "full"}},
            {2, {"3/5/2024", "9800", "Oil", "Joe", "90", "5W-30"}},
            {3, {"3/5/2024", "9800", "Clutch", "Ann", "900", "new"}},
            {5, {"1/15/2024", "Plates", "60", "", "", ""}},
            {9, {"6/1/2025", "15000", "Tyres", "", "", ""}}};
        // Changes one cell at a time to a value that differs from the row's own, a date for the
        // first column and "9" elsewhere; the changed row must then be added. Blank cells are
        // passed over, which gives 6 + 6 + 6 + 3 + 3 = 24 cases. A cell left out of the comparison
        // would show up as a row wrongly skipped.
        for (const auto& [category, row] : tables) {
            for (int column = 0; column < 6; ++column) {
                if (row[column].isEmpty())
                    continue;
                QStringList other = row;
                other[column] = column == 0 ? "3/6/2024" : "9";
                QTest::addRow("table %d: cell %d differs", category, column + 1)
                    << category << Rows{row} << Rows{other} << Rows{other} << 0;
            }
        }
    }
    void duplicates()
    {
        QFETCH(int, category);
        QFETCH(Rows, existing);
        QFETCH(Rows, candidates);
        QFETCH(Rows, added);
        QFETCH(int, skipped);
        ConvertedImport converted;
        // The rows are put straight into the converted import without a file behind them, so each
        // cell reaches the planner exactly as written. File name and line are fillers that the
        // checks below do not read.
        for (const QStringList& cells : candidates)
            converted.rows[std::size_t(category)].push_back({storedRow(cells), QStringLiteral("log.csv"), 2});
        const ExistingRows rows = [&](int table) {
            std::vector<StoredRow> stored;
            if (table == category) {
                for (const QStringList& cells : existing)
                    stored.push_back(storedRow(cells));
            }
            return stored;
        };
        const ImportPlan plan = planImport(converted, rows, kToday);
        const TablePlan& table = plan.tables[std::size_t(category)];
        QCOMPARE(rowsOf(table.rowsToAdd), added);
        QCOMPARE(table.duplicatesSkipped, skipped);
        // The count covers what the table held before the import, so new and skipped rows must not
        // change it.
        QCOMPARE(table.existingRows, int(existing.size()));
    }

    // A table that would pass 1998 rows is marked; the others are not.
    void rowLimit_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("over");
        // The limit applies to the sum of old and new rows: 1990 + 8 = 1998 still fits, and one
        // more does not. The last case passes it without any existing row.
        QTest::newRow("up to 1998") << 1990 << 8 << false;
        QTest::newRow("past 1998") << 1990 << 9 << true;
        QTest::newRow("new rows alone") << 0 << 1999 << true;
    }
    void rowLimit()
    {
        QFETCH(int, existing);
        QFETCH(int, added);
        QFETCH(bool, over);
        ConvertedImport converted;
        // The running number in the second cell makes each row different. Equal rows would be
        // skipped as duplicates, and the table would never reach the limit.
        for (int row = 1; row <= added; ++row)
            converted.rows[8].push_back({storedRow({"1/1/2024", QString::number(row), "1"}), QString(), row});
        const ExistingRows rows = [&](int table) {
            std::vector<StoredRow> stored;
            // Dated a year earlier than the new rows, so that no new row matches one of these.
            // Tables other than 8 get none, because the condition ends the loop at once.
            for (int row = 1; table == 8 && row <= existing; ++row)
                stored.push_back(storedRow({"1/1/2023", QString::number(row), "1"}));
            return stored;
        };
        const ImportPlan plan = planImport(converted, rows, kToday);
        // A table past the limit is marked but not shortened: all the new rows stay in the plan,
        // even those beyond 1998.
        QCOMPARE(int(plan.tables[8].rowsToAdd.size()), added);
        QCOMPARE(plan.tables[8].existingRows, existing);
        QCOMPARE(plan.tables[8].overLimit, over);
        QCOMPARE(plan.anyOverLimit(), over);
        QVERIFY(!plan.tables[7].overLimit);
    }

    // Each table's plan lists the lines refused for it.
    void refusedByTable()
    {
        // 30 February has the right form but does not exist, and "soon" is no date at all; both
        // are refused with their text quoted in the reason. The valid line between them is still
        // taken.
        const QByteArray csv = "Date,Odometer,Cost\n2024-02-30,100,1\n2024-03-01,200,1\nsoon,300,1\n";
        const ImportPlan plan =
            planImport(convertCsv(csv, 3, vehicle("Mile", false)), ExistingRows(), kToday);
        QCOMPARE(plan.tables[3].rowsToAdd.size(), std::size_t(1));
        QCOMPARE(refusedOf(plan.tables[3].refused),
                 (QStringList{"2: no valid date \"2024-02-30\"", "4: no valid date \"soon\""}));
        // The file was meant for table 3, so its refusals must not appear under another table,
        // here Fuel.
        QVERIFY(plan.tables[1].refused.empty() && plan.tables[1].rowsToAdd.empty());
    }
};
// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class it refers to; without it the meta-object code would be
// missing when linking.
ODOVA_TEST(TestImportConversion)
#include "tst_ImportConversion.moc"
