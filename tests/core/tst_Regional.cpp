// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Regional.h"
#include "testsupport/TestRegistry.h"

#include <QTest>
#include <limits>

using namespace odova;

namespace {

// Checks how dates are turned into text, text into dates, and dates into day numbers, under a
// range of locales. Table rows carry a locale name, which localeNamed turns into the QLocale that
// DateForm::ofLocale builds a form from; that form's pattern, read and write are then compared
// with the row. Reads get a fixed current date, so a text without a year gives the same result
// whenever the tests run. The stored month-first form is checked apart from the locale forms, and
// day numbers are checked in both directions and just past both ends of their range.
QLocale localeNamed(const QString& name)
{
    return name == QLatin1String("C") ? QLocale(QLocale::C) : QLocale(name);
}

// The fixed "today" of two-field dates.
const QDate today(2024, 6, 1);

} // namespace

// Regional settings taken from locales, reading and writing dates, and day
// numbers.
class TestRegional : public QObject {
    Q_OBJECT
private slots:
    // The shown form follows the session's locale; the tests run under
    // en_US, and the stored form is month first under every locale.
    void twoFormsOfDates()
    {
        // Compared with the system locale's form rather than a literal pattern, so this line holds
        // under whatever locale the session has.
        QCOMPARE(shownDateForm().pattern(), DateForm::ofLocale(QLocale::system()).pattern());
        QCOMPARE(storedDateText(QDate(2026, 3, 16)), QString("3/16/2026"));
        QCOMPARE(storedDate("3/16/2026", today), std::optional<QDate>(QDate(2026, 3, 16)));
        // Two-digit years are accepted in stored text too: 97 reads as 1997.
        QCOMPARE(storedDate("12/31/97", today), std::optional<QDate>(QDate(1997, 12, 31)));
        // Month 16 is refused. The reader does not fall back to day first, which would turn a
        // wrong stored date into 16 March.
        QCOMPARE(storedDate("16/3/2026", today), std::nullopt);
        QCOMPARE(validDate("0", today), std::nullopt);
        QCOMPARE(shownFromStored("3/16/2026", today), shownDateText(QDate(2026, 3, 16)));
        // Text that does not read as a stored date comes back unchanged, so whatever was stored
        // there still shows.
        QCOMPARE(shownFromStored("no date", today), QString("no date"));
    }

    // The written form "M/d/yyyy" is read on a shortcut: every text, in
    // that form or near it, reads as the general reader of that form reads it.
    void storedDatesReadAsTheGeneralReaderReads()
    {
        // The C locale's form has the same "M/d/yyyy" pattern as the stored form, which makes its
        // read() the reference for storedDate().
        const DateForm general = DateForm::ofLocale(QLocale::c());
        // The samples sit on both sides of the limits: real and impossible leap days, years 0099
        // and 0100, 9999 and 10000, fields one digit too long, missing fields, and stray
        // characters before or after.
        for (const char* text :
             {"3/16/2026",  "03/05/2024", "12/31/1997",     "2/29/2024",   "2/29/2023", "2/30/2024",
              "13/1/2024",  "0/1/2024",   "1/0/2024",       "1/1/0099",    "1/1/0100",  "12/31/9999",
              "1/1/10000",  "123/1/2024", "1/123/2024",     "3/16/26",     "3/16/202",  "3/16",
              "3/16/2026 ", " 3/16/2026", "3-16-2026",      "3/16/2026/1", "3//2026",   "/16/2026",
              "3/16/",      "",           "March 16, 2026", "3/16/2026x"}) {
            // Both sides are optionals, so a text refused by both also passes. This proves
            // agreement only; the expected dates themselves are pinned by the other tests.
            QCOMPARE(storedDate(QString(text), today), general.read(QString(text), today));
        }
    }

