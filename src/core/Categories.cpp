// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Categories.h"

#include "core/OdovaError.h"
#include "core/Settings.h"

#include <array>

namespace odova {

// Supplies the heading of each category: a title from the settings when it is usable, else the
// built-in one. categoryTitle() falls back on defaultCategoryTitle(), whose range check throws for
// a number outside 1 to 9 before the array is read.
QString defaultCategoryTitle(int category)
{
    static const std::array<const char*, category::Count> titles{
        "Fuel", "Maint.", "Repairs", "Insurance", "License", "Purchase", "Cleaning", "Misc.", "Alerts"};
    if (category < 1 || category > category::Count)
        throw OdovaError(OdovaError::OutOfRange);
    return QString::fromLatin1(titles[category - 1]);
}

QString categoryTitle(const Settings& settings, int category)
{
    // Settled before the settings are read, so no entry can rename this category.
    if (category == category::Alerts)
        return defaultCategoryTitle(category);
    // Category 1 reads the first title entry itself, category 8 the one seven further on.
    const QString& title = settings.entry(entry::FirstCategoryTitle + category - 1);
    constexpr int maxTitleLength = 25;
    if (title.isEmpty() || title.size() > maxTitleLength)
        return defaultCategoryTitle(category);
    return title;
}

} // namespace odova
