// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuzzSupport.h"
#include "core/AppState.h"
#include "core/Numbers.h"
#include "core/SettingsFiles.h"

// The input as the settings file "ODOVA-DF.DAT" and as the column-width
// file "ODOVA-CW.DAT", read by LoadSettings and LoadColumnWidths; an empty
// input stands for neither file.

using namespace odova;
using namespace odova::fuzz;

namespace {

constexpr int kWidthItems = 2 * ColumnConfig::Categories * ColumnConfig::Columns;

// The states are kept from one input to the next (a table of 2000 rows is
// costly to make); each check starts from empty settings and columns.
AppState& freshState(AppState& state)
{
    state.settings = Settings();
    state.columns = ColumnConfig();
    state.titles = ColumnTitles();
    return state;
}

// A file with all 150 items loads them, then sets entry 9, empties 36 to 39
// and keeps entry 79 only as one character; a shorter file is reported, kept
// beside as it was, and the entries read so far keep the file's values.
// Saved and loaded again,
// the entries stay as they are (double quotes turned into apostrophes), and
// saving that gives the same bytes again.
void checkSettings(const QByteArray& bytes, const QList<RecordItem>& items)
{
    static AppState kept;
    AppState& state = freshState(kept);
    LoadSettings(state);
    const bool whole = items.size() >= Settings::Count;
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1), "a short settings file is reported");
    for (int number = 1; number <= Settings::Count; ++number) {
        const QString& value = state.settings.entry(number);
        if (!whole) {
            const QString expected = number <= items.size()         ? items[number - 1].text
                                     : number == entry::AlertsTitle ? QStringLiteral("Alerts")
                                                                    : QString();
            require(value == expected, "the entries read before the error hold the file's values");
        } else if (number == entry::AlertsTitle) {
            require(value == QLatin1String("Alerts"), "entry 9 is Alerts");
        } else if (number >= entry::HighestReading && number <= entry::AlertState) {
            require(value.isEmpty(), "entries 36 to 39 are empty");
        } else if (number == entry::CurrencySymbol) {
            const QString& item = items[number - 1].text;
            require(value == (item.trimmed().size() == 1 ? item : QStringLiteral("$")),
                    "entry 79 is one character or $");
        } else {
            require(value == items[number - 1].text, "an entry holds its item");
        }
    }
    if (!whole) {
        require(readFile(kDamagedSettingsFile) == bytes, "a file that does not load is kept as it was");
        return;
    }

    SaveSettings(state);
    const QByteArray saved = readFile(kSettingsFile);
    static AppState keptAgain;
    AppState& again = freshState(keptAgain);
    LoadSettings(again);
    require(FuzzDataDir::instance().takeReports() == 0, "saved settings load");
    for (int number = 1; number <= Settings::Count; ++number)
        require(again.settings.entry(number) == asSaved(state.settings.entry(number)),
                "a saved entry reads back");
    SaveSettings(again);
    require(FuzzDataDir::instance().takeReports() == 0 && readFile(kSettingsFile) == saved,
            "saved settings save again unchanged");
}

int widthOf(const RecordItem& item, int maximum, int fallback)
{
    const double value = leadingNumber(item.text);
    return value >= 1 && value <= maximum ? int(roundHalfEven(value)) : fallback;
}

// With all 162 items the screen widths are the items from 1 to 150
// (rounded, halves to even) or 10, the printed widths from 1 to 999 or -1; a
// shorter file, or one with a width too long for a number, is reported and
// gives the default widths (of the columns a category prints; the others
// keep what was read). Saved and loaded again, the widths read stay as they
// are.
void checkColumnWidths(const QList<RecordItem>& items)
{
    static AppState kept;
    AppState& state = freshState(kept);
    LoadColumnWidths(state);
    const bool whole =
        items.size() >= kWidthItems && firstTooLong(items, 0, kWidthItems, ItemKind::Number) < 0;
    require(FuzzDataDir::instance().takeReports() == (whole ? 0 : 1), "a short width file is reported");
    ColumnConfig defaults;
    SetDefaultScreenWidths(defaults);
    SetAllDefaultPrintWidths(defaults);
    qsizetype k = 0;
    for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth}) {
        const bool screen = attribute == ColumnConfig::ScreenWidth;
        for (int category = 1; category <= ColumnConfig::Categories; ++category) {
            for (int column = 1; column <= ColumnConfig::Columns; ++column, ++k) {
                const int width = state.columns.value(category, column, attribute);
                const int fallback = defaults.value(category, column, attribute);
                if (whole)
                    require(width == (screen ? widthOf(items[k], 150, 10) : widthOf(items[k], 999, -1)),
                            "each width is its item, limited");
                else if (screen || fallback != -1)
                    require(width == fallback, "after an error each width is the default");
                else // a column the category does not print keeps what was read
                    require(width == -1 || (width >= 1 && width <= 999), "an unprinted width is in range");
            }
        }
    }

    if (!whole)
        return;
    SaveColumnWidths(state);
    static AppState keptAgain;
    AppState& again = freshState(keptAgain);
    LoadColumnWidths(again);
    require(FuzzDataDir::instance().takeReports() == 0, "saved widths load");
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth})
                require(again.columns.value(category, column, attribute) ==
                            state.columns.value(category, column, attribute),
                        "a saved width reads back");
}

// An empty input stands for no files: the settings keep their values but
// entry 9, and the widths are the defaults; nothing is reported.
void checkNoFiles()
{
    placeFile(kSettingsFile, QByteArray());
    placeFile(kColumnWidthFile, QByteArray());
    static AppState kept;
    AppState& state = freshState(kept);
    state.settings.setEntry(1, QStringLiteral("held"));
    LoadSettings(state);
    require(state.settings.entry(1) == QLatin1String("held") &&
                state.settings.entry(entry::AlertsTitle) == QLatin1String("Alerts"),
            "without a settings file the entries stay");
    LoadColumnWidths(state);
    ColumnConfig defaults;
    SetDefaultScreenWidths(defaults);
    SetAllDefaultPrintWidths(defaults);
    for (int category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth})
                require(state.columns.value(category, column, attribute) ==
                            defaults.value(category, column, attribute),
                        "without a width file the widths are the defaults");
    require(FuzzDataDir::instance().takeReports() == 0, "missing files are no error");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const QByteArray bytes = bytesOf(data, size);
    const QList<RecordItem> items = itemsOf(bytes);
    if (bytes.isEmpty()) {
        checkNoFiles();
        return 0;
    }
    writeFile(kSettingsFile, bytes);
    checkSettings(bytes, items);
    writeFile(kColumnWidthFile, bytes);
    checkColumnWidths(items);
    return 0;
}
