// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/SafeBaseName.h"

#include "core/OdovaError.h"

namespace odova {

// Builds a vehicle's file names from its base name, testing length and characters before anything
// is appended, so a bad name ends in an exception and not in a file name. The category form checks
// its own range first, then hands over to the ending form, which holds the base name check for
// both.
bool isFileNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // Plain ASCII ranges, so accented letters are refused.
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return QStringView(u"!#$%&'()-@^_`{}~").contains(c);
}

bool isSafeBaseName(const QString& baseName)
{
    constexpr int maxLength = 8;
    if (baseName.isEmpty() || baseName.size() > maxLength)
        return false;
    return std::all_of(baseName.begin(), baseName.end(), isFileNameCharacter);
}

QString vehicleFileName(const QString& baseName, const QString& ending)
{
    if (!isSafeBaseName(baseName))
        throw OdovaError(OdovaError::BadFileName,
                         QStringLiteral("The vehicle file name \"%1\" is not a valid file name "
                                        "(1 to 8 letters, digits or ! # $ % & ' ( ) - @ ^ _ ` { } ~)")
                             .arg(baseName));
    return baseName + ending;
}

QString vehicleFileName(const QString& baseName, int category)
{
    if (category < 1 || category > 9)
        throw OdovaError(OdovaError::OutOfRange);
    // Category 3 of "CAR" gives "CAR.V-3".
    return vehicleFileName(baseName, QStringLiteral(".V-") + QString::number(category));
}

} // namespace odova
