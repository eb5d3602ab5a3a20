// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/SetupRules.h"

#include "core/Numbers.h"

namespace odova {

namespace {
// Pure functions that turn settings texts into option indexes and display texts, filter typed
// characters, and check the row count. They hold no state and touch no widgets, so they can be
// called in any order.
constexpr int kAlertsCategory = 9;
constexpr int kLastSelected = 10;
constexpr int kNoCategory = 11;
constexpr int kLastPlainCode = 127;
} // namespace

int defaultCategoryOption(const QString& entry)
{
    const double value = leadingNumber(entry);
    const int index = int(value);
    // Comparing with the truncated value rejects fractions: "3" gives 3, but 3.5 against 3 falls
    // through to 10, as does 9.
    if (value == index && index >= 1 && index <= kNoCategory && index != kAlertsCategory)
        return index;
    return kLastSelected;
}

int defaultVehicleOption(const QString& entry)
{
    const double value = leadingNumber(entry);
    // The double is compared exactly, so 1.5 gives 0 instead of being cut to 1.
    return value == 1 || value == 2 ? int(value) : 0;
}

QString leadingBlankNumber(int index)
{
    return QLatin1Char(' ') + QString::number(index);
}

int titleKey(int code)
{
    if (code == '"')
        return '\'';
    return code > kLastPlainCode ? 0 : code;
}

QString printLogCaption(const QString& title)
{
    QString shown = title;
    // Button texts treat a single ampersand as a shortcut mark; "Oil & Gas" becomes "Oil && Gas"
    // and shows one ampersand, leaving Alt+P as the shortcut.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&Print ") + shown + QStringLiteral(" Notebook...");
}

bool acceptsDigit(int code, int keptLength, int maxDigits)
{
    return code >= '0' && code <= '9' && keptLength < maxDigits;
}

QString earlyWarningText(const QString& entry)
{
    return isNumber(entry) ? entry : QString();
}

QString distanceLabel(bool metric)
{
    return metric ? QStringLiteral("Kms:") : QStringLiteral("Miles:");
}

QString colourEntryText(const QColor& colour)
{
    // Red is the lowest byte: red 255, green 128, blue 0 give 255 + 32768 + 0, stored as " 33023".
    const qint64 number = colour.red() + 256 * qint64(colour.green()) + 65536 * qint64(colour.blue());
    return QLatin1Char(' ') + QString::number(number);
}

std::optional<QString> rowCountRefusal(double rows)
{
    // Both limits are themselves accepted: 12 and 2000 pass, while 11.5 and 2001 are refused.
    if (rows < kFewestRows)
        return QStringLiteral("The minimum number of rows is ") + leadingBlankNumber(kFewestRows) +
               QLatin1Char('.');
    if (rows > kMostRows)
        return QStringLiteral("The maximum number of rows is ") + QString::number(kMostRows);
    return std::nullopt;
}

} // namespace odova
