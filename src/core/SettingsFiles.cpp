// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/SettingsFiles.h"

#include "core/AppState.h"
#include "core/AtomicSave.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"

#include <QFile>

namespace odova {

namespace {

constexpr int kMaxScreenWidth = 150;
constexpr int kMaxPrintWidth = 999;
constexpr int kFallbackScreenWidth = 10;
constexpr int kUnsetPrintWidth = -1;

int widthFrom(const RecordItem& item, int maximum, int fallback)
{
    const double value = leadingNumber(item.text);
    return value >= 1 && value <= maximum ? int(roundHalfEven(value)) : fallback;
}

void readWidths(AppState& state, RecordReader& reader, int attribute, int maximum, int fallback,
                int& category)
{
    for (category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            state.columns.set(category, column, attribute,
                              widthFrom(reader.next(ItemKind::Number), maximum, fallback));
}

// The last step of loading the widths: the titles and the layout that
// follow from them and the settings.
void setColumnData(AppState& state)
{
    try {
        BuildColumnTitles(state.settings, state.titles);
        SetColumnLayout(state.columns);
    } catch (...) {
        ReportError(QStringLiteral("Error setting column data"), OdovaError::current(), 5);
    }
}

// A copy of the settings file beside it, so that what it held is not lost
// when the exit writes the settings over it. False when it could not be
// read or copied.
bool keepDamagedSettings()
{
    try {
        // Only a file is copied: a pipe would wait for a writer.
        QFile file(kSettingsFile);
        if (!FileExists(kSettingsFile) || !file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        saveAtomically(kDamagedSettingsFile, bytes);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void ReadSettingsFile(Settings& settings, int& number)
{
    number = 0;
    RecordReader reader = RecordReader::fromFile(kSettingsFile);
    for (number = 1; number <= Settings::Count; ++number)
        settings.setEntry(number, reader.nextText());
}

void LoadSettings(AppState& state)
{
    Settings& settings = state.settings;
    int number = 0;
    try {
        settings.setEntry(entry::AlertsTitle, QStringLiteral("Alerts"));
        if (!DataFileExists(kSettingsFile))
            return;
        ReadSettingsFile(settings, number);
    } catch (...) {
        const OdovaError error = OdovaError::current();
        const QString kept = keepDamagedSettings()
                                 ? QStringLiteral("A copy of the damaged file is kept as ") +
                                       kDamagedSettingsFile + QLatin1Char('.')
                                 : QString();
        ReportError(QStringLiteral("Error loading default settings"), error, 3, number, 0, 0, kept);
        return;
    }
    settings.setEntry(entry::AlertsTitle, QStringLiteral("Alerts"));
    for (int runtime = entry::HighestReading; runtime <= entry::AlertState; ++runtime)
        settings.setEntry(runtime, QString());
    if (settings.entry(entry::CurrencySymbol).trimmed().size() != 1)
        settings.setEntry(entry::CurrencySymbol, settingDefault(entry::CurrencySymbol));
}

void writeSettingsRecords(RecordWriter& writer, const Settings& settings, int& number)
{
    for (number = 1; number <= Settings::Count; ++number) {
        writer.text(settings.entry(number));
        writer.endRecord();
    }
}

void SaveSettings(const AppState& state)
{
    int number = 0;
    try {
        RecordWriter writer;
        writeSettingsRecords(writer, state.settings, number);
        writer.save(kSettingsFile);
    } catch (...) {
        ReportError(QStringLiteral("Error saving default settings to disk"), OdovaError::current(), 2,
                    number);
    }
}

void LoadColumnWidths(AppState& state)
{
    int category = 0;
    Operation load(QStringLiteral("Error loading column widths"));
    load.naming(category);
    load.reportAs(0, QStringLiteral("Will use default settings instead."));
    const bool loaded = load.run([&] {
        load.at(1);
        if (!DataFileExists(kColumnWidthFile)) {
            SetDefaultScreenWidths(state.columns);
            SetAllDefaultPrintWidths(state.columns);
        } else {
            load.at(2);
            RecordReader reader = RecordReader::fromFile(kColumnWidthFile);
            readWidths(state, reader, ColumnConfig::ScreenWidth, kMaxScreenWidth, kFallbackScreenWidth,
                       category);
            load.at(3);
            readWidths(state, reader, ColumnConfig::PrintWidth, kMaxPrintWidth, kUnsetPrintWidth, category);
        }
    });
    if (!loaded) {
        SetDefaultScreenWidths(state.columns);
        SetAllDefaultPrintWidths(state.columns);
    }
    setColumnData(state);
}

void writeColumnWidthRecords(RecordWriter& writer, const ColumnConfig& columns, int& category)
{
    for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth}) {
        for (category = 1; category <= ColumnConfig::Categories; ++category) {
            for (int column = 1; column <= ColumnConfig::Columns; ++column)
                writer.number(columns.value(category, column, attribute));
            writer.endRecord();
        }
    }
}

void SaveColumnWidths(const AppState& state)
{
    int category = 0;
    try {
        RecordWriter writer;
        writeColumnWidthRecords(writer, state.columns, category);
        writer.save(kColumnWidthFile);
    } catch (...) {
        ReportError(QStringLiteral("Error saving column widths to disk"), OdovaError::current(), 1, category);
    }
}

} // namespace odova
