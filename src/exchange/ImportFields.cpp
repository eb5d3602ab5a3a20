// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportFields.h"

#include "core/Numbers.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace odova::exchange {

namespace {

// The date reader of one field order, from a locale whose pattern has that
// order and English month names.
const DateForm& datesIn(DateOrder order)
{
    static const DateForm yearFirst = DateForm::ofLocale(QLocale(QLocale::English, QLocale::Canada));
    static const DateForm dayFirst = DateForm::ofLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    static const DateForm monthFirst = DateForm::ofLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    switch (order) {
    case DateOrder::YearMonthDay:
        return yearFirst;
    case DateOrder::DayMonthYear:
        return dayFirst;
    default:
        return monthFirst;
    }
}

// A date without the time written after it ("2024-03-10 16:01",
// "2024-03-10T16:01:00", "3/10/2024 4:01 PM").
QStringView withoutTime(QStringView text)
{
    if (!text.contains(u':'))
        return text;
    // A blank or "T", hours and minutes, seconds, AM or PM, a time zone.
    static const QRegularExpression time(
        QStringLiteral("[ T]+\\d{1,2}:\\d{2}(:\\d{2}([.,]\\d+)?)?"
                       "\\s*([AaPp]\\.?[Mm]\\.?)?\\s*(Z|[+-]\\d{2}:?\\d{2})?\\s*$"));
    const QRegularExpressionMatch match = time.match(text);
    return match.hasMatch() ? text.left(match.capturedStart()) : text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isGroupBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

QStringView withoutCurrency(QStringView text)
{
    while (!text.isEmpty() &&
           (text.front().category() == QChar::Symbol_Currency || isGroupBlank(text.front())))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back().category() == QChar::Symbol_Currency || isGroupBlank(text.back())))
        text.chop(1);
    return text;
}

// A grouping mark stands after a digit with exactly three digits after it.
bool isGroupingAt(QStringView text, qsizetype at)
{
    if (at == 0 || !isDigit(text[at - 1]) || at + 3 >= text.size())
        return false;
    for (qsizetype i = at + 1; i <= at + 3; ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return at + 4 == text.size() || !isDigit(text[at + 4]);
}

// The number text with "." as its decimal point and no grouping; empty when
// a grouping mark stands where it cannot.
QString plainNumberText(QStringView text, QChar decimalMark)
{
    const QChar otherMark = decimalMark == u'.' ? QChar(u',') : QChar(u'.');
    QString plain;
    plain.reserve(text.size());
    bool afterMark = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == decimalMark && !afterMark) {
            plain += u'.';
            afterMark = true;
        } else if (c == otherMark || isGroupBlank(c)) {
            if (afterMark || !isGroupingAt(text, i))
                return QString();
        } else {
            plain += c;
        }
    }
    return plain;
}

QString shortened(QStringView text)
{
    constexpr qsizetype kShown = 40;
    return text.size() <= kShown ? text.toString() : text.left(kShown).toString() + QChar(0x2026);
}

} // namespace

std::optional<QDate> readDate(QStringView text, DateOrder order)
{
    // An invalid today: a date without a year falls in no year.
    return datesIn(order).read(withoutTime(text.trimmed()).toString(), QDate());
}

std::optional<double> readNumber(QStringView text, QChar decimalMark)
{
    const QStringView number = withoutCurrency(text.trimmed());
    // Most numbers are written as data files hold them: nothing to rewrite.
    const bool plainAlready = decimalMark == u'.' && std::none_of(number.begin(), number.end(), [](QChar c) {
                                  return c == u',' || isGroupBlank(c);
                              });
    const QString rewritten = plainAlready ? QString() : plainNumberText(number, decimalMark);
    const QStringView plain = plainAlready ? number : QStringView(rewritten);
    if (!isNumber(plain))
        return std::nullopt;
    // Plain number text keeps 15 digits: a larger number is no reading or
    // amount, and what follows from it could pass the double range.
    constexpr double kLargest = 1e15;
    const double value = leadingNumber(plain);
    if (!(std::fabs(value) < kLargest))
        return std::nullopt;
    return value;
}

bool isYesWord(QStringView text)
{
    static constexpr std::array<QStringView, 35> yes{
        u"1",   u"true", u"yes", u"y",   u"sí",   u"si",   u"sì",   u"sim", u"oui", u"ja",    u"jah", u"jā",
        u"jes", u"да",   u"da",  u"так", u"tak",  u"evet", u"igen", u"ano", u"áno", u"kyllä", u"ναι", u"taip",
        u"ya",  u"có",   u"bai", u"是",  u"はい", u"예",   u"네",   u"نعم", u"כן",  u"हाँ",    u"ใช่",
    };
    const QString word = text.trimmed().toString().toCaseFolded();
    return std::find(yes.begin(), yes.end(), word) != yes.end();
}

QString importedText(QString text)
{
    // Read through at(): a text shared with its record is not copied to be looked at.
    if (text.size() >= 2 && text.at(0) == u'\'' && QStringView(u"=+-@").contains(text.at(1)))
        text.remove(0, 1);
    // Most texts hold nothing to change and are passed on unchanged.
    const auto changes = [](QChar c) { return c == u'"' || c == u'\r' || c == u'\n'; };
    if (std::none_of(text.cbegin(), text.cend(), changes))
        return text;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        c = (c == u'\r' || c == u'\n') ? QChar(u' ') : storableChar(c);
    return text;
}

QDate FieldReader::date(QStringView text, const char* what)
{
    const QDate date = optionalDate(text, what);
    if (!date.isValid() && !failed())
        m_reason = QStringLiteral("no %1").arg(QLatin1String(what));
    return date;
}

QDate FieldReader::optionalDate(QStringView text, const char* what)
{
    if (text.trimmed().isEmpty())
        return QDate();
    const std::optional<QDate> date = readDate(text, m_order);
    if (!date)
        fail(what, text);
    return date.value_or(QDate());
}

double FieldReader::number(QStringView text, const char* what)
{
    const std::optional<double> value = optionalNumber(text, what);
    if (!value && !failed())
        m_reason = QStringLiteral("no %1").arg(QLatin1String(what));
    return value.value_or(0);
}

std::optional<double> FieldReader::optionalNumber(QStringView text, const char* what)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> value = readNumber(text, m_decimalMark);
    if (!value)
        fail(what, text);
    return value;
}

std::optional<double> FieldReader::reading(QStringView text, const char* what)
{
    const std::optional<double> value = optionalNumber(text, what);
    return value && *value != 0 ? value : std::nullopt;
}

void FieldReader::fail(const char* what, QStringView text)
{
    if (!failed())
        m_reason = QStringLiteral("no valid %1 \"%2\"").arg(QLatin1String(what), shortened(text.trimmed()));
}

} // namespace odova::exchange
