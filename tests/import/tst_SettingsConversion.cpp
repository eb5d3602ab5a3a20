// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"
#include "import/SettingsConversion.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

using Entries = QMap<int, QString>;

namespace {

// Feeds made-up old settings to convertOldSettings() and compares the entries that come out. The
// tests write old settings as a map from entry number to text, and the function below turns it
// into the full list the converter takes. The first two tests compare every filled entry of the
// result, so a value in the wrong place fails as well as a missing one. The last changes one old
// entry at a time and looks at one new entry, to pin down ranges and renumbering.
QStringList oldList(const QMap<int, QString>& entries, int count)
{
    QStringList list;
    // Entry numbers start at 1 and list positions at 0, so entry n lands at n - 1. value() gives
    // an empty string for a number not in the map, which keeps later entries in place.
    for (int number = 1; number <= count; ++number)
        list << entries.value(number);
    return list;
}

// Every entry of the settings that is not empty.
QMap<int, QString> filled(const Settings& settings)
{
    // Empty entries are left out, so an expected map that omits a number demands that the entry be
    // empty.
    QMap<int, QString> entries;
    for (int number = 1; number <= Settings::Count; ++number)
        if (!settings.entry(number).isEmpty())
            entries.insert(number, settings.entry(number));
    return entries;
}

} // namespace

// The settings of versions 2 to 4 in this version's entries.
class TestSettingsConversion : public QObject {
    Q_OBJECT
private slots:
    void version2MakesTheWholeList()
    {
        const Settings settings = convertOldSettings(2, oldList(test::version2Settings(), 26));
        const QMap<int, QString> expected{
            {1, "Gas"},     {2, "Service"}, {3, "Repairs"},    {4, "Insur."}, {5, "Tags"},
            {6, "Buy"},     {7, "Wash"},    {8, "Other"},      {9, "Alerts"}, {26, "MYCAR"},
            {27, "My Car"}, {28, "12000"},  {29, "3/15/94"},   {30, "Mile"},  {60, "1"},
            {61, "1"},      {62, "0"},      {63, "Arial"},     {64, "9.75"},  {65, "Courier New"},
            {66, "10"},     {67, "1500"},   {68, " 16711680"}, {69, "14"},    {70, "500"},
            {71, "50"},     {72, "0"},      {73, "1"},         {74, "0"},     {75, "0"},
            {77, "0"},      {78, "48"},     {100, "5"}};
        QCOMPARE(filled(settings), expected);
    }

    // Versions 3 and 4 kept more settings; those that move are read from
    // the old list, so old 27 to 29 reach 69 to 71 although 27 to 29 are
    // filled by the last vehicle, and entries without a move stay.
    void laterVersionsMoveFromTheOldList_data()
    {
        QTest::addColumn<int>("version");
        // The alias is needed for QFETCH below: the comma in QMap<int, QString> would split the
        // macro's argument.
        QTest::addColumn<Entries>("expected");
        // What both versions turn the old list into. Old 9 is 2001, above the row limit of 2000,
        // so entry 67 falls back to 10; old 11 is 0, a font size below 4, so entry 64 does too.
        const QMap<int, QString> common{
            {9, "Alerts"}, {31, "1"},   {32, "0"},  {40, "kept"}, {44, "1"},  {45, "1"},  {50, "kept too"},
            {60, "2"},     {61, "10"},  {62, "1"},  {64, "10"},   {66, "12"}, {67, "10"}, {68, " 255"},
            {69, "7"},     {70, "300"}, {71, "20"}, {72, "1"},    {73, "0"},  {78, "36"}};
        QMap<int, QString> v3 = common;
        // Version 3: titles 14 to 21 become 1 to 8 in order. The last vehicle fills 26 to 30 from
        // old 22, 7, 23, 24 and 25, and 46 to 49 stay.
        v3.insert({{1, "t14"},   {2, "t15"}, {3, "t16"},    {4, "t17"},     {5, "t18"},   {6, "t19"},
                   {7, "t20"},   {8, "t21"}, {26, "TRUCK"}, {27, "Truck"},  {28, "100"},  {29, "6/1/95"},
                   {30, "Mile"}, {46, "B4"}, {47, "5"},     {48, "1/1/97"}, {49, "Hour"}, {74, "0"},
                   {75, "0"},    {77, "1"},  {100, "8"}});
        QMap<int, QString> v4 = common;
        // Version 4: old 16 lands at 4 because the fixed title Repairs takes 3, and old 21 is
        // dropped. Old 22 to 25 stay, while old 46, 6, 47, 48 and 49 fill 26 to 30 and leave 46 to
        // 49 empty.
        v4.insert({{1, "t14"}, {2, "t15"},  {3, "Repairs"}, {4, "t16"},     {5, "t17"},     {6, "t18"},
                   {7, "t19"}, {8, "t20"},  {22, "TRUCK"},  {23, "100"},    {24, "6/1/95"}, {25, "Mile"},
                   {26, "B4"}, {27, "Bus"}, {28, "5"},      {29, "1/1/97"}, {30, "Hour"},   {74, "1"},
                   {75, "1"},  {77, "0"},   {100, "9"}});
        QTest::newRow("V3") << 3 << v3;
        QTest::newRow("V4") << 4 << v4;
    }
    void laterVersionsMoveFromTheOldList()
    {
        QFETCH(int, version);
        QFETCH(Entries, expected);
        QMap<int, QString> old{{1, "2"},     {2, "9"},        {4, "False"}, {6, "Bus"}, {7, "Truck"},
                               {8, "255"},   {9, "2001"},     {11, "0"},    {13, "12"}, {22, "TRUCK"},
                               {23, "100"},  {24, "6/1/95"},  {25, "Mile"}, {26, "8"},  {27, "7"},
                               {28, "300"},  {29, "20"},      {31, "1"},    {32, "0"},  {40, "kept"},
                               {44, "1"},    {45, "1"},       {46, "B4"},   {47, "5"},  {48, "1/1/97"},
                               {49, "Hour"}, {50, "kept too"}};
        for (int title = 14; title <= 21; ++title)
            old.insert(title, QString("t%1").arg(title));
        QCOMPARE(filled(convertOldSettings(version, oldList(old, 50))), expected);
    }

