// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/StatsRange.h"

#include "core/CellValue.h"
#include "core/Regional.h"

namespace odova {

// Tests the start date first, so a range without a valid start takes in nothing, then validates
// the cell and compares its date with both ends.
std::optional<QDate> DateInStatsRange(const CellValue& dateCell, const StatsRange& range, QDate today)
{
    if (!range.start.isValid())
        return std::nullopt;
    const std::optional<QDate> date = validDate(dateCell, today);
    if (!date || *date < range.start || *date > range.end)
        return std::nullopt;
    return date;
}

} // namespace odova
