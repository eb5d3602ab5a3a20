// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/SettingsTable.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace odova {

// The settings list: 150 text entries, numbered 1 to 150, the only store of
// preferences and of the current vehicle. Numbers, flags and dates are held
// as text; the settings table names the entries and gives their kinds.
class Settings {
public:
    static constexpr int Count = 150;

    const QString& entry(int number) const;
    void setEntry(int number, const QString& value);
    // The entry read with the leading-number conversion (empty reads 0).
    double number(int number) const;
    // A flag entry is on when its number is 1.
    bool flag(int number) const { return this->number(number) == 1; }
    // Writes the flag in its entry's own form ("1", " 1"); an entry that is
    // no flag refuses.
    void setFlag(int number, bool on);
    // A date entry, held in the data files' date form; nothing when the
    // entry is no valid date.
    std::optional<QDate> date(int number, QDate today) const;
    void setDate(int number, QDate date);

private:
    std::array<QString, Count> m_entries;
};

} // namespace odova
