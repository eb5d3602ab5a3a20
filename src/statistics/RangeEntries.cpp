// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/RangeEntries.h"

#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "statistics/StatisticsUnits.h"

namespace odova {

namespace {

// Checks the four typed range boxes and, when they pass, works out the length of the range and its
// average distances. The first problem found ends the check with its message. Totals are stored as
// rounded text and read back for the averages, so the results agree with the figures shown.
constexpr int kStartDate = 0;
constexpr int kEndDate = 1;
constexpr int kStartReading = 2;
constexpr int kEndReading = 3;
constexpr double kWeeksPerMonth = 4.333;
const QString kAverageFormat = QStringLiteral("#####0.0");

// The first message about an empty or badly formed box, if any.
QString formatMessage(const RangeTexts& boxes, const StatisticsUnits& units, QDate today)
{
    // All four boxes are tested for being empty before any format is tested, so an empty ending
    // reading is reported ahead of a badly formed starting date.
    if (boxes[kStartDate].trimmed().isEmpty())
        return QStringLiteral("A starting date must be entered");
    if (boxes[kEndDate].trimmed().isEmpty())
        return QStringLiteral("An ending date must be entered");
    if (boxes[kStartReading].trimmed().isEmpty())
        return QStringLiteral("A ") + units.startWord + QStringLiteral(" must be entered");
    if (boxes[kEndReading].trimmed().isEmpty())
        return QStringLiteral("An ") + units.endWord + QStringLiteral(" must be entered");
    if (!isNumber(boxes[kStartReading]))
        return QStringLiteral("The format of ") + units.startWord + QStringLiteral(" is not valid");
    if (!shownDate(boxes[kStartDate], today))
        return QStringLiteral("The format of starting date is not valid");
    if (!isNumber(boxes[kEndReading]))
        return QStringLiteral("The format of ") + units.endWord + QStringLiteral(" is not valid");
    if (!shownDate(boxes[kEndDate], today))
        return QStringLiteral("The format of ending date is not valid");
    return {};
}

} // namespace

double RangeCheck::months() const
{
    return leadingNumber(totalMonths);
}

double RangeCheck::distance() const
{
    return leadingNumber(totalDistance);
}

RangeCheck CheckRangeEntries(const RangeTexts& boxes, const StatisticsUnits& units, QDate today)
{
    RangeCheck check;
    // Keeps the boxes as typed, so a failed check hands them back unchanged.
    check.boxes = boxes;
    check.message = formatMessage(boxes, units, today);
    if (!check.passed())
        return check;

    // Dereferencing relies on formatMessage having parsed the same texts with the same today.
    const QDate start = *shownDate(boxes[kStartDate], today);
    const QDate end = *shownDate(boxes[kEndDate], today);
    // Both end days count: 1 January to 31 December 2023 is 364 + 1 days, exactly 12 months. A
    // single day is above 0, while an end one day before the start gives 0 and fails.
    const double months = double(start.daysTo(end) + 1) / 365 * 12;
    if (months <= 0) {
        check.message = QStringLiteral("Starting date cannot succeed ending date");
        return check;
    }
    // Five decimals keep even a one-day range, 0.03288 months, from rounding to 0 and becoming a
    // zero divisor below.
    check.totalMonths = formatPattern(months, QStringLiteral("####0.00000"));

    const double distance = leadingNumber(boxes[kEndReading]) - leadingNumber(boxes[kStartReading]);
    // Equal readings fail too, so a passed check has covered some distance.
    if (distance <= 0) {
        check.message =
            QStringLiteral("The ") + units.endWord + QStringLiteral(" must succeed the ") + units.startWord;
        return check;
    }
    check.totalDistance = formatPattern(distance, units.readingFormat);

    check.boxes[kStartDate] = shownDateText(start);
    check.boxes[kEndDate] = shownDateText(end);
    check.boxes[kStartReading] = formatPattern(leadingNumber(boxes[kStartReading]), units.readingFormat);
    check.boxes[kEndReading] = formatPattern(leadingNumber(boxes[kEndReading]), units.readingFormat);
    check.range = {start, end};

    // Both totals must be set by now, as distance() and months() read their texts. A distance of
    // 10000 over 12 months gives 833.3 a month, from which follow 9999.6 a year, not 10000, and
    // 192.3 a week.
    check.perMonth = formatPattern(check.distance() / check.months(), kAverageFormat);
    check.perYear = formatPattern(leadingNumber(check.perMonth) * 12, kAverageFormat);
    check.perWeek = formatPattern(leadingNumber(check.perMonth) / kWeeksPerMonth, kAverageFormat);
    return check;
}

} // namespace odova
