// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DocumentName.h"

namespace odova {

namespace {

// Builds the two texts of a document name from the same joining step, which drops the separator
// along with an empty vehicle.
bool fitsFileName(QChar c)
{
    return c.category() != QChar::Other_Control && !QStringView(u"/\\:*?\"<>|").contains(c);
}

QString joined(const QString& vehicle, const QString& separator, const QString& subject)
{
    return vehicle.isEmpty() ? subject : vehicle + separator + subject;
}

} // namespace

QString DocumentName::title() const
{
    return joined(vehicle, QStringLiteral(": "), subject);
}

QString DocumentName::fileName(const QString& suffix) const
{
    // Trimmed first, so a vehicle of blanks only counts as none.
    QString name = joined(vehicle.trimmed(), QStringLiteral(" "), subject);
    // With "pdf", " My Car " and "Fuel/Cost" give "My Car Fuel-Cost.pdf".
    for (QChar& c : name)
        if (!fitsFileName(c))
            c = QLatin1Char('-');
    // A leading point would hide the file.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // The suffix is added unchecked, as given.
    return name + QLatin1Char('.') + suffix;
}

} // namespace odova
