// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FormatPattern.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

namespace {

} // namespace

// Display patterns: digits, grouping, decimals, percent, literals and the
// named forms.
class TestFormatPattern : public QObject {
    Q_OBJECT
private slots:
    // Halves round away from zero, rounding comes before the digits are laid out, and a result
    // that rounds to zero has no minus sign. The rows of each pattern try these rules at its own
    // number of decimals.
    void formatsWithThePattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        // The row's name holds the value with 17 digits, enough to tell any two doubles apart. The
        // pattern is passed as an argument, so a percent sign in it isn't read as a format.
        auto row = [](const char* pattern, double value, const char* expected) {
            QTest::addRow("%s %.17g", pattern, value)
                << QString(pattern) << value << QString::fromUtf8(expected);
        };

        row("######0.0", 0, "0.0");
        // 12.25 is exact in binary, so this is a true half: rounding to even would give 12.2.
        row("######0.0", 12.25, "12.3");
        row("######0.0", -12.25, "-12.3");
        row("######0.0", 0.05, "0.1");
        // -0.04 rounds to zero and loses its sign, while -0.05 in a later row becomes -0.1 and
        // keeps it.
        row("######0.0", -0.04, "0.0");
        row("######0.0", 1234567.891, "1234567.9");
        row("######0.0", 99.96, "100.0");

        row("######0.00", 0, "0.00");
        // The double nearest to 2.675 lies slightly below it, and so does that for 1.005. Rounding
        // the binary value would give 2.67 and 1.00; the rows ask for rounding of the decimal
        // digits as one reads them.
        row("######0.00", 2.675, "2.68");
        row("######0.00", 1.005, "1.01");
        row("######0.00", -1.005, "-1.01");
        row("######0.00", 0.125, "0.13");
        row("######0.00", 123456789, "123456789.00");

        row("######0.000", 0.0005, "0.001");
        row("######0.000", -0.0004, "0.000");
        row("######0.000", 1234567.891, "1234567.891");

        // With no 0 before the point, a whole part of zero shows no digit at all.
        row("#######.00", 0.5, ".50");
        row("#######.00", 0, ".00");
        row("#######.00", -0.5, "-.50");
        row("#######.00", 12.345, "12.35");
        // The carry from rounding brings a whole digit that the value itself lacks.
        row("#######.00", 0.996, "1.00");

        row("#,##0", 0, "0");
        // One comma groups the whole number by threes, however many digits go beyond the pattern.
        row("#,##0", 1234567.891, "1,234,568");
        row("#,##0", 999.4, "999");
        row("#,##0", -999.5, "-1,000");
        row("#,##0", 2.5, "3");
        row("#,##0", 0.5, "1");
        row("#,##0", -0.4, "0");
        row("#,##0", 123456, "123,456");

        row("###,##0.00", 1234567.891, "1,234,567.89");
        // Grouping follows rounding: the carry makes 999999.995 a seven-digit number, which needs
        // a second comma.
        row("###,##0.00", 999999.995, "1,000,000.00");
        row("###,##0.00", -1234.5, "-1,234.50");
        row("###,##0.00", 0, "0.00");

        row("$#,###,###.00", 0, "$.00");
        row("$#,###,###.00", 1234567.891, "$1,234,567.89");
        // The minus sign goes before the literal dollar sign, not between it and the digits.
        row("$#,###,###.00", -12, "-$12.00");
        row("$#,###,###.00", 0.125, "$.13");
        row("$#,###,###.00", -0.001, "$.00");
        row("$#,###,###.00", 1234567890, "$1,234,567,890.00");

        row("#,###,##0.0", 1234567.891, "1,234,567.9");
        row("#,###,##0.0", 0, "0.0");
        row("#,###,##0.0", -0.05, "-0.1");
        row("#,###,##0.0", 999.95, "1,000.0");

        // The value is multiplied by 100 before it is rounded: 0.1234 becomes 12.34 and then 12.3.
        row("##0.0%", 0.1234, "12.3%");
        row("##0.0%", 0, "0.0%");
        row("##0.0%", 1.5, "150.0%");
        row("##0.0%", -0.0005, "-0.1%");
        row("##0.0%", 0.00049, "0.0%");
        row("##0.0%", 12.3456, "1234.6%");

        row("0.000", 3.14159, "3.142");
        row("0.000", -0.0001, "0.000");
        row("0.000", 1234567.891, "1234567.891");
        row("0.000", -2.0005, "-2.001");

        row("####0.00000", 0, "0.00000");
        row("####0.00000", 1.234565, "1.23457");
        row("####0.00000", -0.000005, "-0.00001");

        row("Standard", 1234567.891, "1,234,567.89");
        row("Standard", 0, "0.00");
        row("Standard", -0.005, "-0.01");
        // The named forms are found whatever their case.
        row("standard", 1000, "1,000.00");

        // Dates are counted in days, with day 0 on 12/30/1899: day 2 falls in 1900 and day -1 on
        // 12/29/1899. A fraction is the time of day and is left out.
        row("Short Date", 36526, "1/1/2000");
        row("Short Date", 45356, "3/5/2024");
        row("Short Date", 36526.75, "1/1/2000");
        row("Short Date", -1, "12/29/1899");
        // A day beyond the range of dates is shown as a plain number instead of failing.
        row("Short Date", 1e7, "10000000");
        row("yyyy", 36526, "2000");
        row("yyyy", 2, "1900");
        // The year is filled up to four digits.
        row("yyyy", -657434, "0100");

        row("", 12.5, "12.5");
        // The sum is 0.30000000000000004 as a double, so fewer digits than it holds are shown.
        row("", 0.1 + 0.2, "0.3");
        row("", -0.0, "0");

        // Further pattern forms.
        row("000", 5, "005");
        row("#", 0, "");
        row(".00", 1.5, "1.50");
        row("0.00 km", 12.5, "12.50 km");
        // The quotes mark literal text and are not shown themselves.
        row("#,##0 \"mi\"", 1500, "1,500 mi");
        // The backslash makes the percent sign a mere literal, so 0.5 isn't multiplied and stays
        // 0.5, not 50.0.
        row("0.0\\%", 0.5, "0.5%");
        // Optional decimals vanish when they are zero, but the point of the pattern stays.
        row("0.##", 5, "5.");
        row("0.##", 5.1, "5.1");
        row("0.##", 5.127, "5.13");

        row("Standard", -1234.5, "-1,234.50");

        row("$#,###,###.00", -1234.5, "-$1,234.50");
        row("yyyy", 45356, "2024");
    }
    void formatsWithThePattern()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatPattern(value, pattern), expected);
    }
};
ODOVA_TEST(TestFormatPattern)
#include "tst_FormatPattern.moc"
