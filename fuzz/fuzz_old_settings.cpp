// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFuzz.h"
#include "core/Numbers.h"
#include "core/SettingsFiles.h"
#include "import/SettingsConversion.h"

#include <array>

// The input after its first byte as the settings file of an earlier version
// ("ODOVADF.DAT", "ODOVA3DF.DAT" or "ODOVA_DF.DAT", by that byte), read and
// converted by the settings step of an import.

using namespace odova;
using namespace odova::fuzz;

namespace {

const QByteArray kTodaysFile = "\"today's settings\"\r\n";

Settings todaysSettings()
{
    Settings settings;
    settings.setEntry(1, QStringLiteral("Fuel"));
    settings.setEntry(entry::BaseName, QStringLiteral("CAR"));
    return settings;
}

bool isFlag(const QString& text)
{
    return text == QLatin1String("0") || text == QLatin1String("1");
}

bool isEmptyOrBetween(const QString& text, int lowest, int highest)
{
    if (text.isEmpty())
        return true;
    bool whole = false;
    const int value = text.toInt(&whole);
    return whole && value >= lowest && value <= highest && text == QString::number(value);
}

// A size or count entry: the old text when its number lies in the range,
// else the fallback.
bool limitedOrFallback(const QString& entry, const QString& old, double lowest, double highest)
{
    const double value = leadingNumber(old);
    return value >= lowest && value <= highest ? entry == old : entry == QLatin1String("10");
}

// What the converted settings hold, from the old items (old entry n at
// index n - 1), by the rules of each version written out once more.
void checkConverted(const Settings& s, int version, const QList<RecordItem>& old)
{
    const auto item = [&](int number) { return old[number - 1].text; };
    const bool v2 = version == 2;
    const bool v3 = version == 3;
    for (int category = 1; category <= 8; ++category) {
        const QString expected = v3              ? item(13 + category)
                                 : category < 3  ? item(13 + category)
                                 : category == 3 ? QStringLiteral("Repairs")
                                                 : item(12 + category);
        require(s.entry(category) == expected, "the category titles move to entries 1 to 8");
    }
    require(s.entry(entry::AlertsTitle) == QLatin1String("Alerts"), "entry 9 is Alerts");
    const std::array<int, 4> lastVehicle = v2   ? std::array{22, 21, 23, 24}
                                           : v3 ? std::array{22, 7, 23, 24}
                                                : std::array{46, 6, 47, 48};
    for (int field = 0; field < 4; ++field)
        require(s.entry(entry::LastBaseName + field) == item(lastVehicle[std::size_t(field)]),
                "the last vehicle moves to entries 26 to 29");
    const QString oldType = item(v2 || v3 ? 25 : 49);
    const QString upper = oldType.toUpper();
    const QString type = !v2                               ? oldType
                         : upper == QLatin1String("MILES") ? QStringLiteral("Mile")
                         : upper == QLatin1String("HOURS") ? QStringLiteral("Hour")
                                                           : QString();
    require(s.entry(entry::LastBaseName + 4) == type, "entry 30 is the last vehicle's type");
    for (const int number :
         {entry::GridFontWeight, entry::FixedColumnWidths, entry::HideAboutAtStart, entry::ImportedFromV3})
        require(isFlag(s.entry(number)), "a switch is 0 or 1");
    require(isEmptyOrBetween(s.entry(entry::StartVehicle), 1, v2 ? 1 : 2), "entry 60 is a start vehicle");
    if (!v2)
        require(isEmptyOrBetween(s.entry(entry::StartCategory), 1, 11) &&
                    s.entry(entry::StartCategory) != QLatin1String("9"),
                "entry 61 is a start category");
    require(isEmptyOrBetween(s.entry(entry::LastCategory), 1, 9), "entry 100 is a category");
    require(limitedOrFallback(s.entry(entry::RowsInCategories), item(9), 10, 2000), "entry 67 is 10 to 2000");
    require(limitedOrFallback(s.entry(entry::GridFontSize), item(11), 4, 24) &&
                limitedOrFallback(s.entry(66), item(13), 4, 24),
            "font sizes are 4 to 24");
    const std::array<QString, 3> warnings =
        v2 ? std::array<QString, 3>{"14", "500", "50"} : std::array<QString, 3>{item(27), item(28), item(29)};
    for (int k = 0; k < 3; ++k)
        require(s.entry(entry::WarningDays + k) == warnings[std::size_t(k)], "the early warnings");
    for (const int number : {entry::CurrencySymbol, entry::MetricEfficiency, entry::UnitSystem})
        require(s.entry(number).isEmpty(), "the units stay empty");
}

// The saved file loads back as the converted settings, but for what a load
// sets itself: entry 9, the run-time entries 36 to 39 and the currency.
void checkSaved(const Settings& converted)
{
    static AppState loaded;
    loaded.settings = Settings();
    LoadSettings(loaded);
    require(FuzzDataDir::instance().takeReports() == 0, "the imported settings load");
    for (int number = 1; number <= Settings::Count; ++number) {
        if ((number >= entry::HighestReading && number <= entry::AlertState) ||
            number == entry::CurrencySymbol)
            continue;
        require(loaded.settings.entry(number) == asSaved(converted.entry(number)),
                "an imported entry reads back");
    }
}

} // namespace

// A file of at least the version's count of items is converted, kept in
// memory and saved; a shorter one is reported and leaves today's settings,
// in memory and on disk, as they were, and so does no old file (an empty
// input after the first byte) without a report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    const OldFileInput input = oldFileInput(bytesOf(data, size));
    removeFilesBut({});
    placeFile(oldSettingsFile(input.version), input.file);
    writeFile(kSettingsFile, kTodaysFile);
    const QList<RecordItem> items = itemsOf(input.file);

    static AppState state;
    state.settings = todaysSettings();
    runImportStep(state, {input.version, false}, [](const ImportContext& context) {
        importSettings(context);
        return true;
    });
    const bool whole = items.size() >= oldSettingsCount(input.version);
    FuzzDataDir& dir = FuzzDataDir::instance();
    if (input.file.isEmpty()) {
        require(dir.takeReports() == 0 && sameSettings(state.settings, todaysSettings()) &&
                    readFile(kSettingsFile) == kTodaysFile,
                "without an old file today's settings stay");
        return 0;
    }
    if (!whole) {
        require(dir.takeReports() == 1 &&
                    dir.lastReport().startsWith(
                        QStringLiteral("Error importing V%1 default settings:  Input past "
                                       "end of file")
                            .arg(input.version)),
                "a short old file is reported");
        require(sameSettings(state.settings, todaysSettings()) && readFile(kSettingsFile) == kTodaysFile,
                "a short old file leaves today's settings");
        return 0;
    }
    require(dir.takeReports() == 0, "a whole old file imports without a report");
    checkConverted(state.settings, input.version, items);
    checkSaved(state.settings);
    return 0;
}