    // The patterns start from Qt's own locale data, so a Qt that changes a locale's short form can
    // change the expected text here.
    void ofLocaleTakesTheShortDateForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        // Qt gives "d MMM yyyy" for C; the program uses the month-first form.
        QTest::newRow("C") << "C"
                           << "M/d/yyyy";
        // Qt gives "M/d/yy" and "dd.MM.yy": the year is widened.
        QTest::newRow("en_US") << "en_US"
                               << "M/d/yyyy";
        QTest::newRow("en_GB") << "en_GB"
                               << "dd/MM/yyyy";
        QTest::newRow("de_DE") << "de_DE"
                               << "dd.MM.yyyy";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "dd/MM/yyyy";
        // The year can come first; the order of the fields is the locale's, and only the width of
        // the year is the program's concern.
        QTest::newRow("ja_JP") << "ja_JP"
                               << "yyyy/MM/dd";
    }
    void ofLocaleTakesTheShortDateForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QCOMPARE(DateForm::ofLocale(localeNamed(locale)).pattern(), pattern);
    }

    // The rows go from the month-first reader, with its limits and month names, to day-first,
    // year-first and marked forms. A row's name starts with its locale, so a failure shows which
    // form was in use.
    void parseDateReadsTypedDates_data()
    {
        QTest::addColumn<QString>("locale");
        // A plain string literal streamed into a row is stored as a QString, so it fits this
        // column without a conversion.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected"); // invalid: not a date

        // A default-constructed QDate is invalid, and the test takes that as "must not be read".
        const QDate refused;
        // Month first.
        QTest::newRow("us slashes") << "en_US"
                                    << "3/5/2024" << QDate(2024, 3, 5);
        QTest::newRow("us surrounding blanks") << "en_US"
                                               << "  3/5/2024\t" << QDate(2024, 3, 5);
        QTest::newRow("us dashes") << "en_US"
                                   << "03-05-2024" << QDate(2024, 3, 5);
        QTest::newRow("us points") << "en_US"
                                   << "3.5.2024" << QDate(2024, 3, 5);
        QTest::newRow("us blanks") << "en_US"
                                   << "3  5 2024" << QDate(2024, 3, 5);
        // Separators need not match each other within one date.
        QTest::newRow("us mixed separators") << "en_US"
                                             << "3/5-2024" << QDate(2024, 3, 5);
        QTest::newRow("us 30 February") << "en_US"
                                        << "2/30/99" << refused;
        QTest::newRow("us leap day 2000") << "en_US"
                                          << "2/29/2000" << QDate(2000, 2, 29);
        // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 in the row
        // above has one.
        QTest::newRow("us no leap day 1900") << "en_US"
                                             << "2/29/1900" << refused;
        // Two-digit years turn over between 29 and 30: 29 becomes 2029, and 30 in the next row
        // becomes 1930.
        QTest::newRow("us year 29") << "en_US"
                                    << "1/1/29" << QDate(2029, 1, 1);
        QTest::newRow("us year 30") << "en_US"
                                    << "1/1/30" << QDate(1930, 1, 1);
        QTest::newRow("us year 00") << "en_US"
                                    << "1/1/00" << QDate(2000, 1, 1);
        QTest::newRow("us year 99") << "en_US"
                                    << "12/31/99" << QDate(1999, 12, 31);
        QTest::newRow("us one-digit year") << "en_US"
                                           << "1/1/5" << QDate(2005, 1, 1);
        // Three digits are taken as the year itself, with no century added, so 100 is the year
        // 100. The next row's 099 would be year 99, below the first year allowed.
        QTest::newRow("us three-digit year") << "en_US"
                                             << "1/1/100" << QDate(100, 1, 1);
        QTest::newRow("us three-digit year below 100") << "en_US"
                                                       << "1/1/099" << refused;
        QTest::newRow("us last day") << "en_US"
                                     << "12/31/9999" << QDate(9999, 12, 31);
        QTest::newRow("us five-digit year") << "en_US"
                                            << "1/1/10000" << refused;
        QTest::newRow("us month 13") << "en_US"
                                     << "13/1/2020" << refused;
        QTest::newRow("us month 0") << "en_US"
                                    << "0/5/2020" << refused;
        QTest::newRow("us day 0") << "en_US"
                                  << "3/0/2020" << refused;
        // The month's value would be 3, but a month of three digits is refused for its length.
        QTest::newRow("us three-digit month") << "en_US"
                                              << "003/5/2020" << refused;
        // A four-digit number in front is read as the year, followed by month and day, even though
        // this locale puts the month first.
        QTest::newRow("us iso") << "en_US"
                                << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("us iso slashes") << "en_US"
                                        << "2024/3/5" << QDate(2024, 3, 5);
        QTest::newRow("us iso bad day") << "en_US"
                                        << "2023-02-29" << refused;
        // With no year given, the year comes from the fixed current date, here 2024.
        QTest::newRow("us two fields") << "en_US"
                                       << "3/5" << QDate(2024, 3, 5);
        // What looks like a decimal number is a date here: 12.5 is 5 December, and under en_GB
        // further down it is 12 May.
        QTest::newRow("us two fields with point") << "en_US"
                                                  << "12.5" << QDate(2024, 12, 5);
        // Not retried as day first, which would give 13 May.
        QTest::newRow("us two fields bad month") << "en_US"
                                                 << "13.5" << refused;
        QTest::newRow("us empty") << "en_US"
                                  << "" << refused;
        QTest::newRow("us blanks only") << "en_US"
                                        << "   " << refused;
        QTest::newRow("us zero") << "en_US"
                                 << "0" << refused;
        // Digits without separators are one field, and one field is not a date, even when they
        // spell year, month and day.
        QTest::newRow("us one number") << "en_US"
                                       << "20240305" << refused;
        QTest::newRow("us letters") << "en_US"
                                    << "abc" << refused;
        QTest::newRow("us four fields") << "en_US"
                                        << "1/2/3/4" << refused;
        // An empty field is an error wherever it stands: between two separators, at the end, or at
        // the start as in the next two rows.
        QTest::newRow("us doubled separator") << "en_US"
                                              << "1//2/2020" << refused;
        QTest::newRow("us trailing separator") << "en_US"
                                               << "1/2/" << refused;
        QTest::newRow("us leading separator") << "en_US"
                                              << "/1/2" << refused;
        // Nothing may follow the date; the time is not dropped to save the rest.
        QTest::newRow("us time after") << "en_US"
                                       << "1/2/2020 10:30" << refused;
        QTest::newRow("us negative") << "en_US"
                                     << "-1/2/2020" << refused;
        // Month names.
        QTest::newRow("us name day year") << "en_US"
                                          << "Jan 5 1995" << QDate(1995, 1, 5);
        // A month name makes the order of the parts free, so the day may stand on either side of
        // it.
        QTest::newRow("us day name year") << "en_US"
                                          << "5 Jan 1995" << QDate(1995, 1, 5);
        QTest::newRow("us dashed name") << "en_US"
                                        << "5-Jan-95" << QDate(1995, 1, 5);
        QTest::newRow("us long name and comma") << "en_US"
                                                << "January 5, 1995" << QDate(1995, 1, 5);
        QTest::newRow("us name and day") << "en_US"
                                         << "Jan 5" << QDate(2024, 1, 5);
        QTest::newRow("us day and name") << "en_US"
                                         << "5 Jan" << QDate(2024, 1, 5);
        // The number before the name is the year here because it has four digits; with 5 in front,
        // as in the rows above, it is the day.
        QTest::newRow("us year name day") << "en_US"
                                          << "1995 Jan 5" << QDate(1995, 1, 5);
        QTest::newRow("us lower case") << "en_US"
                                       << "jan 5 1995" << QDate(1995, 1, 5);
        QTest::newRow("us upper case") << "en_US"
                                       << "DECEMBER 25 2000" << QDate(2000, 12, 25);
        // "Sept" is accepted beside "Sep" and the full name.
        QTest::newRow("us Sept") << "en_US"
                                 << "Sept 9 2020" << QDate(2020, 9, 9);
        QTest::newRow("us Sep with point") << "en_US"
                                           << "Sep. 9, 2020" << QDate(2020, 9, 9);
        QTest::newRow("us name 30 February") << "en_US"
                                             << "Feb 30 2020" << refused;
        // The first number after the name is the day and the second the year, which goes through
        // the same window: 29 becomes 2029.
        QTest::newRow("us name year window") << "en_US"
                                             << "Mar 1 29" << QDate(2029, 3, 1);
        QTest::newRow("us unknown name") << "en_US"
                                         << "5 Foo 1995" << refused;
        // A name has to be a known form; the beginning of one is not enough, even if only January
        // starts that way.
        QTest::newRow("us partial name") << "en_US"
                                         << "Ja 5 1995" << refused;
        QTest::newRow("us name alone") << "en_US"
                                       << "Jan" << refused;
        QTest::newRow("us two names") << "en_US"
                                      << "Jan Feb 5" << refused;
        QTest::newRow("us extra word") << "en_US"
                                       << "Jan 5 1995 x" << refused;
        QTest::newRow("us name day too long") << "en_US"
                                              << "Jan 123 1995" << refused;
        // Two numbers are accepted around the name or after it, but not both before it.
        QTest::newRow("us name two numbers before") << "en_US"
                                                    << "5 1995 Jan" << refused;

        // Day first.
        QTest::newRow("gb slashes") << "en_GB"
                                    << "3/5/2024" << QDate(2024, 5, 3);
        QTest::newRow("gb padded") << "en_GB"
                                   << "05/03/2024" << QDate(2024, 3, 5);
        // Day first is as strict as month first: month 13 is refused, not swapped into 13 May.
        QTest::newRow("gb month 13") << "en_GB"
                                     << "5/13/2024" << refused;
        QTest::newRow("gb leap day") << "en_GB"
                                     << "29/2/2000" << QDate(2000, 2, 29);
        QTest::newRow("gb 30 February") << "en_GB"
                                        << "30/2/99" << refused;
        QTest::newRow("gb year 29") << "en_GB"
                                    << "30/12/29" << QDate(2029, 12, 30);
        QTest::newRow("gb two fields") << "en_GB"
                                       << "12.5" << QDate(2024, 5, 12);
        QTest::newRow("gb iso") << "en_GB"
                                << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("gb day name year") << "en_GB"
                                          << "5 Sept 2020" << QDate(2020, 9, 5);

        QTest::newRow("de points") << "de_DE"
                                   << "5.3.2024" << QDate(2024, 3, 5);
        QTest::newRow("de short year") << "de_DE"
                                       << "05.03.24" << QDate(2024, 3, 5);
        QTest::newRow("de year 30") << "de_DE"
                                    << "1.1.30" << QDate(1930, 1, 1);
        QTest::newRow("de iso") << "de_DE"
                                << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("de two fields") << "de_DE"
                                       << "24.12" << QDate(2024, 12, 24);
        QTest::newRow("de own long name") << "de_DE"
                                          << "5. März 2020" << QDate(2020, 3, 5);
        // Case is ignored for letters outside ASCII as well, in the locale's own month names.
        QTest::newRow("de own name lower case") << "de_DE"
                                                << "5 märz 2020" << QDate(2020, 3, 5);
        QTest::newRow("de own short name") << "de_DE"
                                           << "3. Okt. 2020" << QDate(2020, 10, 3);
        // English names are read beside the locale's own: "Mar" works although German writes März.
        QTest::newRow("de English name") << "de_DE"
                                         << "5 Mar 2020" << QDate(2020, 3, 5);
        QTest::newRow("de month 13") << "de_DE"
                                     << "1.13.2020" << refused;

        QTest::newRow("C month first") << "C"
                                       << "3/5/2024" << QDate(2024, 3, 5);
        QTest::newRow("C name") << "C"
                                << "5-Jan-95" << QDate(1995, 1, 5);
        // The name settles which number is the month, so the month-first English order reads
        // correctly under a day-first locale.
        QTest::newRow("gb English long name") << "en_GB"
                                              << "January 5, 1995" << QDate(1995, 1, 5);

        // Separators and an ending of the short date form itself.
        QTest::newRow("ko own form") << "ko_KR"
                                     << "2024. 3. 5." << QDate(2024, 3, 5);
        // The form's closing point may be left out when typing.
        QTest::newRow("ko without the ending") << "ko_KR"
                                               << "2024. 3. 5" << QDate(2024, 3, 5);
        // Dropping the year from a year-first form leaves month, then day: 3. 5. is 5 March.
        QTest::newRow("ko two fields") << "ko_KR"
                                       << "3. 5." << QDate(2024, 3, 5);
        QTest::newRow("ko slashes") << "ko_KR"
                                    << "2024/3/5" << QDate(2024, 3, 5);
        // A closing point is accepted only where the locale's own form ends with one, and the
        // en_US form does not.
        QTest::newRow("us ending point refused") << "en_US"
                                                 << "3/5/2024." << refused;
        // A point followed by a blank separates fields in the Korean form. Under en_US it is
        // refused, although a point alone or blanks alone are accepted.
        QTest::newRow("us point and blank refused") << "en_US"
                                                    << "3. 5. 2024" << refused;
        // U+200F is the invisible right-to-left mark that this locale's form places before each
        // slash. The day comes first, so this is 5 March. The next row shows that the marks may be
        // left out.
        QTest::newRow("ar direction marks")
            << "ar_AE" << QString::fromUtf8("5\u200F/3\u200F/2024") << QDate(2024, 3, 5);
        QTest::newRow("ar plain") << "ar_AE"
                                  << "5/3/2024" << QDate(2024, 3, 5);
    }
    void parseDateReadsTypedDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // Each row builds its own form, and the fixed date supplies the year for rows that give
        // none.
        const auto date = DateForm::ofLocale(localeNamed(locale)).read(text, today);
        if (expected.isValid()) {
            // Checked before the dereference below, since reading the value of an empty optional
            // is undefined.
            QVERIFY2(date.has_value(), "not read as a date");
            QCOMPARE(*date, expected);
        } else {
            // The message shows the date that was wrongly read; the condition keeps an empty
            // optional from being dereferenced while the message is built.
            QVERIFY2(!date.has_value(), qPrintable(date ? date->toString(Qt::ISODate) : QString()));
        }
    }

    void dateTextUsesTheShortForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "C" << QDate(2024, 3, 5) << "3/5/2024";
        QTest::newRow("en_US") << "en_US" << QDate(2024, 3, 5) << "3/5/2024";
        // The year is padded to four digits. Written as 00 it would read back as 2000 instead of
        // 100.
        QTest::newRow("en_US year 100") << "en_US" << QDate(100, 1, 1) << "1/1/0100";
        QTest::newRow("en_GB") << "en_GB" << QDate(2024, 3, 5) << "05/03/2024";
        QTest::newRow("de_DE") << "de_DE" << QDate(2024, 3, 5) << "05.03.2024";
        QTest::newRow("de_DE last day") << "de_DE" << QDate(9999, 12, 31) << "31.12.9999";
        QTest::newRow("ja_JP") << "ja_JP" << QDate(2024, 3, 5) << "2024/03/05";
        QTest::newRow("ko_KR") << "ko_KR" << QDate(2024, 3, 5) << "2024. 3. 5.";
        QTest::newRow("ar_AE") << "ar_AE" << QDate(2024, 3, 5) << QString::fromUtf8("5\u200F/3\u200F/2024");
    }
    void dateTextUsesTheShortForm()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        const DateForm form = DateForm::ofLocale(localeNamed(locale));
        QCOMPARE(form.write(date), expected);
        // What the program writes, it reads back.
        QCOMPARE(form.read(expected, today), std::optional<QDate>(date));
    }

    // Every locale reads back the dates it shows.
    void everyLocaleReadsItsOwnDates()
    {
        // Three "any" arguments match every locale Qt has data for, so the loop also covers forms
        // that no table row names.
        const auto locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale& locale : locales) {
            const DateForm form = DateForm::ofLocale(locale);
            // 5 March turns into 3 May if day and month are swapped between writing and reading.
            // Year 100 exposes a lost century, which 2024 and 1999 would hide, because 24 and 99
            // expand to the right years.
            for (const QDate date : {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(100, 1, 1)}) {
                const QString text = form.write(date);
                // An empty optional is unequal to any date, so a refused text fails here just as a
                // misread one does. The message gives the locale and the text, since there is no
                // data row to name them.
                QVERIFY2(form.read(text, today) == date, qPrintable(locale.name() + ": " + text));
            }
        }
        // Without this, an empty list of locales would pass with nothing checked.
        QVERIFY(locales.size() > 100);
    }

    // Day 0 is 30 December 1899, and dates before it have negative numbers. The first and last
    // rows of the range are 1 January 100 and 31 December 9999.
    void dayNumbersCountFromTheEpoch_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("day");
        QTest::newRow("epoch") << QDate(1899, 12, 30) << qint64(0);
        QTest::newRow("day before") << QDate(1899, 12, 29) << qint64(-1);
        QTest::newRow("1 January 1900") << QDate(1900, 1, 1) << qint64(2);
        // January's 31 days and February's 28 after day 2 give 61; counting a 29 February 1900
        // would give 62.
        QTest::newRow("1 March 1900") << QDate(1900, 3, 1) << qint64(61);
        QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << qint64(36526);
        QTest::newRow("29 February 2000") << QDate(2000, 2, 29) << qint64(36585);
        QTest::newRow("5 March 2024") << QDate(2024, 3, 5) << qint64(45356);
        QTest::newRow("first day") << QDate(100, 1, 1) << qint64(-657434);
        QTest::newRow("last day") << QDate(9999, 12, 31) << qint64(2958465);
    }
    void dayNumbersCountFromTheEpoch()
    {
        QFETCH(QDate, date);
        QFETCH(qint64, day);
        QCOMPARE(dayNumber(date), day);
        // The reverse direction is checked on the same row, so the two functions cannot drift
        // apart by a day unnoticed.
        QCOMPARE(dateFromDayNumber(day), date);
    }

    void dayNumbersOutsideTheYearsAreInvalid_data()
    {
        QTest::addColumn<qint64>("day");
        // One day beyond either end of the range above, so a limit that is off by one shows here.
        QTest::newRow("before year 100") << qint64(-657435);
        QTest::newRow("after year 9999") << qint64(2958466);
        // Adding a positive offset to this value would overflow qint64, so the range has to be
        // checked before any such sum.
        QTest::newRow("far future") << std::numeric_limits<qint64>::max();
        QTest::newRow("far past") << std::numeric_limits<qint64>::min();
    }
    void dayNumbersOutsideTheYearsAreInvalid()
    {
        QFETCH(qint64, day);
        // A day outside the range is reported by an invalid QDate, which callers have to test for.
        QVERIFY(!dateFromDayNumber(day).isValid());
    }
};
ODOVA_TEST(TestRegional)
#include "tst_Regional.moc"
