// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportCells.h"

#include "core/Numbers.h"
#include "core/Regional.h"

#include <cmath>

namespace odova::exchange {

QString DateCells::text(QDate date)
{
    // Invalid dates leave before the lookup, so they take no place in the cache.
    if (!date.isValid())
        return QString();
    const auto known = m_texts.constFind(date.toJulianDay());
    if (known != m_texts.cend())
        return *known;
    // insert returns an iterator to the new entry, which saves a second lookup.
    return *m_texts.insert(date.toJulianDay(), storedDateText(date));
}

QString numberCell(std::optional<double> value)
{
    return value && std::isfinite(*value) ? plainNumber(*value) : QString();
}

QString joinedTexts(const QStringList& texts)
{
    QString text;
    for (const QString& piece : texts) {
        if (piece.trimmed().isEmpty())
            continue;
        // Added only once there is text before it: "", "Oil", " " and "Filter" give "Oil; Filter".
        if (!text.isEmpty())
            text += QLatin1String("; ");
        text += piece;
    }
    return text;
}

} // namespace odova::exchange
