// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Regional.h"

#include "core/CellValue.h"
#include "core/Numbers.h"

#include <algorithm>
#include <array>

namespace odova {

namespace {

// A run of one repeated character in a date pattern, outside quoted text.
struct PatternRun {
    QChar letter;
    qsizetype start;
    qsizetype length;
    bool quoted;
};

QList<PatternRun> patternRuns(const QString& pattern)
{
    QList<PatternRun> runs;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            runs.append({c, i, 1, true});
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype length = 1;
        while (i + length < pattern.size() && pattern[i + length] == c)
            ++length;
        runs.append({c, i, length, quoted});
        i += length;
    }
    return runs;
}

// The pattern with every year field written with four digits ("yy" -> "yyyy").
QString withFourDigitYear(const QString& pattern)
{
    QString out;
    for (const PatternRun& run : patternRuns(pattern)) {
        if (!run.quoted && run.letter == u'y')
            out += QStringLiteral("yyyy");
        else
            out += pattern.mid(run.start, run.length);
    }
    return out;
}

// The order of the day, month and year fields in a pattern, as "Mdy", "dMy"
// or "yMd". A weekday ("ddd", "dddd") is not the day field. Patterns without
// all three fields read month, day, year.
QString fieldOrder(const QString& pattern)
{
    QString order;
    for (const PatternRun& run : patternRuns(pattern)) {
        if (run.quoted)
            continue;
        const bool field =
            (run.letter == u'd' && run.length <= 2) || run.letter == u'M' || run.letter == u'y';
        if (field && !order.contains(run.letter))
            order += run.letter;
    }
    return order.size() == 3 ? order : QStringLiteral("Mdy");
}

// Invisible marks of writing direction (left-to-right, right-to-left,
// Arabic letter mark), which some short date forms put around separators.
bool isDirectionMark(QChar c)
{
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

bool isDateField(const PatternRun& run)
{
    return !run.quoted && (run.letter == u'd' || run.letter == u'M' || run.letter == u'y');
}

// The literal texts of a pattern between its fields, and the one after the
// last field, without quotes and direction marks.
void patternLiterals(const QString& pattern, QStringList& between, QString& ending)
{
    QString literal;
    bool afterField = false;
    for (const PatternRun& run : patternRuns(pattern)) {
        if (!isDateField(run)) {
            if (run.letter != u'\'' || !run.quoted)
                literal += pattern.mid(run.start, run.length);
            continue;
        }
        literal.removeIf(isDirectionMark);
        if (afterField)
            between << literal;
        literal.clear();
        afterField = true;
    }
    literal.removeIf(isDirectionMark);
    ending = literal;
}

const std::array<const char*, 12> englishMonths = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

QStringView withoutTrailingPoint(QStringView name)
{
    return name.endsWith(u'.') ? name.chopped(1) : name;
}

bool sameName(QStringView typed, QStringView name)
{
    name = withoutTrailingPoint(name);
    return !name.isEmpty() && typed.compare(name, Qt::CaseInsensitive) == 0;
}

// The month (1..12) a typed name stands for, 0 when it names none. English
// names and three-letter abbreviations ("Sept" too) always work, and so do
// the locale's own long and short names.
int monthFromName(QStringView typed, const QStringList& longNames, const QStringList& shortNames)
{
    typed = withoutTrailingPoint(typed);
    for (int m = 1; m <= 12; ++m) {
        const QString english = QString::fromLatin1(englishMonths[m - 1]);
        if (sameName(typed, english) || sameName(typed, QStringView(english).left(3)))
            return m;
        if (m - 1 < longNames.size() && sameName(typed, longNames[m - 1]))
            return m;
        if (m - 1 < shortNames.size() && sameName(typed, shortNames[m - 1]))
            return m;
    }
    if (sameName(typed, u"Sept"))
        return 9;
    return 0;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isSeparatorChar(QChar c)
{
    return isBlank(c) || c == u'/' || c == u'-' || c == u'.' || c == u',';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct DateToken {
    bool name = false;
    QString text;
    QString separatorAfter; // the characters between this token and the next
};

// Splits a date into digit runs and letter runs with the separators between
// them; direction marks are skipped. Nothing when other characters appear
// or the text opens with a separator.
std::optional<QList<DateToken>> dateTokens(const QString& text)
{
    QList<DateToken> tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype end = i + 1;
        if (isAsciiDigit(c) || c.isLetter()) {
            const bool name = c.isLetter();
            while (end < text.size() && (name ? text[end].isLetter() : isAsciiDigit(text[end])))
                ++end;
            tokens.append({name, text.mid(i, end - i), QString()});
        } else if (isSeparatorChar(c)) {
            if (tokens.isEmpty())
                return std::nullopt;
            while (end < text.size() && isSeparatorChar(text[end]))
                ++end;
            tokens.last().separatorAfter += text.mid(i, end - i);
        } else if (!isDirectionMark(c)) {
            return std::nullopt;
        }
        i = end;
    }
    return tokens;
}

// Numeric dates take exactly one separator between fields: "/", "-", "." or
// a run of blanks.
bool isNumericSeparator(const QString& separator)
{
    if (separator.size() == 1 && (separator[0] == u'/' || separator[0] == u'-' || separator[0] == u'.'))
        return true;
    return !separator.isEmpty() && std::all_of(separator.begin(), separator.end(), isBlank);
}

// Around a month name the separator is blanks with at most one of ",", "/",
// "-", "."; a name may also end with an abbreviation point ("Sept. 5").
bool isNameDateSeparator(QStringView separator, bool afterName)
{
    bool point = false;
    if (afterName && separator.startsWith(u'.')) {
        point = true;
        separator = separator.mid(1);
    }
    if (separator.isEmpty())
        return point;
    int punctuation = 0;
    for (QChar c : separator) {
        if (!isBlank(c))
            ++punctuation;
    }
    return punctuation <= 1;
}

std::optional<int> yearField(const QString& digits)
{
    if (digits.size() > 4)
        return std::nullopt;
    const int year = digits.toInt();
    // One or two digits fall in 1930..2029; longer years are as written.
    if (digits.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

std::optional<int> dayOrMonthField(const QString& digits)
{
    if (digits.size() > 2)
        return std::nullopt;
    return digits.toInt();
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days.at(std::size_t(month - 1));
}

// The Julian day of a Gregorian date of a year after 0, as QDate counts it,
// computed directly: a run reads thousands of dates.
qint64 julianDay(int year, int month, int day)
{
    const int a = (14 - month) / 12;
    const qint64 y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The date, or an invalid date when it is none: a field of 0 stands for a
// field that is missing or too long.
QDate makeDate(int year, int month, int day)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return {};
    return QDate::fromJulianDay(julianDay(year, month, day));
}

std::optional<QDate> whenValid(QDate date)
{
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> makeDate(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    return whenValid(makeDate(year.value_or(0), month.value_or(0), day.value_or(0)));
}

// A date of two or three digit runs separated by one "/", "-" or "." or a
// run of blanks, nothing else: the fields as numbers with their lengths.
// Filled in place and read as plain integers: thousands are read a run.
struct PlainNumericDate {
    int count = 0;
    int value[3] = {};
    int length[3] = {};
    bool valid = true; // false: plain, but with a field too long to be one
};

// False when the text is not of that plain form; the full reader decides.
bool readPlainNumericDate(QStringView text, PlainNumericDate& date)
{
    text = text.trimmed();
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (date.count == 3 || !isAsciiDigit(chars[i]))
            return false;
        int value = 0;
        int length = 0;
        for (; i < size && isAsciiDigit(chars[i]); ++i, ++length)
            value = length < 5 ? value * 10 + (chars[i] - u'0') : value;
        date.valid = date.valid && length <= 4;
        date.value[date.count] = value;
        date.length[date.count] = length;
        ++date.count;
        if (i == size)
            break;
        const char16_t separator = chars[i];
        if (separator == u'/' || separator == u'-' || separator == u'.') {
            ++i;
        } else if (isBlank(separator)) {
            while (i < size && isBlank(chars[i]))
                ++i;
        } else {
            return false;
        }
        if (i == size)
            return false; // a trailing separator: the full reader's rules
    }
    return date.count >= 2;
}

// 0 where the field is too long for a year.
int plainYear(int value, int length)
{
    if (length > 4)
        return 0;
    if (length <= 2)
        return value < 30 ? 2000 + value : 1900 + value;
    return value;
}

// 0 where the field is too long for a day or a month.
int plainDayOrMonth(int value, int length)
{
    return length <= 2 ? value : 0;
}

// The date of a plain numeric form: year, month and day first when the first
// field has four digits, else in the order of the short date pattern.
QDate plainNumericDateValue(const PlainNumericDate& date, QStringView fieldOrder, QDate today)
{
    const int* value = date.value;
    const int* length = date.length;
    if (date.count == 3 && length[0] == 4)
        return makeDate(plainYear(value[0], 4), plainDayOrMonth(value[1], length[1]),
                        plainDayOrMonth(value[2], length[2]));
    // Two fields are the month and the day of today's year, in the pattern's order.
    int year = 0;
    int month = 0;
    int day = 0;
    int index = 0;
    for (const QChar field : fieldOrder) {
        if (field == u'y' && date.count == 2)
            continue;
        if (index == date.count)
            break;
        if (field == u'y')
            year = plainYear(value[index], length[index]);
        else if (field == u'M')
            month = plainDayOrMonth(value[index], length[index]);
        else
            day = plainDayOrMonth(value[index], length[index]);
        ++index;
    }
    if (date.count == 2)
        year = today.year();
    return makeDate(year, month, day);
}

// Julian day of 30 December 1899, day 0.
constexpr qint64 epochJulianDay = 2415019;

} // namespace

DateForm DateForm::ofLocale(const QLocale& locale)
{
    DateForm form;
    form.m_pattern = locale.language() == QLocale::C
                         ? QStringLiteral("M/d/yyyy")
                         : withFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    form.m_fieldOrder = fieldOrder(form.m_pattern);
    patternLiterals(form.m_pattern, form.m_fieldSeparators, form.m_dateEnding);
    form.m_separatorCharacters = form.m_fieldSeparators.join(QString()) + form.m_dateEnding;
    for (int m = 1; m <= 12; ++m) {
        form.m_longMonthNames << locale.monthName(m, QLocale::LongFormat);
        form.m_shortMonthNames << locale.monthName(m, QLocale::ShortFormat);
    }
    return form;
}

// Accepted forms, surrounding blanks ignored:
//  - two or three numbers in the order of the short date pattern, one
//    separator ("/", "-", "." or blanks) between them; a four-digit first
//    number means year, month, day; two numbers are month and day of today's
//    year ("12.5" is 5 December in a month-first locale); the separators
//    and the ending the short date pattern writes are read too ("2024. 3. 5."
//    in "yyyy. M. d."), and direction marks are ignored;
//  - a month name with the day and the year around it: "Jan 5 1995",
//    "5 Jan 1995", "5-Jan-95", "January 5, 1995", "1995 Jan 5", or without
//    the year ("Jan 5", "5 Jan").
// Years of one or two digits are 1930..2029; dates must lie in 100..9999.
std::optional<QDate> DateForm::read(const QString& text, QDate today) const
{
    // A word the pattern writes after the date ("5.03.2024 г.") is read
    // past; the date before it reads as any other.
    if (const QString word = m_dateEnding.trimmed();
        std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })) {
        const QString trimmed = text.trimmed();
        if (trimmed.endsWith(word, Qt::CaseInsensitive))
            return readFields(trimmed.chopped(word.size()), today);
    }
    return readFields(text, today);
}

std::optional<QDate> DateForm::readFields(const QString& text, QDate today) const
{
    // Most dates are plain numbers with one separator between them, as the
    // program writes them: read those without splitting the text.
    if (PlainNumericDate plain; readPlainNumericDate(text, plain))
        return plain.valid ? whenValid(plainNumericDateValue(plain, m_fieldOrder, today)) : std::nullopt;
    const auto parsed = dateTokens(text.trimmed());
    if (!parsed || parsed->size() < 2 || parsed->size() > 3)
        return std::nullopt;
    const QList<DateToken>& tokens = *parsed;

    qsizetype nameIndex = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].name) {
            if (nameIndex >= 0)
                return std::nullopt;
            nameIndex = i;
        }
    }

    if (nameIndex < 0) {
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const bool last = i + 1 == tokens.size();
            const QString& separator = tokens[i].separatorAfter;
            if (last ? !separator.isEmpty() && separator != m_dateEnding
                     : !isNumericSeparator(separator) && !m_fieldSeparators.contains(separator))
                return std::nullopt;
        }
        if (tokens.size() == 3 && tokens[0].text.size() == 4)
            return makeDate(yearField(tokens[0].text), dayOrMonthField(tokens[1].text),
                            dayOrMonthField(tokens[2].text));
        QString order = m_fieldOrder;
        if (tokens.size() == 2)
            order.remove(u'y');
        std::optional<int> year = today.year();
        std::optional<int> month;
        std::optional<int> day;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            if (order[i] == u'y')
                year = yearField(tokens[i].text);
            else if (order[i] == u'M')
                month = dayOrMonthField(tokens[i].text);
            else
                day = dayOrMonthField(tokens[i].text);
        }
        return makeDate(year, month, day);
    }

    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const bool last = i + 1 == tokens.size();
        const QString& separator = tokens[i].separatorAfter;
        const bool ok = last ? separator.isEmpty() || (tokens[i].name && separator == QStringLiteral("."))
                             : isNameDateSeparator(separator, tokens[i].name);
        if (!ok)
            return std::nullopt;
    }
    const int month = monthFromName(tokens[nameIndex].text, m_longMonthNames, m_shortMonthNames);
    if (month == 0)
        return std::nullopt;
    if (tokens.size() == 2) // "Jan 5", "5 Jan"
        return makeDate(today.year(), month, dayOrMonthField(tokens[1 - nameIndex].text));
    if (nameIndex == 0) // "Jan 5 1995"
        return makeDate(yearField(tokens[2].text), month, dayOrMonthField(tokens[1].text));
    if (nameIndex == 1) {
        if (tokens[0].text.size() == 4) // "1995 Jan 5"
            return makeDate(yearField(tokens[0].text), month, dayOrMonthField(tokens[2].text));
        return makeDate(yearField(tokens[2].text), month, dayOrMonthField(tokens[0].text)); // "5 Jan 1995"
    }
    return std::nullopt;
}

