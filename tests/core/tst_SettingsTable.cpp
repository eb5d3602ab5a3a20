// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Settings.h"
#include "testsupport/TestRegistry.h"

#include <QSet>
#include <QTest>

using namespace odova;

namespace {

// The bytes each flag is written with, as the settings file has always held
// them.
struct FlagForm {
    // Entry number, matched against the numbers of the flag rows in kSettingRows.
    int number;
    // Exact text expected after setFlag(), so a leading blank counts.
    const char* on;
    const char* off;
};

// Entry 80 alone carries a leading blank. The list must name exactly the flag rows of
// kSettingRows: a flag added there without a line here fails flagsAreWrittenInTheirOwnForm().
constexpr FlagForm kFlagForms[] = {
    {62, "1", "0"}, {72, "1", "0"},   {73, "1", "0"}, {74, "1", "0"}, {75, "1", "0"},
    {77, "1", "0"}, {80, " 1", " 0"}, {81, "1", "0"}, {90, "1", "0"},
};

// Both kinds count as flags. A further flag kind would have to be added here, or its rows would
// drop out of the comparison with kFlagForms.
bool isFlag(SettingKind kind)
{
    return kind == SettingKind::Flag || kind == SettingKind::BlankFlag;
}

} // namespace

// The table of the settings entries and the typed accessors it drives.
class TestSettingsTable : public QObject {
    Q_OBJECT
private slots:
    void numbersAreUniqueAndWithinTheList()
    {
        QSet<int> numbers;
        QSet<QString> names;
        // Each row is checked against the sets before it is inserted, so the second of two
        // duplicates fails and its name appears in the message. Gaps in the numbering are allowed.
        for (const SettingRow& row : kSettingRows) {
            QVERIFY2(row.number >= 1 && row.number <= Settings::Count, row.name);
            QVERIFY2(!numbers.contains(row.number), row.name);
            QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
            numbers.insert(row.number);
            names.insert(QLatin1String(row.name));
        }
    }

