// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <array>

namespace odova {

class Settings;

// The 50 slots of column titles (1 to 22) and display formats (40 to 44),
// rebuilt whenever the units change. Slots without a use stay empty.
class ColumnTitles {
public:
    static constexpr int Count = 50;

    const QString& slot(int number) const;
    void setSlot(int number, const QString& text);

private:
    std::array<QString, Count> m_slots;
};

// The currency symbol: entry 79 when it is exactly one character, else "$".
QString currencySymbol(const Settings& settings);

// Fills the title and format slots from the vehicle type (entry 20), the
// currency symbol (79), the metric efficiency (80) and the unit system (81).
void BuildColumnTitles(const Settings& settings, ColumnTitles& titles);

} // namespace odova
