// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Regional.h"
#include "core/Settings.h"
#include "exchange/CsvFields.h"
#include "exchange/CsvRecords.h"
#include "exchange/DrivvoImport.h"
#include "exchange/FuelioImport.h"
#include "exchange/GenericCsvImport.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportSources.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;
using namespace odova::exchange;

// Checks how files from other programs become records: text is split into CSV records, items are
// read as dates, numbers, units and yes words, and whole files then go through the generic, Fuelio
// and Drivvo readers. Many checks are pairs, where QTest runs the _data slot first to fill a table
// and then the slot of the same name once per row. The builders near the top feed both the format
// detection and the reader checks, so a line added there shifts the counts and line numbers
// expected further down. The enums are registered here, outside a namespace, so that they can be
// column types in those tables.
Q_DECLARE_METATYPE(odova::exchange::DateOrder)
Q_DECLARE_METATYPE(odova::exchange::SourceFormat)

namespace {

using Records = QList<QStringList>; // the items of each record, its line number first

Records recordsOf(const std::vector<CsvRecord>& records)
{
    Records out;
    for (const CsvRecord& record : records)
        out << (QStringList{QString::number(record.line)} + record.fields);
    return out;
}

// A line of items each between double quotes, as Fuelio and Drivvo write.
QByteArray quotedLine(const QStringList& items)
{
    QStringList quoted;
    // A quote inside an item is doubled, so a"b is written as "a""b". The replacement works in
    // place, hence the copy of the const item.
    for (const QString& item : items)
        quoted << u'"' + QString(item).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(u',').toUtf8() + "\r\n";
}

// A record of `size` items with the given ones in their places.
QStringList itemsAt(int size, const QList<std::pair<int, QString>>& items)
{
    // The record starts as `size` empty items and is then filled by index, so a place must lie
    // from 0 to size - 1. Places not given stay empty.
    QStringList record(size);
    for (const auto& [place, text] : items)
        record[place] = text;
    return record;
}

// Callers that leave out the layout get the defaults of CsvLayout, and those here use commas and
// year-first dates. A file with another separator, date order or decimal mark has to pass its own
// layout. The file name set here is the one csvRefusedLines() expects in its notes.
ImportSource csvSource(const QByteArray& bytes, int category, CsvLayout layout = {})
{
    ImportSource source;
    source.fileName = QStringLiteral("cars.csv");
    source.bytes = bytes;
    source.layout = layout;
    source.category = category;
    return source;
}

QByteArray fuelioBackup()
{
    // The vehicle row gives the date format for the costs: dd.MM.yyyy makes 08.02.2024 the 8th of
    // February. The costs also hold year-first dates, which must still be read. Type 77 of the
    // last cost is left out of the cost categories on purpose, to make the reader fall back on the
    // cost's title.
    return quotedLine({"## Vehicle"}) +
           quotedLine(
               {"Name", "Description", "DistUnit", "FuelUnit", "ConsumptionUnit", "ImportCSVDateFormat"}) +
           quotedLine({"Van", "", "1", "2", "0", "dd.MM.yyyy"}) + quotedLine({"## Log"}) +
           quotedLine({"Data", "Odo (mi)", "Fuel (gal)", "Full", "Price (optional)", "mpg (optional)",
                       "latitude (optional)", "longitude (optional)", "City (optional)", "Notes (optional)",
                       "Missed", "TankNumber", "FuelType", "VolumePrice"}) +
           quotedLine({"2024-03-20 08:00", "10800.0", "10.0", "1", "60.0", "0", "51.16514", "-2.99017", "",
                       "", "1", "1", "100", "6.0"}) +
           quotedLine({"2024-03-10 16:01", "10500.0", "5.0", "0", "32.5", "0", "", "", "", "half", "0", "1",
                       "100", "6.5"}) +
           quotedLine({"## CostCategories"}) + quotedLine({"CostTypeID", "Name", "priority", "color"}) +
           quotedLine({"1", "Service", "0", ""}) + quotedLine({"31", "Insurance", "0", "#424242"}) +
           quotedLine({"## Costs"}) +
           quotedLine({"CostTitle", "Date", "Odo", "CostTypeID", "Notes", "Cost", "flag", "idR", "read",
                       "RemindOdo", "RemindDate", "isTemplate", "RepeatOdo", "RepeatMonths", "isIncome",
                       "UniqueId"}) +
           quotedLine({"Oil change", "08.02.2024", "9800", "1", "5W-30", "89.9", "0", "0", "0", "0", "", "0",
                       "0", "0", "0", "51"}) +
           quotedLine({"Policy", "2024-01-15 10:00", "0", "31", "", "400.0", "0", "0", "0", "0", "", "0", "0",
                       "0", "0", "52"}) +
           quotedLine({"Oil change", "2024-01-01", "0", "1", "", "90.0", "0", "0", "0", "0", "", "1", "0",
                       "0", "0", "53"}) +
           quotedLine({"Car wash", "31.31.2024", "0", "77", "", "12.0", "0", "0", "0", "0", "", "0", "0", "0",
                       "0", "54"});
}

// A Drivvo export with its headers in Portuguese and decimal commas.
QByteArray drivvoExport()
{
    // Only eight of the 30 columns have a title here. The rows below are built with the same size
    // and places, because an item belongs to the header above it: the note has to stay at 27 in
    // both.
    QStringList fuelHeader = itemsAt(30, {{0, "Odômetro (km)"},
                                          {1, "Data"},
                                          {2, "Combustível"},
                                          {3, "Preço / L"},
                                          {4, "Valor total"},
                                          {5, "Volume"},
                                          {6, "Completou o tanque"},
                                          {27, "Observação"}});
    // Shared by the service and expense sections, so the rows of both need these eight items in
    // this order. drivvo() expects "Local" to end up as the mechanic.
    const QStringList costHeader{"Odômetro (km)", "Data",      "Valor total",        "Tipo de serviço",
                                 "Local",         "Motorista", "Forma de pagamento", "Observação"};
    return "##Refuelling\r\n" + quotedLine(fuelHeader) +
           quotedLine(itemsAt(30, {{0, "10800"},
                                   {1, "20/03/2024 08:00"},
                                   {3, "1,500"},
                                   {4, "60,00"},
                                   {5, "40,00"},
                                   {6, "Sim"},
                                   {27, "cheio"}})) +
           quotedLine(
               itemsAt(30, {{0, "10500"}, {1, "10/03/2024 16:01"}, {3, "1,600"}, {4, "32,00"}, {6, "Não"}})) +
           "##Service\r\n" + quotedLine(costHeader) +
           quotedLine({"9800", "08/02/2024 14:57", "89,90", "Troca de óleo", "Oficina", "", "", "5W-30"}) +
           "##Expense\r\n" + quotedLine(costHeader) +
           quotedLine({"9900", "15/01/2024 10:00", "400,00", "Insurance", "", "", "", ""}) +
           quotedLine({"9950", "30/02/2024 10:00", "10,00", "Parking", "", "", "", ""}) + "##Vehicle\r\n" +
           quotedLine({"Name", "Model"}) + quotedLine({"Van", "Transit"});
}

} // namespace

