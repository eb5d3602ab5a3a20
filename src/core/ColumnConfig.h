// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <array>

namespace odova {

class Settings;

// Per category and column: widths on screen and paper, kind of value, title
// and format slots, and how many columns the category shows.
class ColumnConfig {
public:
    enum Attribute {
        ScreenWidth = 1,    // grid width units, 1 to 150
        Kind = 2,           // one of ValueKind
        TitleSlot = 3,      // 0 = no title
        FormatSlot = 4,     // 0 = no format
        VisibleColumns = 7, // column c shows when c <= this
        PrintWidth = 8,     // thousandths of the printed line, 1 to 999, or -1 unset
    };
    enum ValueKind { DateValue = 1, NumberValue = 2, TextValue = 3 };
    static constexpr int Categories = 9;
    static constexpr int Columns = 9;
    static constexpr int Attributes = 9;

    // Every printed width starts unset (-1), all else 0.
    ColumnConfig();

    int value(int category, int column, int attribute) const;
    void set(int category, int column, int attribute, int value);

private:
    static int index(int category, int column, int attribute);
    std::array<int, Categories * Columns * Attributes> m_values{};
};

// The fixed layouts: kind, title slot, format slot and visible columns.
void SetColumnLayout(ColumnConfig& config);
void SetDefaultScreenWidths(ColumnConfig& config);
// Default printed widths of the columns a category prints; others keep theirs.
void SetDefaultPrintWidths(ColumnConfig& config, int category);
void SetAllDefaultPrintWidths(ColumnConfig& config);

// Rows the grid offers: entry 67 when from 12 to 2000, else 2000.
int gridRowCapacity(const Settings& settings);

} // namespace odova
