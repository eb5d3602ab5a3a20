// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Numbers.h"
#include "testsupport/TestRegistry.h"

#include <QTest>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

using namespace odova;

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
}

// Leading-number conversion, whole-text number test, rounding to whole
// numbers and plain number text.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void leadingNumberReadsThePrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("trailing text") << "12.5x" << 12.5;
        QTest::newRow("no number") << "x" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blank then sign") << " -3" << -3.0;
        QTest::newRow("tab then plus") << "\t+4" << 4.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("negative point first") << "-.5" << -0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("capital exponent, negative") << "25E-2" << 0.25;
        QTest::newRow("exponent with plus and text") << "2.5e+2xyz" << 250.0;
        // An exponent counts only when digits follow the e. Without them the number ends before
        // the e, so "1e" and "1e+" give 1 and "3eggs" gives 3.
        QTest::newRow("e without digits") << "1e" << 1.0;
        QTest::newRow("e and sign without digits") << "1e+" << 1.0;
        QTest::newRow("e then letters") << "3eggs" << 3.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("two signs") << "+-1" << 0.0;
        QTest::newRow("comma ends the number") << "1,000" << 1.0;
        QTest::newRow("blank ends the number") << "12 34" << 12.0;
        QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
        QTest::newRow("hex is not read") << "0x1A" << 0.0;
        QTest::newRow("text before digits") << "a1" << 0.0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663") << 0.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
        QTest::newRow("overflow") << "1e999" << infinity;
        QTest::newRow("negative overflow") << "-1e999" << -infinity;
        // The exponent alone would fit a double, but 1000e306 is 1e309, above the largest double
        // of about 1.8e308. Digits and exponent have to be weighed together.
        QTest::newRow("long mantissa overflow") << "1000e306" << infinity;
        QTest::newRow("underflow") << "1e-999" << 0.0;
        QTest::newRow("underflow despite big mantissa") << "0.0001e-400" << 0.0;
        QTest::newRow("underflow after a point") << "9.5e-999" << 0.0;
        // The number ends at the second point, so the exponent belongs to the text left over and
        // must not pull the result down to 0.
        QTest::newRow("underflow after two points") << "1.2.3e-999" << 1.2;
        QTest::newRow("date") << " 9/30/2024" << 9.0;
        QTest::newRow("zero date") << "0/30/2024" << 0.0;
    }
    // hasNonZeroLeadingNumber tells the same from the first digit.
    void leadingNumberReadsThePrefix()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is met only by 0.
        QCOMPARE(leadingNumber(text), expected);
        // Underflow counts as zero here: "1e-999" has a first digit of 1, yet the answer must be
        // false. Overflow to infinity counts as non-zero.
        QCOMPARE(hasNonZeroLeadingNumber(text), expected != 0);
    }

    // Bit for bit the double of a correctly rounding conversion, on the short
    // path (an integer divided by a power of ten) and past it (16 digits).
    void leadingNumberRoundsAsTheFullConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("2.675") << "2.675";
        QTest::newRow("0.1") << "0.1";
        // This value lies halfway between the doubles 9007199254740992 and 9007199254740994. The
        // tie goes to the even significand, which is 9007199254740992.
        QTest::newRow("2^53 + 1") << "9007199254740993";
        QTest::newRow("15 digits") << "123456789012345";
        // Up to 15 digits the integer is below 2^53 and so exact, as is the power of ten.
        // 123456789012345 / 1000000 is then rounded once, by the division, and that gives the
        // correctly rounded double.
        QTest::newRow("15 digits, 6 decimals") << "123456789.012345";
        QTest::newRow("16 digits") << "1234567890123456";
        QTest::newRow("negative millionth") << "-0.000001";
    }
    void leadingNumberRoundsAsTheFullConversion()
    {
        QFETCH(QString, text);
        // from_chars takes neither leading blanks nor a plus sign, so the rows of this test have
        // none. The string is a named local because the call reads through pointers into it.
        const std::string latin = text.toStdString();
        double exact = 0;
        QVERIFY(std::from_chars(latin.data(), latin.data() + latin.size(), exact).ec == std::errc());
        const double read = leadingNumber(text);
        // Compared as bits, because QCOMPARE on doubles would accept a neighbouring value and miss
        // an error in the last place.
        QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(exact));
        QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(text.toDouble()));
    }

    // Stricter than leadingNumber: "12.5x" and "1e" have a leading number but are no number as a
    // whole. Only blanks and tabs around the number are allowed for.
    void isNumberNeedsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("integer") << "12" << true;
        QTest::newRow("surrounding blanks") << " \t12 \t" << true;
        QTest::newRow("full form") << "-1.5e3" << true;
        // Zero is a number too, so this answer can't be had by testing the converted value against
        // 0.
        QTest::newRow("plus sign") << "+0" << true;
        QTest::newRow("point first") << ".5" << true;
        QTest::newRow("point last") << "5." << true;
        QTest::newRow("exponent then blank") << "1e5 " << true;
        QTest::newRow("trailing text") << "12.5x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "  " << false;
        QTest::newRow("point alone") << "." << false;
        QTest::newRow("sign alone") << "-" << false;
        QTest::newRow("dangling e") << "1e" << false;
        QTest::newRow("dangling e and sign") << "1e-" << false;
        QTest::newRow("exponent alone") << "e5" << false;
        QTest::newRow("grouped") << "1,000" << false;
        QTest::newRow("inner blank") << "1 2" << false;
        QTest::newRow("sign apart") << "- 1" << false;
        QTest::newRow("decimal comma") << "1,5" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false;
    }
    void isNumberNeedsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(isNumber(text), expected);
    }

    void roundHalfEvenRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        // A tie goes to the even neighbour, whatever the sign: 12.5 goes down to 12, 13.5 up to
        // 14, and -2.5 to -2.
        QTest::newRow("12.5") << 12.5 << qint64(12);
        QTest::newRow("13.5") << 13.5 << qint64(14);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("-0.4") << -0.4 << qint64(0);
        // The largest double below 0.5. Adding 0.5 to it gives exactly 1 in double arithmetic, so
        // rounding by "add a half and cut" would return 1.
        QTest::newRow("just below a half") << 0.49999999999999994 << qint64(0);
        QTest::newRow("just above a half") << 2.5000000000000004 << qint64(3);
        // This is 2^52 + 1. From 2^52 on doubles are whole numbers, and adding 0.5 here would
        // round to 4503599627370498, so the value has to come through untouched.
        QTest::newRow("beyond double fractions") << 4503599627370497.0 << qint64(4503599627370497);
        // Values outside the range of qint64 stop at its limits. A plain cast of such a double is
        // undefined behaviour in C++.
        QTest::newRow("too large") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("too small") << -1e300 << std::numeric_limits<qint64>::min();
        QTest::newRow("not a number") << std::nan("") << qint64(0);
    }
    void roundHalfEvenRoundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    void plainNumberWritesShortText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 12.0 << "12";
        // Only zeros after the decimal point may be dropped; those of the integer part carry the
        // value.
        QTest::newRow("trailing integer zeros kept") << 100.0 << "100";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        QTest::newRow("exact fraction") << 1234.125 << "1234.125";
        // The sum is 0.30000000000000004 as a double. The stray digit is the 17th, so cutting to
        // 15 significant digits removes it.
        QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("last digit rounds") << 2.0 / 3.0 << "0.666666666666667";
        // Rounding 16 digits to 15 carries into a new leading digit and gives 1e15. The text stays
        // plain, as for 1e15 itself; the exponent form is expected from 1e16.
        QTest::newRow("rounds up to a power of ten") << 999999999999999.9 << "1000000000000000";
        QTest::newRow("1e15 plain") << 1e15 << "1000000000000000";
        QTest::newRow("zero") << 0.0 << "0";
        // The sign of a negative zero is dropped, so no "-0" appears.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("1e-5 plain") << 0.00001 << "0.00001";
        QTest::newRow("small with digits") << -0.000012345 << "-0.000012345";
        QTest::newRow("1e16 with exponent") << 1e16 << "1E+16";
        QTest::newRow("large with exponent") << 123456789012345678.0 << "1.23456789012346E+17";
        // The exponent has a sign and at least two digits, hence E-06, and a third only where
        // needed, as in E+300. On the small side 1e-5 is still plain and 1e-6 is not.
        QTest::newRow("1e-6 with exponent") << 0.000001 << "1E-06";
        QTest::newRow("small with exponent") << -1.5e-7 << "-1.5E-07";
        QTest::newRow("three-digit exponent") << 2.5e300 << "2.5E+300";
    }
    void plainNumberWritesShortText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(plainNumber(value), expected);
    }

    // Plain text reads back as the same value to 15 significant digits.
    void plainNumberReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("fraction") << 1234.5678;
        QTest::newRow("negative") << -98765.4321;
        QTest::newRow("large") << 6.02214076e23;
        QTest::newRow("small") << 1.602176634e-19;
        // To 15 digits the largest double rounds up to 1.79769313486232E+308, which is above the
        // range and would read back as infinity. The text must therefore stay low enough to be
        // read as a finite number.
        QTest::newRow("largest") << std::numeric_limits<double>::max();
        QTest::newRow("most negative") << -std::numeric_limits<double>::max();
        // This one rounds down at the 15th digit, to 1.79769313486231E+308, and so stays in range
        // by ordinary rounding.
        QTest::newRow("below the largest's rounding") << 1.797693134862314e308;
        // The tolerance of this row underflows to 0, so the smallest double has to come back
        // exactly.
        QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min();
    }
    void plainNumberReadsBack()
    {
        QFETCH(double, value);
        const double back = leadingNumber(plainNumber(value));
        // Rounding to 15 significant digits shifts a value by at most 5e-15 of its size, which the
        // limit of 1e-14 covers. An infinite result fails, as its difference is infinite.
        QVERIFY2(std::fabs(back - value) <= std::fabs(value) * 1e-14, qPrintable(plainNumber(value)));
        QVERIFY(isNumber(plainNumber(value)));
    }
};
ODOVA_TEST(TestNumbers)
#include "tst_Numbers.moc"
