// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/SettingsConversion.h"

#include "core/Numbers.h"
#include "import/VehicleListConversion.h"

#include <cmath>
#include <optional>

namespace odova {

namespace {

constexpr int kFirstFontEntry = 10; // old entries 10 to 13: grid and printer fonts

// The old entries as read, numbered from 1; beyond the file they are empty.
class OldEntries {
public:
    explicit OldEntries(const QStringList& entries) : m_entries(entries) {}
    QString text(int number) const { return m_entries.value(number - 1); }
    double number(int number) const { return leadingNumber(text(number)); }
    // The entry as a whole number, when it is one.
    std::optional<int> whole(int number) const
    {
        const QString value = text(number);
        const double n = leadingNumber(value);
        if (!isNumber(value) || n != std::floor(n) || std::abs(n) > 1e6)
            return std::nullopt;
        return int(n);
    }
    int count() const { return int(m_entries.size()); }

private:
    const QStringList& m_entries;
};

QString digits(int value)
{
    return QString::number(value);
}

// The last-vehicle fields (base name, name, start reading, start date,
// type) at their old numbers.
std::array<int, 5> oldLastVehicleEntries(int version)
{
    if (version == 2)
        return {22, 21, 23, 24, 25};
    if (version == 3)
        return {22, 7, 23, 24, 25};
    return {46, 6, 47, 48, 49};
}

// The old numbers of the titles of categories 1 to 8 (0: the fixed title
// "Repairs", which versions 2 and 4 did not have).
std::array<int, 8> oldTitleEntries(int version)
{
    if (version == 3)
        return {14, 15, 16, 17, 18, 19, 20, 21};
    return {14, 15, 0, 16, 17, 18, 19, 20};
}

// Old numbers emptied after their move: the titles (version 4's 21 is
// dropped with them), the fonts, the last vehicle and entries 1, 2, 4, 9.
void emptyMovedEntries(Settings& settings, int version)
{
    const int lastTitle = version == 2 ? 20 : 21;
    for (int number = kFirstFontEntry; number <= lastTitle; ++number)
        settings.setEntry(number, QString());
    for (const int number : oldLastVehicleEntries(version))
        settings.setEntry(number, QString());
    for (const int number : {1, 2, 4, 9})
        settings.setEntry(number, QString());
}

// The category numbers of version 4 for categories 3 to 8 were one lower:
// it had no Repairs category.
int fromVersion4Category(int category)
{
    return category >= 3 && category <= 8 ? category + 1 : category;
}

// Entry 61, the category shown at start-up; 10 and 11 stand for the last
// selected category and none.
QString startCategory(int version, const OldEntries& old)
{
    const std::optional<int> value = old.whole(2);
    if (version == 2) {
        if (!value)
            return old.text(2);
        if (*value >= 3 && *value <= 7)
            return digits(*value + 1);
        if (*value == 8 || *value == 9)
            return digits(*value + 2);
        return old.text(2);
    }
    if (!value)
        return {};
    int category = *value;
    if (category == 9 || category == 10)
        category += 1;
    else if (version == 4)
        category = fromVersion4Category(category);
    return category >= 1 && category <= 11 && category != 9 ? digits(category) : QString();
}

// Entry 100, the last selected category.
QString lastCategory(int version, const OldEntries& old)
{
    const std::optional<int> value = old.whole(26);
    const int highest = version == 2 ? 7 : 8;
    if (!value || *value < 1 || *value > highest)
        return {};
    if (version == 3)
        return digits(*value);
    return digits(version == 2 && *value > 2 ? *value + 1 : fromVersion4Category(*value));
}

// A font size outside 4 to 24 points becomes 10.
QString fontSize(const OldEntries& old, int number)
{
    const double size = old.number(number);
    return size < 4 || size > 24 ? QStringLiteral("10") : old.text(number);
}

bool sameText(const QString& text, const char* word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

void moveDisplaySettings(Settings& settings, int version, const OldEntries& old)
{
    const std::optional<int> startVehicle = old.whole(1);
    const bool vehicleKept = startVehicle && (*startVehicle == 1 || (version != 2 && *startVehicle == 2));
    settings.setEntry(entry::StartVehicle, vehicleKept ? digits(*startVehicle) : QString());
    settings.setEntry(entry::StartCategory, startCategory(version, old));
    const bool normalWeight = version == 2 ? !sameText(old.text(4), "True") : sameText(old.text(4), "False");
    settings.setFlag(entry::GridFontWeight, normalWeight);
    for (int offset = 0; offset < 4; ++offset)
        settings.setEntry(entry::GridFontName + offset, old.text(kFirstFontEntry + offset));
    settings.setEntry(entry::GridFontSize, fontSize(old, 11));
    settings.setEntry(entry::PrinterFontSize, fontSize(old, 13));
    const double rows = old.number(9);
    settings.setEntry(entry::RowsInCategories, rows > 2000 || rows < 10 ? QStringLiteral("10") : old.text(9));
    // Colours are written as numbers were: a blank before a positive one.
    const double colour = old.number(8);
    settings.setEntry(entry::AccentColour,
                      (colour < 0 ? QString() : QStringLiteral(" ")) + plainNumber(colour));
    settings.setEntry(entry::LastCategory, lastCategory(version, old));
}

void moveLastVehicle(Settings& settings, int version, const OldEntries& old)
{
    const std::array<int, 5> from = oldLastVehicleEntries(version);
    for (int field = 0; field < 5; ++field)
        settings.setEntry(entry::LastBaseName + field, old.text(from[std::size_t(field)]));
    if (version == 2)
        settings.setEntry(entry::LastBaseName + 4, vehicleTypeFromV2(old.text(from[4])));
}

void moveTitles(Settings& settings, int version, const OldEntries& old)
{
    const std::array<int, 8> from = oldTitleEntries(version);
    for (int category = 1; category <= 8; ++category) {
        const int number = from[std::size_t(category - 1)];
        settings.setEntry(entry::FirstCategoryTitle + category - 1,
                          number ? old.text(number) : QStringLiteral("Repairs"));
    }
    settings.setEntry(entry::AlertsTitle, QStringLiteral("Alerts"));
}

// Early warnings, grid and printing switches; version 2 had none of them.
void moveSwitches(Settings& settings, int version, const OldEntries& old)
{
    const bool v2 = version == 2;
    settings.setEntry(entry::WarningDays, v2 ? QStringLiteral("14") : old.text(27));
    settings.setEntry(entry::WarningDistance, v2 ? QStringLiteral("500") : old.text(28));
    settings.setEntry(entry::WarningHours, v2 ? QStringLiteral("50") : old.text(29));
    settings.setFlag(entry::FixedColumnWidths, !v2 && old.number(31) == 1);
    settings.setFlag(entry::HideAboutAtStart, v2 || old.number(32) == 1);
    if (version == 4) {
        settings.setEntry(entry::PrintHorizontalLines, old.text(44));
        settings.setEntry(entry::PrintVerticalLines, old.text(45));
    } else {
        settings.setFlag(entry::PrintHorizontalLines, false);
        settings.setFlag(entry::PrintVerticalLines, false);
    }
    settings.setFlag(entry::ImportedFromV3, version == 3);
    settings.setEntry(entry::ImportMark, v2 ? QStringLiteral("48") : QStringLiteral("36"));
}

} // namespace

int oldSettingsCount(int version)
{
    return version == 2 ? 26 : 50;
}

Settings convertOldSettings(int version, const QStringList& oldEntries)
{
    const OldEntries old(oldEntries);
    Settings settings;
    for (int number = 1; number <= std::min(old.count(), Settings::Count); ++number)
        settings.setEntry(number, old.text(number));
    emptyMovedEntries(settings, version);
    moveDisplaySettings(settings, version, old);
    moveLastVehicle(settings, version, old);
    moveTitles(settings, version, old);
    moveSwitches(settings, version, old);
    return settings;
}

} // namespace odova
