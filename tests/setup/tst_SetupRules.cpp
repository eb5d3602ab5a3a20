// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/SetupRules.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

// The rules of the Setup windows, apart from the widgets: which option the
// stored entries mark, what typing keeps, the colour number and the row
// count limits.
class TestSetupRules : public QObject {
    Q_OBJECT
private slots:
    // Entries 1 to 8 mark the option of the same number, and 10 and 11 mark themselves. Other
    // values, such as 0, 9, 12 or an empty entry, fall back to 10. A blank before the digits is
    // accepted, since that is how the number is stored.
    void categoryOption_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("option");
        QTest::newRow("category") << "5" << 5;
        QTest::newRow("first") << "1" << 1;
        QTest::newRow("last expense") << "8" << 8;
        QTest::newRow("last selected, blank") << " 10" << 10;
        QTest::newRow("Alerts marks last selected") << "9" << 10;
        QTest::newRow("zero") << "0" << 10;
        QTest::newRow("empty") << "" << 10;
        QTest::newRow("above") << "12" << 10;
        QTest::newRow("none") << "11" << 11;
    }
    void categoryOption()
    {
        QFETCH(QString, entry);
        QFETCH(int, option);
        QCOMPARE(defaultCategoryOption(entry), option);
    }

    // Only 1 and 2 mark an option. Unlike the category, there is no fallback: other entries give
    // 0, which is neither of the two.
    void vehicleOption_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("option");
        QTest::newRow("last selected") << "1" << 1;
        QTest::newRow("list, blank") << " 2" << 2;
        QTest::newRow("letters") << "x" << 0;
        QTest::newRow("three") << "3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void vehicleOption()
    {
        QFETCH(QString, entry);
        QFETCH(int, option);
        QCOMPARE(defaultVehicleOption(entry), option);
    }

    // One blank goes in front whatever the number of digits; the result is not padded to a fixed
    // width.
    void blankBeforeDigits()
    {
        QCOMPARE(leadingBlankNumber(3), QString(" 3"));
        QCOMPARE(leadingBlankNumber(10), QString(" 10"));
    }

    // A kept value of 0 means the key is dropped. Codes up to 127 pass, while 0xE9 (233) and the
    // euro sign lie above that. The double quote becomes an apostrophe, because entries in the
    // settings file are themselves enclosed in double quotes.
    void titleKeys_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("double quote") << int('"') << int('\'');
        QTest::newRow("letter") << int('a') << int('a');
        QTest::newRow("code 127") << 127 << 127;
        QTest::newRow("e acute") << 0xE9 << 0;
        QTest::newRow("euro") << 0x20AC << 0;
    }
    void titleKeys()
    {
        QFETCH(int, typed);
        QFETCH(int, kept);
        QCOMPARE(titleKey(typed), kept);
    }

    // In a Qt caption a single ampersand marks the shortcut letter, so one inside the title has to
    // be doubled to be shown: R&D becomes R&&D, and P stays the only shortcut.
    void printLogCaptions()
    {
        QCOMPARE(printLogCaption("Gas"), QString("&Print Gas Notebook..."));
        QCOMPARE(printLogCaption("R&D"), QString("&Print R&&D Notebook..."));
    }

    // Here kept is the number of characters already in the box and digits is how many it may hold.
    // A digit is accepted only while kept is smaller: 1 of 2 passes, 2 of 2 does not. Stored text
    // may already be too long, as with 5 of 4, so testing for equality would not be enough.
    void digits_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit with room") << int('7') << 1 << 2 << true;
        QTest::newRow("box full") << int('7') << 2 << 2 << false;
        QTest::newRow("longer stored text") << int('7') << 5 << 4 << false;
        QTest::newRow("letter") << int('a') << 0 << 4 << false;
        QTest::newRow("blank") << int(' ') << 0 << 4 << false;
    }
    void digits()
    {
        QFETCH(int, code);
        QFETCH(int, kept);
        QFETCH(int, digits);
        QFETCH(bool, accepted);
        QCOMPARE(acceptsDigit(code, kept, digits), accepted);
    }

    // The entry must be a number as a whole: "12x" shows nothing, not 12. A number longer than the
    // box is shown uncut.
    void earlyWarningTexts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("number") << "30"
                                << "30";
        QTest::newRow("longer than the box") << "12345"
                                             << "12345";
        QTest::newRow("trailing letters") << "12x"
                                          << "";
    }
    void earlyWarningTexts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QCOMPARE(earlyWarningText(entry), shown);
    }

    // Red is the lowest byte, then green, then blue. For (0, 128, 255) that is 0 + 128 * 256 + 255
    // * 65536 = 16744448, with one blank in front.
    void colourNumbers_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("blue-ish") << QColor(0, 128, 255) << " 16744448";
        QTest::newRow("red") << QColor(255, 0, 0) << " 255";
        QTest::newRow("black") << QColor(0, 0, 0) << " 0";
    }
    void colourNumbers()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(colourEntryText(colour), text);
    }

    // Both limits are inclusive: 12 and 2000 pass, 11 and 2001 are refused. An empty box counts as
    // 0 and so gets the minimum message.
    void rowCounts_data()
    {
        QTest::addColumn<double>("rows");
        QTest::addColumn<QString>("refusal");
        const QString minimum = "The minimum number of rows is  12.";
        QTest::newRow("11") << 11.0 << minimum;
        QTest::newRow("empty reads 0") << 0.0 << minimum;
        QTest::newRow("12") << 12.0 << "";
        QTest::newRow("2000") << 2000.0 << "";
        QTest::newRow("2001") << 2001.0 << "The maximum number of rows is 2000";
    }
    void rowCounts()
    {
        QFETCH(double, rows);
        QFETCH(QString, refusal);
        // No refusal comes back as an empty optional, which value_or turns into an empty string to
        // match the "" of the accepted rows.
        QCOMPARE(rowCountRefusal(rows).value_or(QString()), refusal);
    }
};

ODOVA_TEST(TestSetupRules)
#include "tst_SetupRules.moc"
