// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/FormatPattern.h"

#include "core/Numbers.h"
#include "core/Regional.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace odova {

namespace {

struct PatternItem {
    enum Kind { Required, Optional, Literal } kind;
    QString text; // for literals
};

struct NumberPattern {
    QList<PatternItem> integer;  // items before the decimal point
    QList<PatternItem> fraction; // items after it
    bool hasPoint = false;
    bool grouping = false;
    int percent = 0;
};

NumberPattern parsePattern(const QString& pattern)
{
    NumberPattern parsed;
    auto items = [&]() -> QList<PatternItem>& { return parsed.hasPoint ? parsed.fraction : parsed.integer; };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0') {
            items().append(PatternItem{PatternItem::Required, {}});
        } else if (c == u'#') {
            items().append(PatternItem{PatternItem::Optional, {}});
        } else if (c == u'.' && !parsed.hasPoint) {
            parsed.hasPoint = true;
        } else if (c == u',' && !parsed.hasPoint) {
            parsed.grouping = true;
        } else if (c == u'%') {
            ++parsed.percent;
            items().append(PatternItem{PatternItem::Literal, QStringLiteral("%")});
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            items().append(PatternItem{PatternItem::Literal, QString(pattern[++i])});
        } else if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            items().append(PatternItem{PatternItem::Literal, pattern.mid(i + 1, end - i - 1)});
            i = end;
        } else {
            items().append(PatternItem{PatternItem::Literal, QString(c)});
        }
    }
    // Without an integer digit the integer part still shows when not zero:
    // before the point, or at the front when there is none.
    const bool anyIntegerDigit =
        std::any_of(parsed.integer.begin(), parsed.integer.end(),
                    [](const PatternItem& item) { return item.kind != PatternItem::Literal; });
    if (!anyIntegerDigit) {
        if (parsed.hasPoint)
            parsed.integer.append(PatternItem{PatternItem::Optional, {}});
        else
            parsed.integer.prepend(PatternItem{PatternItem::Optional, {}});
    }
    return parsed;
}

// A grid formats every cell of a column with the column's pattern: parsing
// it costs more than formatting with it, so the parsed patterns are kept
// (a handful in practice; the store starts over past a few dozen).
const NumberPattern& parsedPattern(const QString& pattern)
{
    constexpr qsizetype kKept = 64;
    thread_local QHash<QString, NumberPattern> parsed;
    auto found = parsed.constFind(pattern);
    if (found == parsed.constEnd()) {
        if (parsed.size() >= kKept)
            parsed.clear();
        found = parsed.insert(pattern, parsePattern(pattern));
    }
    return *found;
}

struct RoundedDigits {
    std::string integer;  // without leading zeros, empty for zero
    std::string fraction; // exactly the requested number of digits
};

// The magnitude rounded half away from zero to the given number of
// decimals. The value is first written with 15 significant digits, so a
// value such as 1.005 (stored as 1.00499999...) rounds as it reads.
RoundedDigits roundDecimal(double magnitude, int decimals)
{
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    const auto ePos = text.find('e');
    const std::string significant = text.substr(0, 1) + text.substr(2, ePos - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));

    std::string digits;
    std::size_t integerLength = 0;
    if (magnitude == 0.0) {
        digits = "0";
        integerLength = 1;
    } else if (exponent >= 0) {
        integerLength = static_cast<std::size_t>(exponent) + 1;
        digits = significant;
        if (digits.size() < integerLength)
            digits.append(integerLength - digits.size(), '0');
    } else if (-exponent - 1 > decimals) {
        digits = ""; // below half of the last decimal place
    } else {
        digits = std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    }

    const std::size_t cut = integerLength + static_cast<std::size_t>(decimals);
    bool roundUp = false;
    if (digits.size() > cut) {
        roundUp = digits[cut] >= '5';
        digits.resize(cut);
    } else {
        digits.append(cut - digits.size(), '0');
    }
    if (roundUp) {
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9')
            digits[--k] = '0';
        if (k > 0) {
            ++digits[k - 1];
        } else {
            digits.insert(digits.begin(), '1');
            ++integerLength;
        }
    }

    RoundedDigits rounded;
    rounded.integer = digits.substr(0, integerLength);
    rounded.fraction = digits.substr(integerLength);
    const auto firstNonZero = rounded.integer.find_first_not_of('0');
    rounded.integer.erase(0, firstNonZero == std::string::npos ? rounded.integer.size() : firstNonZero);
    return rounded;
}

