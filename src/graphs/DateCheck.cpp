// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/DateCheck.h"

#include "core/Regional.h"

namespace odova {

DateCheck checkGraphDates(const QString& startText, const QString& endText, QDate today)
{
    // When both boxes are at fault the ending date's message is the one shown.
    if (endText.isEmpty())
        return {{}, {}, QStringLiteral("An ending date must be entered")};
    if (startText.isEmpty())
        return {{}, {}, QStringLiteral("A starting date must be entered")};
    const std::optional<QDate> start = shownDate(startText, today);
    const std::optional<QDate> end = shownDate(endText, today);
    if (!end)
        return {{}, {}, QStringLiteral("The ending date is not in a valid format")};
    if (!start)
        return {{}, {}, QStringLiteral("The starting date is not in a valid format")};
    if (start->daysTo(*end) <= 0)
        return {*start, *end, QStringLiteral("The ending date must succeed the starting date")};
    return {*start, *end, QString()};
}

} // namespace odova
