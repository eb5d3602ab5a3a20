// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/InRange.h"

#include "core/CellValue.h"
#include "core/Regional.h"

namespace odova {

// Lets a graph keep only the cells dated inside its range; the limits are turned into day numbers
// once here, and dateOf compares each cell's day with them.
InRange::InRange(QDate start, QDate end, QDate today)
    : m_start(start), m_end(end), m_today(today), m_startDay(dayNumber(start)), m_endDay(dayNumber(end))
{
}

std::optional<QDate> InRange::dateOf(const CellValue& cell) const
{
    const std::optional<QDate> date = validDate(cell, m_today);
    if (!date)
        return std::nullopt;
    const qint64 day = dayNumber(*date);
    // A default range runs from day 0 to day -1, so no date passes.
    if (day < m_startDay || day > m_endDay)
        return std::nullopt;
    return date;
}

} // namespace odova