QString DateForm::write(QDate date) const
{
    return QLocale::c().toString(date, m_pattern);
}

namespace {

const DateForm& storedForm()
{
    static const DateForm form = DateForm::ofLocale(QLocale::c());
    return form;
}

} // namespace

namespace {

// One or two digits at `i` as a number, `i` moved past them; -1 when there
// is no digit there.
int oneOrTwoDigits(const char16_t* chars, qsizetype size, qsizetype& i)
{
    if (i == size || !isAsciiDigit(chars[i]))
        return -1;
    int value = chars[i++] - u'0';
    if (i < size && isAsciiDigit(chars[i]))
        value = value * 10 + (chars[i++] - u'0');
    return value;
}

// The form the program writes, "M/d/yyyy" and nothing else, read without the
// general reader, which gives the same date for it: nearly every stored date
// is in this form, and a statistics run or a graph reads thousands.
std::optional<std::optional<QDate>> writtenStoredDate(QStringView text)
{
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    const int month = oneOrTwoDigits(chars, size, i);
    if (month < 0 || i == size || chars[i++] != u'/')
        return std::nullopt;
    const int day = oneOrTwoDigits(chars, size, i);
    if (day < 0 || i == size || chars[i++] != u'/' || size - i != 4)
        return std::nullopt;
    int year = 0;
    for (; i < size; ++i) {
        if (!isAsciiDigit(chars[i]))
            return std::nullopt;
        year = year * 10 + (chars[i] - u'0');
    }
    return whenValid(makeDate(year, month, day));
}

} // namespace