// The readers of other programs' files: CSV records, items, the guesses of
// a CSV's layout and table, and the Fuelio and Drivvo layouts.
class TestImportReaders : public QObject {
    Q_OBJECT
private slots:

    void csvRecords_data()
    {
        // The values streamed into a row must match the columns in order and exact type. A plain
        // literal is stored as a QString, which is why separators are wrapped in QChar here and
        // byte columns elsewhere in QByteArray.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Records>("records");
        QTest::newRow("plain, CR LF") << "a,b\r\nc,d\r\n"
                                      << QChar(u',') << Records{{"1", "a", "b"}, {"2", "c", "d"}};
        // LF and a lone CR each end a line and count as one, and the last record needs no line
        // end.
        QTest::newRow("LF and CR") << "a\nb\rc" << QChar(u',') << Records{{"1", "a"}, {"2", "b"}, {"3", "c"}};
        QTest::newRow("quoted, doubled quotes")
            << "\"x, \"\"y\"\"\",z" << QChar(u',') << Records{{"1", "x, \"y\"", "z"}};
        QTest::newRow("line break in quotes")
            << "\"one\r\ntwo\",3\r\nnext" << QChar(u',') << Records{{"1", "one\r\ntwo", "3"}, {"3", "next"}};
        QTest::newRow("semicolons") << "1,5;2\n" << QChar(u';') << Records{{"1", "1,5", "2"}};
        QTest::newRow("blank lines skipped")
            << "a\r\n\r\n,,\r\nb" << QChar(u',') << Records{{"1", "a"}, {"4", "b"}};
        QTest::newRow("empty last item") << "a," << QChar(u',') << Records{{"1", "a", ""}};
        // Malformed quoting is read leniently. A quote in the middle of an unquoted item is kept,
        // text after a closing quote is joined on, and an item whose quote is not closed runs to
        // the end of the text.
        QTest::newRow("loose quotes")
            << "ab\"c,\"d\"e,\"open" << QChar(u',') << Records{{"1", "ab\"c", "de", "open"}};
    }
    void csvRecords()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(Records, records);
        QCOMPARE(recordsOf(readCsvRecords(text, separator)), records);
    }

    void csvRecordsUpTo()
    {
        QCOMPARE(recordsOf(readCsvRecords(u"a\n\nb\nc", u',', 2)), (Records{{"1", "a"}, {"3", "b"}}));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DateOrder>("order");
        QTest::addColumn<QDate>("date"); // invalid: no date
        // A year in front decides the order by itself, even when the file is said to be day first.
        QTest::newRow("year first") << "2024-03-05" << DateOrder::DayMonthYear << QDate(2024, 3, 5);
        QTest::newRow("day first, points") << "05.03.2024" << DateOrder::DayMonthYear << QDate(2024, 3, 5);
        QTest::newRow("month first, slashes") << "3/5/2024" << DateOrder::MonthDayYear << QDate(2024, 3, 5);
        QTest::newRow("blanks") << "5 3 2024" << DateOrder::DayMonthYear << QDate(2024, 3, 5);
        QTest::newRow("with a time") << "2024-03-05 16:01" << DateOrder::YearMonthDay << QDate(2024, 3, 5);
        QTest::newRow("with seconds and T")
            << "2024-03-05T16:01:09" << DateOrder::YearMonthDay << QDate(2024, 3, 5);
        QTest::newRow("with a 12-hour time")
            << "3/5/2024 4:01 PM" << DateOrder::MonthDayYear << QDate(2024, 3, 5);
        // A month written as a word leaves nothing to decide, so the given order does not matter.
        QTest::newRow("month name") << "Mar 5, 2024" << DateOrder::DayMonthYear << QDate(2024, 3, 5);
        QTest::newRow("no such day") << "31/31/2024" << DateOrder::DayMonthYear << QDate();
        // With the day first, 25 would be the month. The date is refused rather than quietly read
        // in the other order, which would mix two orders in one file.
        QTest::newRow("wrong order") << "3/25/2024" << DateOrder::DayMonthYear << QDate();
        QTest::newRow("no year") << "3/5" << DateOrder::MonthDayYear << QDate();
        QTest::newRow("words") << "soon" << DateOrder::YearMonthDay << QDate();
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(DateOrder, order);
        QFETCH(QDate, date);
        // An empty result becomes an invalid QDate, so rows with and without a date share one
        // comparison.
        QCOMPARE(readDate(text, order).value_or(QDate()), date);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("mark");
        QTest::addColumn<double>("value"); // -1: no number
        QTest::newRow("point") << "1.449" << QChar(u'.') << 1.449;
        QTest::newRow("comma") << "1,449" << QChar(u',') << 1.449;
        // The mark given for the file settles which sign groups digits: with a point as the mark,
        // the comma in 12,345.5 is dropped; with a comma as the mark, the points in the next row
        // are.
        QTest::newRow("grouped by commas") << "12,345.5" << QChar(u'.') << 12345.5;
        QTest::newRow("grouped by points") << "1.234.567,25" << QChar(u',') << 1234567.25;
        QTest::newRow("grouped by blanks") << "12 345,5" << QChar(u',') << 12345.5;
        QTest::newRow("currency") << " $ 60.75 " << QChar(u'.') << 60.75;
        QTest::newRow("currency after") << "60,75 €" << QChar(u',') << 60.75;
        // Written as -5.0 because an int would not match the double column.
        QTest::newRow("negative") << "-5" << QChar(u'.') << -5.0;
        // One digit after the comma cannot be a group of thousands, so the item is refused instead
        // of being read as 15.
        QTest::newRow("comma in a point file") << "1,5" << QChar(u'.') << -1.0;
        QTest::newRow("two decimal marks") << "1,5,5" << QChar(u',') << -1.0;
        QTest::newRow("text") << "n/a" << QChar(u'.') << -1.0;
        // The limit is 15 digits before the point, which a double still holds exactly. The next
        // row shows that the sign is not counted.
        QTest::newRow("16 digits before the point") << "1000000000000000" << QChar(u'.') << -1.0;
        QTest::newRow("15 of them") << "-999999999999999" << QChar(u'.') << -999999999999999.0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QChar, mark);
        QFETCH(double, value);
        // Since -1 stands for an empty result, a row whose text really is -1 would prove nothing.
        QCOMPARE(readNumber(text, mark).value_or(-1), value);
    }

    // The units a header names, in the languages of the programs.
    void headerUnits_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("volume");
        // The units are compared as ints so that 0 can stand for a header that names no unit.
        const int km = int(DistanceUnit::Kilometre), mi = int(DistanceUnit::Mile), none = 0;
        const int litre = int(VolumeUnit::Litre), gallon = int(VolumeUnit::UsGallon);
        QTest::newRow("km") << "Odometer (km)" << km << none;
        QTest::newRow("км") << "Одометр (км)" << km << none;
        QTest::newRow("mi") << "Odo (mi)" << mi << none;
        QTest::newRow("miles") << "Distance (miles)" << mi << none;
        QTest::newRow("L") << "Price / L" << none << litre;
        QTest::newRow("л") << "Цена / л" << none << litre;
        // A bare "gal" is taken as the US gallon. Fuelio's log header says the same, yet fuelio()
        // expects imperial gallons, so there the unit has to come from the vehicle row.
        QTest::newRow("gal") << "Quantity (gal)" << none << gallon;
        QTest::newRow("litres") << "Fuel (litres)" << none << litre;
        QTest::newRow("none") << "Odometer" << none << none;
    }
    void headerUnits()
    {
        QFETCH(QString, header);
        QFETCH(int, distance);
        QFETCH(int, volume);
        QCOMPARE(int(distanceUnitIn(header)), distance);
        QCOMPARE(int(volumeUnitIn(header)), volume);
    }

    void yesWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yes");
        // Case and blanks around the word do not matter, as "TRUE" and " igen " show, and "si"
        // counts with or without its accent.
        for (const char* word :
             {"1", "TRUE", "Yes", "Sí", "si", "Sim", "oui", "Ja", "да", "Tak", "evet", " igen "})
            QTest::newRow(word) << QString::fromUtf8(word) << true;
        // "full" is no yes word, though a fill-to-full column accepts it; see
        // csvFillupFlags_data().
        for (const char* word : {"0", "no", "Não", "nein", "нет", "", "full"})
            QTest::newRow(word) << QString::fromUtf8(word) << false;
    }
    void yesWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, yes);
        QCOMPARE(isYesWord(text), yes);
    }

    void importedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        // The apostrophe is taken off where it guards a sign that would start a formula, such as =
        // or @. Before a letter, as in 'tis, it belongs to the text and stays.
        QTest::newRow("formula guard") << "'=SUM(A1)"
                                       << "=SUM(A1)";
        QTest::newRow("guard before @") << "'@home"
                                        << "@home";
        QTest::newRow("apostrophe kept") << "'tis"
                                         << "'tis";
        QTest::newRow("double quotes") << "the \"best\""
                                       << "the 'best'";
        // CR LF gives one blank, not two.
        QTest::newRow("line breaks") << "one\r\ntwo\nthree"
                                     << "one two three";
        QTest::newRow("letters") << "Łódź é"
                                 << "Łódź é";
    }
    void importedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(importedText(text), cell);
    }

    void layoutGuess_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<DateOrder>("order");
        QTest::addColumn<QChar>("mark");
        QTest::newRow("this program's export")
            << QByteArray("Date,Odometer,Cost\r\n2024-03-05,12345,60.75\r\n") << QChar(u',')
            << DateOrder::YearMonthDay << QChar(u'.');
        // The 25 in the second row can only be a day, which settles the order for the file. The
        // mark shows in 60,75, as two digits after a comma are no group; 12.345 alone could be
        // read either way.
        QTest::newRow("local spreadsheet form")
            << QByteArray("Date;Odometer;Cost\n05.03.2024;12.345;60,75\n25.03.2024;12.900;1.060,5\n")
            << QChar(u';') << DateOrder::DayMonthYear << QChar(u',');
        // The first date fits both orders; 3/25/2024 then rules out day first. The comma in
        // "1,449" is inside quotes and counts as grouping, since the mark is a point.
        QTest::newRow("month first by a second field above 12")
            << QByteArray("\"Date\",\"Cost\"\n\"3/5/2024\",\"1,449\"\n\"3/25/2024\",\"7\"\n") << QChar(u',')
            << DateOrder::MonthDayYear << QChar(u'.');
        // Neither 3/5/2024 nor 1,449 settles anything, and guessCsvLayout() gets nothing but the
        // bytes. This row therefore holds only where the order it falls back on is month first.
        QTest::newRow("nothing tells: the user's order")
            << QByteArray("Date\tCost\n3/5/2024\t1,449\n") << QChar(u'\t') << DateOrder::MonthDayYear
            << QChar(u'.');
        // 1.449 may be a decimal or a grouped number. The semicolon tips it to a decimal comma,
        // and 13 can only be a day.
        QTest::newRow("semicolons, nothing tells the mark")
            << QByteArray("Due Date;Cost\n13/5/2024;1.449\n") << QChar(u';') << DateOrder::DayMonthYear
            << QChar(u',');
    }
    void layoutGuess()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(DateOrder, order);
        QFETCH(QChar, mark);
        QCOMPARE(guessCsvLayout(bytes), (CsvLayout{separator, order, mark}));
    }

    void tableGuess_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("category");
        // The title in the file name wins over the header: "Date,Description" has no fuel column,
        // yet the result is category 1.
        QTest::newRow("export of Fuel") << "CAR Fuel.csv" << QByteArray("Date,Description") << 1;
        QTest::newRow("export of Alerts, any case") << "CAR alerts.CSV" << QByteArray("x") << 9;
        // The category is titled "Wash." in the settings. The file name may lack that final point
        // or keep it, as in the next row, and both give category 7.
        QTest::newRow("a title's point left out") << "CAR Wash.csv" << QByteArray("x") << 7;
        QTest::newRow("as earlier exports named it") << "CAR Wash..csv" << QByteArray("x") << 7;
        QTest::newRow("a title of the user's") << "CAR Tyres & Oil.csv" << QByteArray("x") << 2;
        QTest::newRow("price") << "log.csv" << QByteArray("Date,Odo,Price") << 1;
        QTest::newRow("quantity") << "log.csv" << QByteArray("fuelup_date;qty") << 1;
        QTest::newRow("due date") << "todo.csv" << QByteArray("\"Due Date\",Description") << 9;
        QTest::newRow("mechanic") << "work.csv" << QByteArray("Date,Mechanic,Cost") << 2;
        QTest::newRow("anything else") << "other.csv" << QByteArray("Date,Description,Cost") << 8;
        // The title must follow a blank. "CARFuel" does not count as an export of Fuel, so the
        // guess ends at 8, the result for a file that nothing identifies.
        QTest::newRow("title without its blank") << "CARFuel.csv" << QByteArray("Date") << 8;
    }
    void tableGuess()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, header);
        QFETCH(int, category);
        Settings settings;
        // The titles are consecutive entries starting at category 1, so the offset is the category
        // less one: +1 is category 2 and +6 is category 7.
        settings.setEntry(entry::FirstCategoryTitle + 1, QStringLiteral("Tyres & Oil"));
        settings.setEntry(entry::FirstCategoryTitle + 6, QStringLiteral("Wash."));
        QCOMPARE(guessCsvCategory(header + "\r\n", fileName, settings), category);
    }

    void formatDetection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SourceFormat>("format");
        QTest::newRow("Fuelio") << fuelioBackup() << SourceFormat::Fuelio;
        QTest::newRow("Drivvo") << drivvoExport() << SourceFormat::Drivvo;
        // The mark comes before the first "##", so detection has to look past it.
        QTest::newRow("Drivvo with a byte order mark")
            << "\xEF\xBB\xBF" + drivvoExport() << SourceFormat::Drivvo;
        // A blank first line does not matter, and a file that is neither of the two programs'
        // counts as CSV, even an empty one.
        QTest::newRow("CSV") << QByteArray("\r\nDate,Odometer\r\n") << SourceFormat::Csv;
        QTest::newRow("empty") << QByteArray() << SourceFormat::Csv;
    }
    void formatDetection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SourceFormat, format);
        QCOMPARE(detectSourceFormat(bytes), format);
    }

    // A byte order mark before the header, and a file in Windows-1252.
    void csvEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("notes");
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows: "\xBFDa" would be read as one escape.
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF"
                          "Date,Odometer,Notes\r\n2024-03-05,100,Łódź\r\n")
            << "Łódź";
        // The byte E9 followed by a line end is not valid UTF-8, which is what tells this file
        // apart from the one above.
        QTest::newRow("Windows-1252")
            << QByteArray("Date,Odometer,Notes\r\n2024-03-05,100,Caf\xE9\r\n") << "Café";
        const QString text = "Date,Odometer,Notes\r\n2024-03-05,100,Łódź\r\n";
        QByteArray little("\xFF\xFE", 2);
        QByteArray big("\xFE\xFF", 2);
        // Writes each UTF-16 unit in both byte orders. For Ł, U+0141, that is 41 01 in the
        // little-endian file and 01 41 in the big-endian one.
        for (const QChar c : text) {
            little += char(c.unicode() & 0xFF);
            little += char(c.unicode() >> 8);
            big += char(c.unicode() >> 8);
            big += char(c.unicode() & 0xFF);
        }
        QTest::newRow("UTF-16, little end first") << little << "Łódź";
        QTest::newRow("UTF-16, big end first") << big << "Łódź";
    }
    void csvEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, notes);
        const SourceRecords records = readGenericCsv(csvSource(bytes, 1));
        // A failed QCOMPARE returns from the slot, so checking the size first keeps the index
        // below within range. The casts are there because both sides must have the same type.
        QCOMPARE(records.fillups.size(), std::size_t(1));
        QCOMPARE(records.fillups[0].date, QDate(2024, 3, 5));
        QCOMPARE(records.fillups[0].notes, notes);
    }

    void csvFillupFlags_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<bool>>("partial");
        const QStringList items{"1", "true", "yes", "full", "partial", "0", "no", ""};
        // One value per item above, in the same order. In this column the word "partial" also
        // counts as yes, while "full" and an empty item mean a full tank.
        QTest::newRow("partial") << "Partial" << items
                                 << QList<bool>{true, true, true, false, true, false, false, false};
        // The sense is reversed here: "0", "no" and "partial" give a partial fill-up. An empty
        // item still means full, so this is not simply the row above negated.
        QTest::newRow("is fill to full")
            << "IsFillToFull" << items << QList<bool>{false, false, false, false, true, true, true, false};
        QTest::newRow("is-fill-to-full") << "is-fill-to-full" << QStringList{"0"} << QList<bool>{true};
    }
    void csvFillupFlags()
    {
        QFETCH(QString, column);
        QFETCH(QStringList, items);
        QFETCH(QList<bool>, partial);
        QByteArray bytes = "Date,Odometer,Missed Fuel Up," + column.toUtf8() + "\n";
        // Each item goes into two columns, to show that the missed flag follows isYesWord() while
        // the partial flag has rules of its own. The lines share a date and an odometer, and the
        // size check below demands that none is dropped or merged.
        for (const QString& item : items)
            bytes += "2024-03-05,100," + item.toUtf8() + "," + item.toUtf8() + "\n";
        const SourceRecords records = readGenericCsv(csvSource(bytes, 1));
        QCOMPARE(records.fillups.size(), std::size_t(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(records.fillups[std::size_t(i)].partial, partial[i]);
            QCOMPARE(records.fillups[std::size_t(i)].missedBefore, isYesWord(items[i]));
        }
    }

    // Lines that give no row are refused with their line number and why.
    void csvRefusedLines_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("bad date") << 1 << QByteArray("31/31/2024,100,") << "no valid date \"31/31/2024\"";
        QTest::newRow("bad odometer") << 1 << QByteArray("5/3/2024,12x,") << "no valid odometer \"12x\"";
        // The odometer is empty here and the reason names only the cost, so in this category a
        // missing reading is no ground for refusal.
        QTest::newRow("bad cost") << 8 << QByteArray("5/3/2024,,12x") << "no valid cost \"12x\"";
        QTest::newRow("no date") << 2 << QByteArray(",100,") << "no date";
        // An alert needs a date or an odometer. With both empty, that is the reason given, not the
        // text in the cost column.
        QTest::newRow("alert due at nothing") << 9 << QByteArray(",,Tyres") << "no due date or due odometer";
    }
    void csvRefusedLines()
    {
        QFETCH(int, category);
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        const QByteArray bytes = "Date,Odometer,Cost\r\n5/3/2024,90,1\r\n\r\n" + line + "\r\n";
        const SourceRecords records =
            readGenericCsv(csvSource(bytes, category, {u',', DateOrder::DayMonthYear, u'.'}));
        QCOMPARE(records.refused.size(), std::size_t(1));
        const LineNote& refused = records.refused.front();
        QCOMPARE(refused.file, QStringLiteral("cars.csv"));
        QCOMPARE(refused.line, 4);
        QCOMPARE(refused.reason, reason);
        QCOMPARE(refused.category, category);
    }

    // A decimal-comma CSV of the local spreadsheet form.
    void csvDecimalComma()
    {
        // The last item holds an unquoted separator, which gives six items under five headers. The
        // surplus "b" is dropped, so the notes are just "a", and the line is not refused. With the
        // comma as the mark, 12.345 is read as 12345.
        const QByteArray bytes =
            "Date;Odometer;Liters;Total Cost;Notes\r\n05.03.2024;12.345;40,5;60,75;a;b\r\n";
        const SourceRecords records =
            readGenericCsv(csvSource(bytes, 1, {u';', DateOrder::DayMonthYear, u','}));
        QCOMPARE(records.fillups.size(), std::size_t(1));
        const FillupRecord& fillup = records.fillups[0];
        QCOMPARE(fillup.date, QDate(2024, 3, 5));
        QCOMPARE(fillup.odometer, 12345.0);
        // Comparing with an optional checks in one step that a value was read and which one.
        QCOMPARE(fillup.quantity, std::optional(40.5));
        QCOMPARE(fillup.cost, std::optional(60.75));
        QCOMPARE(fillup.notes, QStringLiteral("a"));
        QCOMPARE(int(records.units.volume), int(VolumeUnit::Litre));
    }

    void fuelio()
    {
        const SourceRecords records = readFuelio(QStringLiteral("backup.csv"), fuelioBackup());
        QCOMPARE(int(records.units.distance), int(DistanceUnit::Mile));
        QCOMPARE(int(records.units.volume), int(VolumeUnit::ImperialGallon));
        QCOMPARE(records.fillups.size(), std::size_t(2));
        const FillupRecord& full = records.fillups[0];
        // The records keep the order of the file, here newest first.
        QCOMPARE(full.date, QDate(2024, 3, 20));
        QCOMPARE(full.odometer, 10800.0);
        QCOMPARE(full.quantity, std::optional(10.0));
        QCOMPARE(full.cost, std::optional(60.0));
        QCOMPARE(full.price, std::optional(6.0));
        // Full is "1" and Missed is "1" in the first log row. The second has "0" for both, so its
        // fill-up is partial with none missed before it.
        QVERIFY(!full.partial && full.missedBefore);
        QVERIFY(records.fillups[1].partial && !records.fillups[1].missedBefore);
        QCOMPARE(records.fillups[1].notes, QStringLiteral("half"));

        QCOMPARE(records.costs.size(), std::size_t(2));
        const CostRecord& service = records.costs[0];
        // Type 1 is listed as "Service" among the backup's cost categories, which leads to
        // category 2. Type 31, "Insurance", leads to 4 below.
        QCOMPARE(service.category, 2);
        QCOMPARE(service.date, QDate(2024, 2, 8)); // in the vehicle's date format
        QCOMPARE(service.reading, std::optional(9800.0));
        QCOMPARE(service.description, QStringLiteral("Oil change"));
        QCOMPARE(service.notes, QStringLiteral("5W-30"));
        QCOMPARE(service.cost, std::optional(89.9));
        QCOMPARE(records.costs[1].category, 4);
        // The backup writes 0 where no odometer was entered, and that must become no reading
        // rather than a reading of zero.
        QVERIFY(!records.costs[1].reading);

        QCOMPARE(records.refused.size(), std::size_t(2));
        QCOMPARE((QList<int>{records.refused[0].line, records.refused[1].line}), (QList<int>{16, 17}));
        QCOMPARE(records.refused[0].reason, QStringLiteral("a cost template, not a cost"));
        QCOMPARE(records.refused[1].reason, QStringLiteral("no valid date \"31.31.2024\""));
        QCOMPARE(records.refused[1].category, 7); // by its title: the category is not listed
    }

    void drivvo()
    {
        const SourceRecords records = readDrivvo(QStringLiteral("drivvo.csv"), drivvoExport());
        QCOMPARE(int(records.units.distance), int(DistanceUnit::Kilometre));
        QCOMPARE(int(records.units.volume), int(VolumeUnit::Litre));
        QCOMPARE(records.fillups.size(), std::size_t(2));
        const FillupRecord& full = records.fillups[0];
        QCOMPARE(full.date, QDate(2024, 3, 20));
        QCOMPARE(full.odometer, 10800.0);
        // 1,500 is one and a half, not fifteen hundred: the export uses decimal commas, and 40
        // litres at 1.5 make the 60 paid.
        QCOMPARE(full.price, std::optional(1.5));
        QCOMPARE(full.cost, std::optional(60.0));
        QCOMPARE(full.quantity, std::optional(40.0));
        QCOMPARE(full.notes, QStringLiteral("cheio"));
        QVERIFY(!full.partial);
        QVERIFY(records.fillups[1].partial);
        // The second row has a price of 1.6 and a cost of 32 but no volume. The reader leaves the
        // quantity empty and does not work out the 20 litres itself.
        QVERIFY(!records.fillups[1].quantity);

        QCOMPARE(records.costs.size(), std::size_t(2));
        const CostRecord& service = records.costs[0];
        QCOMPARE(service.category, 2);
        QCOMPARE(service.date, QDate(2024, 2, 8));
        QCOMPARE(service.reading, std::optional(9800.0));
        QCOMPARE(service.description, QStringLiteral("Troca de óleo"));
        QCOMPARE(service.mechanic, QStringLiteral("Oficina"));
        QCOMPARE(service.cost, std::optional(89.9));
        QCOMPARE(service.notes, QStringLiteral("5W-30"));
        QCOMPARE(records.costs[1].category, 4);
        QCOMPARE(records.costs[1].mechanic, QString());

        QCOMPARE(records.refused.size(), std::size_t(1));
        // Line numbers run through the whole export, section lines and headers included, and do
        // not restart with a section. The reason quotes the item in full, with its time.
        QCOMPARE(records.refused[0].line, 11);
        QCOMPARE(records.refused[0].reason, QStringLiteral("no valid date \"30/02/2024 10:00\""));
    }
};
// The class is defined in a source file rather than a header, so moc's output has to be included
// after it. Without that the class has no meta-object code, and QTest finds its slots through
// that.
ODOVA_TEST(TestImportReaders)
#include "tst_ImportReaders.moc"
