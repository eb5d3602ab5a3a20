// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintedRange.h"

#include "core/Settings.h"

namespace odova {

// Gives the date limits for printing, or nothing when the switch is off or either end yields no
// date, so a caller gets both ends or none.
std::optional<PrintedRange> printedRange(const Settings& settings, QDate today)
{
    if (!settings.flag(entry::PrintRangeOnly))
        return std::nullopt;
    const auto first = settings.date(entry::PrintRangeFirst, today);
    const auto last = settings.date(entry::PrintRangeLast, today);
    if (!first || !last)
        return std::nullopt;
    return PrintedRange{*first, *last};
}

} // namespace odova
