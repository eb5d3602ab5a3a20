// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <array>

namespace odova {

// How an entry's text is read and written.
enum class SettingKind {
    Text,
    Number,    // read with the leading-number conversion; empty reads 0
    Flag,      // on when its number is 1; written "1" or "0"
    BlankFlag, // a flag written " 1" or " 0", as the International window writes it
    Date,      // the data files' month/day/year form, or empty
};

// Every settings entry the program uses: number, name, kind, and the value a
// reader takes for an empty entry (and for one out of its range), when it
// takes one. Entries 1 to 8 and 26 to 30 are runs named by their first entry.
// The numbers are the records of the settings file and never change.
#define ODOVA_SETTINGS_TABLE(X)                                                                              \
    X(1, FirstCategoryTitle, Text, "")                                                                       \
    X(9, AlertsTitle, Text, "")                                                                              \
    X(16, BaseName, Text, "")                                                                                \
    X(17, VehicleName, Text, "")                                                                             \
    X(18, StartReading, Number, "")                                                                          \
    X(19, StartDate, Date, "")                                                                               \
    X(20, VehicleType, Text, "Mile")                                                                         \
    X(26, LastBaseName, Text, "")                                                                            \
    X(36, HighestReading, Number, "")                                                                        \
    X(37, LowestDueReading, Number, "")                                                                      \
    X(38, EarliestDueDate, Date, "")                                                                         \
    X(39, AlertState, Text, "")                                                                              \
    X(60, StartVehicle, Number, "")                                                                          \
    X(61, StartCategory, Number, "")                                                                         \
    X(62, GridFontWeight, Flag, "")                                                                          \
    X(63, GridFontName, Text, "")                                                                            \
    X(64, GridFontSize, Number, "9.6")                                                                       \
    X(65, PrinterFontName, Text, "Arial")                                                                    \
    X(66, PrinterFontSize, Number, "10")                                                                     \
    X(67, RowsInCategories, Number, "2000")                                                                  \
    X(68, AccentColour, Number, "")                                                                          \
    X(69, WarningDays, Number, "")                                                                           \
    X(70, WarningDistance, Number, "")                                                                       \
    X(71, WarningHours, Number, "")                                                                          \
    X(72, FixedColumnWidths, Flag, "")                                                                       \
    X(73, HideAboutAtStart, Flag, "")                                                                        \
    X(74, PrintHorizontalLines, Flag, "")                                                                    \
    X(75, PrintVerticalLines, Flag, "")                                                                      \
    X(76, NotebookScale, Number, "75")                                                                       \
    X(77, ImportedFromV3, Flag, "")                                                                          \
    X(78, ImportMark, Number, "")                                                                            \
    X(79, CurrencySymbol, Text, "$")                                                                         \
    X(80, MetricEfficiency, BlankFlag, "")                                                                   \
    X(81, UnitSystem, Flag, "")                                                                              \
    X(83, VehicleListHeight, Number, "3348")                                                                 \
    X(90, PrintRangeOnly, Flag, "")                                                                          \
    X(91, PrintRangeFirst, Date, "")                                                                         \
    X(92, PrintRangeLast, Date, "")                                                                          \
    X(100, LastCategory, Number, "")

// The entries' numbers by name.
namespace entry {
#define ODOVA_ENTRY_NAME(number, name, kind, fallback) inline constexpr int name = number;
ODOVA_SETTINGS_TABLE(ODOVA_ENTRY_NAME)
#undef ODOVA_ENTRY_NAME
} // namespace entry

struct SettingRow {
    int number;
    const char* name;
    SettingKind kind;
    const char* fallback; // empty: the reader takes none
};

#define ODOVA_SETTING_ROW(number, name, kind, fallback)                                                      \
    SettingRow{number, #name, SettingKind::kind, fallback},
inline constexpr std::array kSettingRows{ODOVA_SETTINGS_TABLE(ODOVA_SETTING_ROW)};
#undef ODOVA_SETTING_ROW

// The row of an entry; nothing for an entry the program does not use.
const SettingRow* settingRow(int number);

// The value a reader takes for the entry when it is empty or out of range.
QString settingDefault(int number);
double settingDefaultNumber(int number);

} // namespace odova
