// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/StatsRange.h"

#include <QString>
#include <array>

namespace odova {

struct StatisticsUnits;

// The four range boxes: start date, end date, start reading, end reading.
using RangeTexts = std::array<QString, 4>;

// What the check of the range boxes gives. On failure, message holds the
// text to show, and the figure texts hold what was set before the failure
// (an empty text where the failing figure shows).
struct RangeCheck {
    QString message; // empty when the check passed
    QString totalMonths;
    QString totalDistance;
    QString perMonth;
    QString perYear;
    QString perWeek;
    RangeTexts boxes; // in normal form after a passed check
    StatsRange range;

    bool passed() const { return message.isEmpty(); }
    // The run works with the rounded figures shown.
    double months() const;
    double distance() const;
};

// Checks the range boxes in the order the user is told about them and, when
// they pass, figures the total months and distance and the averages, each
// later figure read back from the rounded text of the one before.
RangeCheck CheckRangeEntries(const RangeTexts& boxes, const StatisticsUnits& units, QDate today);

} // namespace odova