    // One old entry at a time, the others as in an empty old file.
    void singleEntries_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("oldNumber");
        QTest::addColumn<QString>("oldValue");
        QTest::addColumn<int>("newNumber");
        QTest::addColumn<QString>("expected");
        // Entry 61, the start category (10: the last selected, 11: none).
        QTest::newRow("V2 start 5") << 2 << 2 << "5" << 61 << "6";
        QTest::newRow("V2 start 8") << 2 << 2 << "8" << 61 << "10";
        // The last two choices sit one number lower in version 2: its 8 and 9 mean what 9 and 10
        // mean in version 3.
        QTest::newRow("V2 start 9") << 2 << 2 << "9" << 61 << "11";
        QTest::newRow("V3 start 9") << 3 << 2 << "9" << 61 << "10";
        QTest::newRow("V3 start 10") << 3 << 2 << "10" << 61 << "11";
        QTest::newRow("V3 start 12") << 3 << 2 << "12" << 61 << "";
        QTest::newRow("V3 start 3") << 3 << 2 << "3" << 61 << "3";
        QTest::newRow("V4 start 3 Insurance") << 4 << 2 << "3" << 61 << "4";
        QTest::newRow("V4 start 7") << 4 << 2 << "7" << 61 << "8";
        // Old 8 gives an empty start category, though as the last selected category below it
        // becomes 9.
        QTest::newRow("V4 start 8 Alerts") << 4 << 2 << "8" << 61 << "";
        QTest::newRow("V4 start 10") << 4 << 2 << "10" << 61 << "11";
        // Entry 100, the last selected category.
        QTest::newRow("V2 last 2") << 2 << 26 << "2" << 100 << "2";
        QTest::newRow("V2 last 7") << 2 << 26 << "7" << 100 << "8";
        QTest::newRow("V2 last 8") << 2 << 26 << "8" << 100 << "";
        QTest::newRow("V3 last 3") << 3 << 26 << "3" << 100 << "3";
        QTest::newRow("V3 last 9") << 3 << 26 << "9" << 100 << "";
        QTest::newRow("V4 last 3") << 4 << 26 << "3" << 100 << "4";
        QTest::newRow("V4 last 8") << 4 << 26 << "8" << 100 << "9";
        // Entry 60, the vehicle opened at start.
        QTest::newRow("V2 vehicle 2") << 2 << 1 << "2" << 60 << "";
        QTest::newRow("V3 vehicle 3") << 3 << 1 << "3" << 60 << "";
        // Entry 62, the grid font weight.
        QTest::newRow("V2 bold empty") << 2 << 4 << "" << 62 << "1";
        QTest::newRow("V3 bold empty") << 3 << 4 << "" << 62 << "0";
        // In version 3 the text False gives 1, as the move test shows; True and an empty entry
        // give 0.
        QTest::newRow("V3 bold true") << 3 << 4 << "True" << 62 << "0";
        // Font sizes and rows.
        QTest::newRow("grid font 3") << 2 << 11 << "3" << 64 << "10";
        QTest::newRow("grid font 4") << 2 << 11 << "4" << 64 << "4";
        QTest::newRow("printer font 24") << 3 << 13 << "24" << 66 << "24";
        QTest::newRow("printer font 25") << 3 << 13 << "25" << 66 << "10";
        // Out of range means 10, not the nearest limit: 2001 also gives 10 in the move test.
        QTest::newRow("rows 9") << 2 << 9 << "9" << 67 << "10";
        QTest::newRow("rows 10") << 2 << 9 << "10" << 67 << "10";
        QTest::newRow("rows 2000") << 2 << 9 << "2000" << 67 << "2000";
        // The number is stored with a leading space, as 255 becomes " 255" in the move test.
        QTest::newRow("colour empty") << 2 << 8 << "" << 68 << " 0";
        // The last vehicle's type.
        QTest::newRow("V2 type hours") << 2 << 25 << "hours" << 30 << "Hour";
        QTest::newRow("V2 type km") << 2 << 25 << "km" << 30 << "";
        QTest::newRow("V3 type as kept") << 3 << 25 << "Hour" << 30 << "Hour";
    }
    void singleEntries()
    {
        QFETCH(int, version);
        QFETCH(int, oldNumber);
        QFETCH(QString, oldValue);
        QFETCH(int, newNumber);
        QFETCH(QString, expected);
        // The list is 50 entries long for version 2 too, although the first test passes 26.
        const Settings settings = convertOldSettings(version, oldList({{oldNumber, oldValue}}, 50));
        QCOMPARE(settings.entry(newNumber), expected);
    }
};

ODOVA_TEST(TestSettingsConversion)
#include "tst_SettingsConversion.moc"
