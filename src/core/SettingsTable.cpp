// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/SettingsTable.h"

#include "core/Numbers.h"

#include <algorithm>

namespace odova {

// Finds an entry's row by a linear search of the compile-time table, and takes its default text
// and number from that row.
const SettingRow* settingRow(int number)
{
    const auto found = std::find_if(kSettingRows.begin(), kSettingRows.end(),
                                    [number](const SettingRow& row) { return row.number == number; });
    return found == kSettingRows.end() ? nullptr : &*found;
}

QString settingDefault(int number)
{
    const SettingRow* row = settingRow(number);
    // Entry 2 lies inside a run and has no row, so it gets an empty text.
    return row ? QString::fromLatin1(row->fallback) : QString();
}

double settingDefaultNumber(int number)
{
    return leadingNumber(settingDefault(number));
}

} // namespace odova
