// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/FormatPattern.h"
#include "core/Regional.h"

#include <cmath>
#include <cstring>

// Format patterns: the input's first eight bytes are the value (any double),
// the rest the pattern.

using namespace odova;
using namespace odova::fuzz;

namespace {

// A pattern of digits, thousands commas, one decimal point and percent
// signs only: what it shows is a plain number once the commas and percent
// signs are taken out.
bool isNumericPattern(const QString& pattern)
{
    if (pattern.count(u'.') > 1 || pattern.isEmpty())
        return false;
    return std::all_of(pattern.begin(), pattern.end(),
                       [](QChar c) { return QStringView(u"#0,.%").contains(c); });
}

// The shown number: an optional minus sign, digits, a point and digits;
// either group of digits may be empty (a zero shown as ".").
std::optional<double> shownNumber(QString text)
{
    text.remove(u',').remove(u'%');
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == start)
        return 0.0;
    for (qsizetype i = start; i < text.size(); ++i)
        if (!text[i].isDigit() && text[i] != u'.')
            return std::nullopt;
    const QString digits = text.mid(start);
    const double magnitude = digits == QLatin1String(".") ? 0.0 : digits.toDouble();
    return start == 1 ? -magnitude : magnitude;
}

// A numeric pattern shows the value (times 100 per percent sign) rounded to
// its decimals, to 15 significant digits.
void checkNumeric(double value, const QString& pattern, const QString& shown)
{
    const int percent = int(pattern.count(u'%'));
    const double scaled = value * std::pow(100.0, percent);
    // Rounded to 15 digits, the largest doubles show a number beyond the
    // double range: nothing to compare with.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e307)
        return;
    const qsizetype point = pattern.indexOf(u'.');
    int decimals = 0;
    if (point >= 0)
        for (const QChar c : QStringView(pattern).mid(point + 1))
            decimals += c == u'#' || c == u'0';
    const std::optional<double> number = shownNumber(shown);
    require(number.has_value(), "a numeric pattern shows a number");
    const double allowed = 0.5 * std::pow(10.0, -decimals) + std::fabs(scaled) * 1e-14;
    require(std::fabs(*number - scaled) <= allowed * (1 + 1e-9), "a numeric pattern shows the value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const QString pattern = QString::fromUtf8(bytesOf(data + sizeof value, size - sizeof value));
    const QString shown = formatPattern(value, pattern);
    // Each pattern character shows at most itself or one digit; beyond them
    // come only the integer digits of a double (up to 309), and a thousands
    // separator for every three digits.
    require(shown.size() <= (pattern.size() + 310) * 4 / 3 + 2, "what a pattern shows is bounded");
    if (isNumericPattern(pattern))
        checkNumeric(value, pattern, shown);
    if (pattern == QLatin1String("Short Date") && std::isfinite(value) && std::fabs(value) < 1e9) {
        const QDate date = dateFromDayNumber(qint64(std::trunc(value)));
        if (date.isValid())
            require(shownDate(shown, date) == date, "a short date reads back as its day");
    }
    return 0;
}