std::optional<QDate> storedDate(const QString& text, QDate today)
{
    if (const auto written = writtenStoredDate(text))
        return *written;
    return storedForm().read(text, today);
}

QString storedDateText(QDate date)
{
    return storedForm().write(date);
}

std::optional<QDate> validDate(const QString& text, QDate today)
{
    if (!hasNonZeroLeadingNumber(text))
        return std::nullopt;
    return storedDate(text, today);
}

std::optional<QDate> validDate(const CellValue& value, QDate today)
{
    switch (value.kind()) {
    case CellValue::Date: {
        const std::optional<QDate> date = value.toDate(today);
        if (date->isValid() && hasNonZeroLeadingNumber(value.toText()))
            return date;
        return std::nullopt;
    }
    case CellValue::Number:
        return std::nullopt;
    case CellValue::Text:
        break;
    }
    return validDate(value.text(), today);
}

const DateForm& shownDateForm()
{
    static const DateForm form = DateForm::ofLocale(QLocale::system());
    return form;
}

std::optional<QDate> shownDate(const QString& text, QDate today)
{
    return shownDateForm().read(text, today);
}

QString shownDateText(QDate date)
{
    return shownDateForm().write(date);
}

QString shownFromStored(const QString& text, QDate today)
{
    const std::optional<QDate> date = validDate(text, today);
    return date ? shownDateText(*date) : text;
}

qint64 dayNumber(QDate date)
{
    return date.isValid() ? date.toJulianDay() - epochJulianDay : 0;
}

QDate dateFromDayNumber(qint64 day)
{
    static const qint64 first = dayNumber(QDate(100, 1, 1));
    static const qint64 last = dayNumber(QDate(9999, 12, 31));
    if (day < first || day > last)
        return QDate();
    return QDate::fromJulianDay(epochJulianDay + day);
}

} // namespace odova
