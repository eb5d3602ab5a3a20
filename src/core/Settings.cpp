// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Settings.h"

#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"

namespace odova {

namespace {
// Keeps the settings entries as text in one array and reads or writes numbers, dates and flags
// through that text. Callers count entries from 1, and both entry() and setEntry() pass through
// the range check here, so 0 or 151 throws OutOfRange before the array is touched.
int indexOf(int number)
{
    if (number < 1 || number > Settings::Count)
        throw OdovaError(OdovaError::OutOfRange);
    return number - 1;
}
} // namespace

const QString& Settings::entry(int number) const
{
    return m_entries[indexOf(number)];
}

void Settings::setEntry(int number, const QString& value)
{
    m_entries[indexOf(number)] = value;
}

double Settings::number(int number) const
{
    return leadingNumber(entry(number));
}

std::optional<QDate> Settings::date(int number, QDate today) const
{
    return validDate(entry(number), today);
}

void Settings::setFlag(int number, bool on)
{
    const SettingRow* row = settingRow(number);
    // Checked before anything is written: entry 82 has no row, so it throws InvalidValue and keeps
    // its text.
    if (!row || (row->kind != SettingKind::Flag && row->kind != SettingKind::BlankFlag))
        throw OdovaError(OdovaError::InvalidValue);
    const QString value = on ? QStringLiteral("1") : QStringLiteral("0");
    setEntry(number, row->kind == SettingKind::BlankFlag ? QLatin1Char(' ') + value : value);
}

void Settings::setDate(int number, QDate date)
{
    setEntry(number, storedDateText(date));
}

} // namespace odova
