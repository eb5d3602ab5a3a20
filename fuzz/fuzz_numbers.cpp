// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstring>
#include <locale.h>

// The number conversions: the input as text for the leading-number
// conversion and the whole-text test, and its first eight bytes as a
// double for plain number text and rounding.

using namespace odova;
using namespace odova::fuzz;

namespace {

// A number text read whole agrees with the C library, whatever follows a
// leading number does not change it, the quick test for a non-zero number
// agrees with it, and blanks around a number keep it one.
void checkText(const QString& text)
{
    const double value = leadingNumber(text);
    require(!std::isnan(value), "a leading number is never NaN");
    const double followed = leadingNumber(text + u'x');
    require(followed == value || (std::isnan(followed) && std::isnan(value)),
            "text after the number is ignored");
    require(hasNonZeroLeadingNumber(text) == (value != 0), "the first digit tells a non-zero number");
    if (!isNumber(text))
        return;
    require(isNumber(QStringLiteral(" \t") + text + u' '), "blanks around a number are allowed");
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray ascii = text.toLatin1();
    char* end = nullptr;
    const double library = strtod_l(ascii.constData(), &end, c);
    require(std::strspn(end, " \t") == std::strlen(end), "the C library reads the whole number");
    require(library == value, "a number text reads as the C library reads it");
}

// Plain number text: no leading blank, no trailing zeros after the point,
// at most 15 significant digits, the value to 15 digits, and it reads back
// as the same text.
void checkPlainNumber(double value)
{
    const QString text = plainNumber(value);
    if (std::isnan(value) || std::isinf(value)) {
        require(text == QLatin1String("nan") || text == QLatin1String("inf") || text == QLatin1String("-inf"),
                "a value that is no number has its own text");
        return;
    }
    require(isNumber(text), "plain number text is a number");
    const QString mantissa = text.section(u'E', 0, 0);
    require(!mantissa.startsWith(u' ') &&
                !(mantissa.contains(u'.') && (mantissa.endsWith(u'0') || mantissa.endsWith(u'.'))),
            "plain number text has no padding");
    QString digits = mantissa;
    digits.remove(u'-').remove(u'.');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    require(digits.size() <= 15, "at most 15 significant digits");
    const double back = leadingNumber(text);
    require(std::fabs(back - value) <= std::fabs(value) * 1e-14, "plain number text is the value");
    require(plainNumber(back) == text, "plain number text reads back as itself");
}

// Halves go to the even number; every other value to the nearest.
void checkRounding(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e15)
        return;
    const double rounded = double(roundHalfEven(value));
    const double distance = std::fabs(rounded - value);
    require(distance < 0.5 || (distance == 0.5 && std::fmod(rounded, 2) == 0), "rounding halves to even");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = decodeFileText(bytesOf(data, size));
    checkText(text);
    checkPlainNumber(leadingNumber(text));
    checkRounding(leadingNumber(text));
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkPlainNumber(raw);
        checkRounding(raw);
    }
    return 0;
}
