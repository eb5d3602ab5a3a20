// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringView>

namespace odova {

// Number conversions shared by every part of both programs. Numbers in data
// files and cells always use "." as decimal point, whatever the locale.

// Leading-number conversion: leading blanks, an optional sign, digits, an
// optional point and digits, an optional exponent; the rest is ignored.
// Text without a leading number reads 0 ("12.5x" reads 12.5, "x" reads 0).
double leadingNumber(QStringView text);
// leadingNumber(text) != 0, told for most texts from their first digit: a
// digit 1 to 9 first, with no exponent after the digits and points that
// follow, reads at least 1.
bool hasNonZeroLeadingNumber(QStringView text);

// Whole-text number test: the whole text, surrounding blanks allowed, is a
// number in the leading-number form.
bool isNumber(QStringView text);

// Rounds to a whole number, halves to the even number (12.5 -> 12, 13.5 -> 14).
qint64 roundHalfEven(double value);

// Plain number text: up to 15 significant digits, no exponent for ordinary
// magnitudes, no trailing zeros, no leading blank ("12", "-0.5", "1234.125").
QString plainNumber(double value);

} // namespace odova