    void namesMapToNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // Records of the settings file that the graphs program and the
        // import of earlier versions rely on.
        QTest::newRow("titles") << 1 << "FirstCategoryTitle";
        QTest::newRow("vehicle") << 16 << "BaseName";
        QTest::newRow("vehicle type") << 20 << "VehicleType";
        QTest::newRow("last vehicle") << 26 << "LastBaseName";
        QTest::newRow("printer font") << 65 << "PrinterFontName";
        QTest::newRow("units") << 81 << "UnitSystem";
        QTest::newRow("print range") << 90 << "PrintRangeOnly";
        QTest::newRow("last category") << 100 << "LastCategory";
    }

    void namesMapToNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        const SettingRow* row = settingRow(number);
        // QVERIFY returns from the test on failure, which keeps a null row from being dereferenced
        // below.
        QVERIFY(row);
        QCOMPARE(QLatin1String(row->name), name);
    }

    void everyRowIsFoundByItsNumber()
    {
        // Addresses are compared, so settingRow() must return the element of the table itself and
        // not a copy.
        for (const SettingRow& row : kSettingRows)
            QCOMPARE(settingRow(row.number), &row);
        // 0 and 151 lie outside the list, while 10, 82 and 150 are entries that have no row. Both
        // cases must give null.
        for (const int unused : {0, 10, 82, 150, 151})
            QVERIFY(!settingRow(unused));
    }

    void flagsAreWrittenInTheirOwnForm()
    {
        // Collected from the table, while `known` comes from kFlagForms. Comparing the two sets at
        // the end catches a flag missing on either side.
        QSet<int> flags;
        for (const SettingRow& row : kSettingRows)
            if (isFlag(row.kind))
                flags.insert(row.number);
        QSet<int> known;
        for (const FlagForm& form : kFlagForms) {
            known.insert(form.number);
            Settings settings;
            settings.setFlag(form.number, true);
            QCOMPARE(settings.entry(form.number), QString::fromLatin1(form.on));
            QVERIFY(settings.flag(form.number));
            // Turning the flag off after on shows that the text is replaced with the off form, not
            // cleared: flag() would be false for an empty entry too.
            settings.setFlag(form.number, false);
            QCOMPARE(settings.entry(form.number), QString::fromLatin1(form.off));
            QVERIFY(!settings.flag(form.number));
        }
        QCOMPARE(flags, known);
    }

    void onlyFlagsTakeFlags()
    {
        Settings settings;
        // Three entries of other kinds and two numbers without a row. The text set beforehand must
        // survive, so setFlag() has to refuse before it writes anything.
        for (const int number : {entry::VehicleName, entry::StartCategory, entry::StartDate, 10, 150}) {
            settings.setEntry(number, QStringLiteral("kept"));
            QVERIFY_THROWS_EXCEPTION(OdovaError, settings.setFlag(number, true));
            QCOMPARE(settings.entry(number), QStringLiteral("kept"));
        }
    }

    void eachKindReadsWhatIsWrittenToday_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("empty number") << entry::AccentColour << "" << 0.0 << false;
        // The leading blank is ignored when the number is read, yet entry() still returns it.
        QTest::newRow("number with a blank") << entry::StartCategory << " 10" << 10.0 << false;
        QTest::newRow("plain number") << entry::GridFontSize << "12.5" << 12.5 << false;
        QTest::newRow("flag on") << entry::FixedColumnWidths << "1" << 1.0 << true;
        QTest::newRow("blank flag on") << entry::MetricEfficiency << " 1" << 1.0 << true;
        // Only 1 means on: a 2 reads as the number 2 but leaves the flag off, so flag() isn't a
        // test for non-zero.
        QTest::newRow("flag of 2") << entry::MetricEfficiency << " 2" << 2.0 << false;
        // Text that isn't a number reads as 0 and off, without an exception.
        QTest::newRow("flag as text") << entry::PrintHorizontalLines << "True" << 0.0 << false;
    }

    void eachKindReadsWhatIsWrittenToday()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, on);
        Settings settings;
        settings.setEntry(number, text);
        QCOMPARE(settings.entry(number), text);
        QCOMPARE(settings.number(number), value);
        QCOMPARE(settings.flag(number), on);
    }

    void datesRoundTripInTheFilesForm()
    {
        for (const SettingRow& row : kSettingRows) {
            if (row.kind != SettingKind::Date)
                continue;
            Settings settings;
            settings.setDate(row.number, QDate(2024, 3, 7));
            // Month first and no leading zeros: 7 March 2024 is written as 3/7/2024. A reader that
            // took the day first would return 3 July and fail the next comparison.
            QCOMPARE(settings.entry(row.number), QStringLiteral("3/7/2024"));
            QCOMPARE(settings.date(row.number, QDate(2025, 1, 1)), QDate(2024, 3, 7));
            // Neither 13 nor 45 can be a month, so no order of the parts gives a date. The result
            // must then be empty, not the date passed as second argument.
            settings.setEntry(row.number, QStringLiteral("13/45/2024"));
            QVERIFY(!settings.date(row.number, QDate(2025, 1, 1)));
        }
    }

    void defaultsSuitTheirKind()
    {
        for (const SettingRow& row : kSettingRows) {
            const QString fallback = settingDefault(row.number);
            if (fallback.isEmpty())
                continue;
            // Rows without a default were skipped above, so this demands that flags and dates have
            // none. A numeric default is held as text and therefore has to parse as a number.
            QVERIFY2(row.kind == SettingKind::Text || row.kind == SettingKind::Number, row.name);
            if (row.kind == SettingKind::Number)
                QVERIFY2(isNumber(fallback), row.name);
        }
        QCOMPARE(settingDefaultNumber(entry::GridFontSize), 9.6);
        // An empty default has two sources: a row that defines none, as here, and a number without
        // a row, such as 10 below.
        QCOMPARE(settingDefault(entry::AccentColour), QString());
        QCOMPARE(settingDefault(10), QString());
    }
};
ODOVA_TEST(TestSettingsTable)
#include "tst_SettingsTable.moc"
