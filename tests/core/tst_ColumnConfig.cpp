// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Categories.h"
#include "core/ColumnConfig.h"
#include "core/ColumnTitles.h"
#include "core/Settings.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

// Column titles per unit system, the fixed layouts and their default widths.
class TestColumnConfig : public QObject {
    Q_OBJECT
private slots:
    // Each row is one run of titlesFollowUnits. The texts are the settings entries as stored, so
    // an empty metric or per100 text stands for an entry with nothing in it.
    void titlesFollowUnits_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("per100");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("expected"); // 2, 4, 7, 9, 10, 11, 14, 21

        // With no unit entries the titles come out in miles and gallons, the same as for a metric
        // entry of "0" in the hours row below.
        QTest::newRow("miles") << "Mile"
                               << ""
                               << ""
                               << "$" << QStringList{"Start Mi", "End Mi", "$/Gal",  "Miles",
                                                     "Gal",      "MPG",    "Mi Due", "Mile"};
        QTest::newRow("km per litre")
            << "Mile"
            << "1"
            << "0"
            << "£" << QStringList{"Start Km", "End Km", "£/L", "Km", "Lit", "Km/L", "Km Due", "Km"};
        // Only per100 differs in kind from the row before: "1" turns the efficiency title in slot
        // 11 from Km/L into L/100Km.
        QTest::newRow("litres per 100")
            << "Mile"
            << "1"
            << "1"
            << "€" << QStringList{"Start Km", "End Km", "€/L", "Km", "Lit", "L/100Km", "Km Due", "Km"};
        // The per100 entry is "1" here too, but without metric units it has no effect and slot 11
        // stays GPH.
        QTest::newRow("hours us") << "Hour"
                                  << "0"
                                  << "1"
                                  << "$" << QStringList{"Start Hr", "End Hr", "$/Gal",    "Hours",
                                                        "Gal",      "GPH",    "Hour Due", "Hour"};
        QTest::newRow("hours metric ignores per 100")
            << "Hour"
            << "1"
            << "1"
            << "$" << QStringList{"Start Hr", "End Hr", "$/L", "Hours", "Lit", "L/Hr", "Hour Due", "Hour"};
        // A currency symbol of two letters is not used: slot 7 falls back to "$/Gal" instead of
        // "DM/Gal".
        QTest::newRow("two-letter currency")
            << "Mile"
            << ""
            << ""
            << "DM" << QStringList{"Start Mi", "End Mi", "$/Gal", "Miles", "Gal", "MPG", "Mi Due", "Mile"};
        // The entry is read by its leading number, so "1.0x" counts as 1 and gives metric titles.
        // A comparison with the text "1" would give miles here.
        QTest::newRow("metric read as number")
            << "Mile"
            << "1.0x"
            << ""
            << "$" << QStringList{"Start Km", "End Km", "$/L", "Km", "Lit", "Km/L", "Km Due", "Km"};
    }
    void titlesFollowUnits()
    {
        QFETCH(QString, type);
        QFETCH(QString, metric);
        QFETCH(QString, per100);
        QFETCH(QString, currency);
        QFETCH(QStringList, expected);
        Settings settings;
        settings.setEntry(entry::VehicleType, type);
        settings.setEntry(entry::UnitSystem, metric);
        settings.setEntry(entry::MetricEfficiency, per100);
        settings.setEntry(entry::CurrencySymbol, currency);
        ColumnTitles titles;
        BuildColumnTitles(settings, titles);
        // The slots in the order of the expected list, so numbers[i] belongs to expected[i]: for
        // the miles row, slot 7 must read "$/Gal" and slot 11 "MPG".
        const QList<int> numbers{2, 4, 7, 9, 10, 11, 14, 21};
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(titles.slot(numbers[i]), expected[i]);
        // These slots hold the same text in every row, whatever the units, and slots 3 and 44 stay
        // empty.
        QCOMPARE(titles.slot(1), QString("Date"));
        QCOMPARE(titles.slot(22), QString("Service Performed"));
        QCOMPARE(titles.slot(40), QString("Short Date"));
        QCOMPARE(titles.slot(43), QString("######0.000"));
        QVERIFY(titles.slot(3).isEmpty());
        QVERIFY(titles.slot(44).isEmpty());
    }

    // All three calls fill the one config, which is then read back by category, column and
    // property, with categories and columns counted from 1.
    void layoutsAndDefaultWidths()
    {
        ColumnConfig config;
        SetColumnLayout(config);
        SetDefaultScreenWidths(config);
        SetAllDefaultPrintWidths(config);
        // Fuel: nine visible columns with their kinds, titles and formats.
        QCOMPARE(config.value(1, 1, ColumnConfig::Kind), int(ColumnConfig::DateValue));
        QCOMPARE(config.value(1, 6, ColumnConfig::Kind), int(ColumnConfig::TextValue));
        QCOMPARE(config.value(1, 9, ColumnConfig::TitleSlot), 11);
        // Formats share the numbering of the titles: slot 43 is the "######0.000" checked in
        // titlesFollowUnits.
        QCOMPARE(config.value(1, 5, ColumnConfig::FormatSlot), 43);
        QCOMPARE(config.value(2, 2, ColumnConfig::TitleSlot), 21);
        QCOMPARE(config.value(9, 1, ColumnConfig::TitleSlot), 12);
        QCOMPARE(config.value(9, 2, ColumnConfig::TitleSlot), 14);
        // The Alerts table shows its forecast column, which is not printed.
        const QList<int> visible{9, 6, 6, 3, 3, 3, 3, 3, 4};
        // Both lists are indexed by category - 1. They differ only in the last entry, where
        // category 9 shows four columns and prints three.
        const QList<int> printed{9, 6, 6, 3, 3, 3, 3, 3, 3};
        QList<int> screenFuel, printFuel;
        for (int column = 1; column <= 9; ++column) {
            screenFuel << config.value(1, column, ColumnConfig::ScreenWidth);
            printFuel << config.value(1, column, ColumnConfig::PrintWidth);
        }
        QCOMPARE(screenFuel, (QList<int>{10, 10, 10, 7, 7, 16, 7, 7, 7}));
        QCOMPARE(printFuel, (QList<int>{100, 100, 100, 65, 70, 355, 70, 70, 70}));
        QCOMPARE(config.value(3, 8, ColumnConfig::ScreenWidth), 14);
        QCOMPARE(config.value(5, 4, ColumnConfig::ScreenWidth), 7);
        QCOMPARE(config.value(9, 9, ColumnConfig::ScreenWidth), 10);
        // The default print widths of a category's printed columns add up to 1000. For category 1
        // that is 100 + 100 + 100 + 65 + 70 + 355 + 70 + 70 + 70. A changed default must be
        // balanced by another column of the same category.
        for (int category = 1; category <= 9; ++category) {
            QCOMPARE(config.value(category, 1, ColumnConfig::VisibleColumns), visible[category - 1]);
            int sum = 0;
            for (int column = 1; column <= printed[category - 1]; ++column)
                sum += config.value(category, column, ColumnConfig::PrintWidth);
            QCOMPARE(sum, 1000);
        }
    }

    // Category 2 has six columns, so column 7 lies just past the printed ones. Its 55 must survive
    // the defaults, while the 1 in column 6 is replaced by 250, which shows that the call did
    // write up to the last printed column.
    void printDefaultsLeaveUnprintedColumns()
    {
        ColumnConfig config;
        config.set(2, 7, ColumnConfig::PrintWidth, 55);
        config.set(2, 6, ColumnConfig::PrintWidth, 1);
        SetDefaultPrintWidths(config, 2);
        QCOMPARE(config.value(2, 6, ColumnConfig::PrintWidth), 250);
        QCOMPARE(config.value(2, 7, ColumnConfig::PrintWidth), 55);
    }

    // The entry counts only from 12 to 2000, and anything else gives 2000. The rows sit on both
    // sides of each limit: "11" and "2001" fall back, "12" is taken as it is.
    void rowCapacity_data()
    {
        QTest::addColumn<QString>("entry67");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << "" << 2000;
        QTest::newRow("11") << "11" << 2000;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("1500") << "1500" << 1500;
        QTest::newRow("2000") << "2000" << 2000;
        QTest::newRow("2001") << "2001" << 2000;
    }
    void rowCapacity()
    {
        QFETCH(QString, entry67);
        QFETCH(int, rows);
        Settings settings;
        settings.setEntry(entry::RowsInCategories, entry67);
        QCOMPARE(gridRowCapacity(settings), rows);
    }

    // Entry n of the settings holds the user's title for category n, and an empty entry gives the
    // built-in one.
    void categoryTitles()
    {
        Settings settings;
        QCOMPARE(categoryTitle(settings, 2), QString("Maint."));
        settings.setEntry(1, QString(25, 'x'));
        QCOMPARE(categoryTitle(settings, 1), QString(25, 'x'));
        // A title of 26 characters is one too long. It is dropped whole for the built-in title,
        // not cut to 25.
        settings.setEntry(1, QString(26, 'x'));
        QCOMPARE(categoryTitle(settings, 1), QString("Fuel"));
        // Category 9 keeps its built-in title even when its entry holds text of a fitting length.
        settings.setEntry(9, "Something");
        QCOMPARE(categoryTitle(settings, 9), QString("Alerts"));
    }
};
ODOVA_TEST(TestColumnConfig)
#include "tst_ColumnConfig.moc"
