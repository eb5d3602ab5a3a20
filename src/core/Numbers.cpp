// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace odova {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

// Length of the number at the start of text: sign, digits, point and digits,
// exponent. 0 when the text does not start with a number. Only ASCII digits
// count, so digits of other scripts never read as numbers.
qsizetype numberLength(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An "e" only belongs to the number when digits follow it ("1e" is 1).
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isAsciiDigit(text[j])) {
            while (j < n && isAsciiDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// For a number text (unsigned, well formed) too large or too small for a
// double: true when it is too large. Compares the decimal magnitude of the
// first significant digit with zero.
bool overflows(const std::string& number)
{
    const auto ePos = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        std::size_t k = ePos + 1;
        bool negative = false;
        if (k < number.size() && (number[k] == '+' || number[k] == '-'))
            negative = number[k++] == '-';
        for (; k < number.size(); ++k)
            exponent = std::min<long long>(exponent * 10 + (number[k] - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    const auto point = mantissa.find('.');
    const std::size_t intEnd = point == std::string::npos ? mantissa.size() : point;
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return false;
    const long long magnitude =
        first < intEnd ? static_cast<long long>(intEnd - first) - 1 : -static_cast<long long>(first - intEnd);
    return magnitude + exponent > 0;
}

// The leading number of a text that starts with no blank, when it has at
// most 15 digits and no exponent, as most cells hold: its digits are exact
// as an integer and so is the power of ten, so one division rounds it as
// the full conversion does. Nothing otherwise.
std::optional<double> shortLeadingNumber(QStringView text)
{
    static constexpr std::array<double, 16> powersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype size = text.size();
    qsizetype i = 0;
    const bool negative = i < size && text[i] == u'-';
    if (i < size && (negative || text[i] == u'+'))
        ++i;
    qint64 digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + (c.unicode() - u'0');
            decimals += point ? 1 : 0;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0)
        return 0.0;
    if (i < size && (text[i] == u'e' || text[i] == u'E'))
        return std::nullopt;
    const double value = double(digits) / powersOfTen.at(std::size_t(decimals));
    return negative ? -value : value;
}

} // namespace

double leadingNumber(QStringView text)
{
    const QStringView rest = text.mid(skipBlanks(text, 0));
    if (const std::optional<double> plain = shortLeadingNumber(rest))
        return *plain;
    const qsizetype length = numberLength(rest);
    if (length == 0)
        return 0.0;

    std::string number = rest.left(length).toLatin1().toStdString();
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.erase(0, 1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != number.data() + number.size())
        value = 0.0;
    return negative ? -value : value;
}

bool hasNonZeroLeadingNumber(QStringView text)
{
    qsizetype i = skipBlanks(text, 0);
    if (i < text.size() && text[i] >= u'1' && text[i] <= u'9') {
        while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == u'.'))
            ++i;
        if (i == text.size() || (text[i] != u'e' && text[i] != u'E'))
            return true;
    }
    return leadingNumber(text) != 0;
}

bool isNumber(QStringView text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype length = numberLength(text.mid(start));
    return length > 0 && skipBlanks(text, start + length) == text.size();
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // std::nearbyint rounds to even in the default rounding mode; values
    // beyond the qint64 range are clamped rather than converted.
    const double rounded = std::nearbyint(value);
    if (rounded >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (rounded < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

QString plainNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also "-0"
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // Rounded to 15 digits, the largest doubles (from 1.797693134862315E+308)
    // would read back beyond the double range, as infinity: they take the
    // largest 15-digit text below it.
    if (std::fabs(value) >= 1.797693134862315e308)
        return value < 0 ? QStringLiteral("-1.79769313486231E+308") : QStringLiteral("1.79769313486231E+308");

    // Written out as 15 significant digits in general form, an ordinary
    // number is already its plain text (trailing zeros dropped); only one
    // that came out with an exponent is written out again below.
    std::array<char, 40> buffer{};
    const auto general =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    if (std::find(buffer.data(), general.ptr, 'e') == general.ptr)
        return QString::fromLatin1(buffer.data(), general.ptr - buffer.data());

    // 15 significant digits in scientific form, "d.dddddddddddddde[+-]x".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -5 && exponent <= 15) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits)
                out += digits + std::string(intDigits - digits.size(), '0');
            else
                out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    } else {
        // Far outside the ordinary range: mantissa and exponent, "1.5E-07".
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    return QString::fromLatin1(out);
}

} // namespace odova