QString formatNumber(double value, const QString& pattern)
{
    const NumberPattern& parsed = parsedPattern(pattern);
    const double scaled = value * std::pow(100.0, parsed.percent);
    if (!std::isfinite(scaled))
        return plainNumber(value);

    int decimals = 0;
    for (const PatternItem& item : parsed.fraction)
        decimals += item.kind != PatternItem::Literal;
    const RoundedDigits rounded = roundDecimal(std::fabs(scaled), decimals);
    const bool zero = rounded.integer.empty() && rounded.fraction.find_first_not_of('0') == std::string::npos;

    // Integer digits align right on the placeholders; the leftmost "0" and
    // every placeholder right of it always show a digit, and digits beyond
    // the placeholders go with the leftmost one.
    qsizetype placeholders = 0;
    qsizetype firstRequired = -1;
    for (const PatternItem& item : parsed.integer) {
        if (item.kind == PatternItem::Literal)
            continue;
        if (item.kind == PatternItem::Required && firstRequired < 0)
            firstRequired = placeholders;
        ++placeholders;
    }
    std::string digits = rounded.integer;
    const qsizetype minimum = firstRequired < 0 ? 0 : placeholders - firstRequired;
    if (static_cast<qsizetype>(digits.size()) < minimum)
        digits.insert(0, static_cast<std::size_t>(minimum) - digits.size(), '0');

    QString out;
    if (value < 0 && !zero)
        out += u'-';
    const auto count = static_cast<qsizetype>(digits.size());
    auto emitDigit = [&](qsizetype k) {
        out += QLatin1Char(digits[static_cast<std::size_t>(k)]);
        const qsizetype remaining = count - 1 - k;
        if (parsed.grouping && remaining > 0 && remaining % 3 == 0)
            out += u',';
    };
    qsizetype placeholder = 0;
    for (const PatternItem& item : parsed.integer) {
        if (item.kind == PatternItem::Literal) {
            out += item.text;
            continue;
        }
        const qsizetype position = count - (placeholders - placeholder);
        if (placeholder == 0) {
            for (qsizetype k = 0; k <= position; ++k)
                emitDigit(k);
        } else if (position >= 0) {
            emitDigit(position);
        }
        ++placeholder;
    }

    if (parsed.hasPoint)
        out += u'.';
    // Trailing "#" decimals that are zero are left out.
    qsizetype shown = decimals;
    for (qsizetype i = parsed.fraction.size() - 1; i >= 0 && shown > 0; --i) {
        const PatternItem::Kind kind = parsed.fraction[i].kind;
        if (kind == PatternItem::Literal)
            continue;
        if (kind != PatternItem::Optional || rounded.fraction[static_cast<std::size_t>(shown - 1)] != '0')
            break;
        --shown;
    }
    qsizetype decimal = 0;
    for (const PatternItem& item : parsed.fraction) {
        if (item.kind == PatternItem::Literal) {
            out += item.text;
        } else {
            if (decimal < shown)
                out += QLatin1Char(rounded.fraction[static_cast<std::size_t>(decimal)]);
            ++decimal;
        }
    }
    return out;
}

// The date of a day number; the fraction of a day (a time) is ignored.
std::optional<QDate> dateOf(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    const QDate date = dateFromDayNumber(static_cast<qint64>(std::trunc(value)));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

bool isDatePattern(const QString& pattern)
{
    return pattern.compare(QLatin1String("Short Date"), Qt::CaseInsensitive) == 0;
}

QString formatPattern(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return plainNumber(value);
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return formatNumber(value, QStringLiteral("#,##0.00"));
    if (isDatePattern(pattern)) {
        const auto date = dateOf(value);
        return date ? shownDateText(*date) : plainNumber(value);
    }
    if (pattern.compare(QLatin1String("yyyy"), Qt::CaseInsensitive) == 0) {
        const auto date = dateOf(value);
        return date ? QLocale::c().toString(*date, QStringLiteral("yyyy")) : plainNumber(value);
    }
    return formatNumber(value, pattern);
}

} // namespace odova
