// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/SettingsFiles.h"

#include "core/AppState.h"
#include "core/AtomicSave.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/MainWindowLink.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/SaveConflict.h"

#include <QFile>
#include <QScopeGuard>

namespace odova {

namespace {

// Moves the settings list and the column widths between AppState and their two data files. For
// each file the state holds a fingerprint of the file on disk and a byte image of the values last
// loaded or saved. The fingerprint tells whether someone else changed the file, the image whether
// the program holds edits. A save asks before it replaces a changed file, and a reload at the
// program's own initiative happens only without edits. Code that loads or writes a file must
// therefore bring both up to date.
constexpr int kMaxScreenWidth = 150;
constexpr int kMaxPrintWidth = 999;
constexpr int kFallbackScreenWidth = 10;
// An unset printed width survives a save and a load: -1 is written, fails the range test in
// widthFrom and comes back as -1.
constexpr int kUnsetPrintWidth = -1;

int widthFrom(const RecordItem& item, int maximum, int fallback)
{
    const double value = leadingNumber(item.text);
    // The range is tested before rounding, so 0.6 gives the fallback although it would round to 1,
    // and 150.4 is too wide for a maximum of 150. A width of 12.5 becomes 12.
    return value >= 1 && value <= maximum ? int(roundHalfEven(value)) : fallback;
}

void readWidths(AppState& state, RecordReader& reader, int attribute, int maximum, int fallback,
                int& category)
{
    // The loop counts in the caller's variable, so after a throw the caller still knows the
    // category reached. Widths set before the throw stay in the state.
    for (category = 1; category <= ColumnConfig::Categories; ++category)
        for (int column = 1; column <= ColumnConfig::Columns; ++column)
            state.columns.set(category, column, attribute,
                              widthFrom(reader.next(ItemKind::Number), maximum, fallback));
}

// The last step of loading the widths: the titles and the layout that
// follow from them and the settings.
void setColumnData(AppState& state)
{
    // A failure is reported and goes no further, so a reload still gets to refresh the grid
    // titles.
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
        // readAll returns what it got before an error, so the error is checked afterwards;
        // otherwise a cut-off copy could pass for the whole file.
        if (file.error() != QFileDevice::NoError)
            return false;
        saveAtomically(kDamagedSettingsFile, bytes);
        return true;
    } catch (...) {
        // LoadSettings calls this while handling its own error; an exception let out here would
        // replace the report of that error.
        return false;
    }
}

// The entries a reload keeps as they are: which vehicle this program
// shows, and the alert entries it works out from that vehicle's files.
bool isOwnEntry(int number)
{
    return (number >= entry::HighestReading && number <= entry::AlertState) || number == entry::BaseName ||
           number == entry::VehicleName;
}

QByteArray settingsHeld(const Settings& settings)
{
    QByteArray held;
    // The zero byte keeps neighbours apart: without it "ab", "c" and "a", "bc" would give the same
    // image. Own entries are left out, so showing another vehicle does not count as an edit.
    for (int number = 1; number <= Settings::Count; ++number)
        if (!isOwnEntry(number))
            held += settings.entry(number).toUtf8() + '\0';
    return held;
}

QByteArray columnWidthsHeld(const ColumnConfig& columns)
{
    // The image is the very text a save would write, so widths count as edited only when the file
    // would differ.
    RecordWriter writer;
    int category = 0;
    writeColumnWidthRecords(writer, columns, category);
    return writer.contents().toUtf8();
}

// The settings again as the file holds them, but for the program's own.
void reloadSettings(AppState& state)
{
    // Copied before the load, which overwrites the vehicle entries with the file's and empties the
    // alert entries.
    const Settings held = state.settings;
    LoadSettings(state);
    for (int own = 1; own <= Settings::Count; ++own)
        if (isOwnEntry(own))
            state.settings.setEntry(own, held.entry(own));
    state.settingsHeld = settingsHeld(state.settings);
    // LoadSettings does not build the titles, unlike LoadColumnWidths, so it is done here, before
    // the grid shows them.
    setColumnData(state);
    if (state.mainWindow)
        state.mainWindow->refreshGridTitles();
}

void reloadColumnWidths(AppState& state)
{
    LoadColumnWidths(state);
    if (state.mainWindow)
        state.mainWindow->refreshGridTitles();
}

// Writes one of the two files unless it changed on disk since it was loaded
// and the answer was not to overwrite it; true when it was written.
bool saveChecked(const RecordWriter& writer, const QString& fileName, FileFingerprint& loaded,
                 const std::function<void()>& reload)
{
    // The user is asked only when the file changed. On false, nothing is written here and the
    // fingerprint is left to the reload, if one ran.
    if (!unchangedSince(loaded, fileName) && !resolveChangedFile(writer, fileName, reload))
        return false;
    // Taking the new fingerprint keeps the program's own write from looking like a foreign change
    // at the next save. If the save throws, the old one stays.
    loaded = savedFingerprint(fileName, writer.save(fileName));
    return true;
}

void readSettingsRecords(Settings& settings, RecordReader& reader, int& number)
{
    // Entries are replaced one by one: a failure at entry 40 leaves 1 to 39 from the file and the
    // rest as they were.
    for (number = 1; number <= Settings::Count; ++number)
        settings.setEntry(number, reader.nextText());
}

} // namespace

void ReadSettingsFile(Settings& settings, int& number)
{
    // Stays 0 when the file fails before its first record is reached.
    number = 0;
    RecordReader reader = RecordReader::fromFile(kSettingsFile);
    readSettingsRecords(settings, reader, number);
}

bool settingsEdited(const AppState& state)
{
    return settingsHeld(state.settings) != state.settingsHeld;
}

bool columnWidthsEdited(const AppState& state)
{
    return columnWidthsHeld(state.columns) != state.columnWidthsHeld;
}

void holdLoadedSettingsFiles(AppState& state)
{
    state.settingsHeld = settingsHeld(state.settings);
    state.columnWidthsHeld = columnWidthsHeld(state.columns);
}

void settingsWrittenElsewhere(AppState& state)
{
    // Read from the disk, so this must be called after the staged file is in place.
    state.settingsFile = takeFingerprint(kSettingsFile);
    state.settingsHeld = settingsHeld(state.settings);
}

void ReloadChangedSettingsFiles(AppState& state)
{
    // With edits held, the changed file is left alone here, and the next save asks about it.
    if (!unchangedSince(state.settingsFile, kSettingsFile) && !settingsEdited(state))
        reloadSettings(state);
    if (!unchangedSince(state.columnWidthFile, kColumnWidthFile) && !columnWidthsEdited(state))
        reloadColumnWidths(state);
}

void LoadSettings(AppState& state)
{
    // Whatever the load reaches is what the program holds of the file.
    const auto held = qScopeGuard([&state] { state.settingsHeld = settingsHeld(state.settings); });
    Settings& settings = state.settings;
    int number = 0;
    try {
        // Set here for a missing or unreadable file, and again after the read, because record 9 of
        // the file overwrites it.
        settings.setEntry(entry::AlertsTitle, QStringLiteral("Alerts"));
        state.settingsFile = statusBeforeRead(kSettingsFile);
        if (!DataFileExists(kSettingsFile))
            return;
        RecordReader reader = readHeldFile(kSettingsFile, state.settingsFile);
        readSettingsRecords(settings, reader, number);
    } catch (...) {
        const OdovaError error = OdovaError::current();
        // The report mentions the copy only when one was really made.
        const QString kept = keepDamagedSettings()
                                 ? QStringLiteral("A copy of the damaged file is kept as ") +
                                       kDamagedSettingsFile + QLatin1Char('.')
                                 : QString();
        ReportError(QStringLiteral("Error loading default settings"), error, 3, number, 0, 0, kept);
        return;
    }
    settings.setEntry(entry::AlertsTitle, QStringLiteral("Alerts"));
    // Alert values in the file are dropped; reloadSettings puts the current ones back afterwards.
    for (int runtime = entry::HighestReading; runtime <= entry::AlertState; ++runtime)
        settings.setEntry(runtime, QString());
    // Trimming serves the test only: " $" passes and keeps its space, while "kr" or a blank entry
    // becomes "$".
    if (settings.entry(entry::CurrencySymbol).trimmed().size() != 1)
        settings.setEntry(entry::CurrencySymbol, settingDefault(entry::CurrencySymbol));
}

void writeSettingsRecords(RecordWriter& writer, const Settings& settings, int& number)
{
    // The vehicle and alert entries are written too, although they do not count as edits: the
    // reader finds entries by position alone.
    for (number = 1; number <= Settings::Count; ++number) {
        writer.text(settings.entry(number));
        writer.endRecord();
    }
}

void SaveSettings(AppState& state)
{
    int number = 0;
    try {
        RecordWriter writer;
        writeSettingsRecords(writer, state.settings, number);
        // After a cancel the old image stays, so the edits still count as edits. After a reload,
        // reloadSettings has already renewed it.
        if (saveChecked(writer, kSettingsFile, state.settingsFile, [&state] { reloadSettings(state); }))
            state.settingsHeld = settingsHeld(state.settings);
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
        state.columnWidthFile = statusBeforeRead(kColumnWidthFile);
        if (!DataFileExists(kColumnWidthFile)) {
            SetDefaultScreenWidths(state.columns);
            SetAllDefaultPrintWidths(state.columns);
        } else {
            load.at(2);
            RecordReader reader = readHeldFile(kColumnWidthFile, state.columnWidthFile);
            readWidths(state, reader, ColumnConfig::ScreenWidth, kMaxScreenWidth, kFallbackScreenWidth,
                       category);
            load.at(3);
            readWidths(state, reader, ColumnConfig::PrintWidth, kMaxPrintWidth, kUnsetPrintWidth, category);
        }
    });
    // Both sets are reset, so widths read before the failure are not mixed with defaults.
    if (!loaded) {
        SetDefaultScreenWidths(state.columns);
        SetAllDefaultPrintWidths(state.columns);
    }
    // Taken after any defaults are filled in, so these do not count as edits.
    state.columnWidthsHeld = columnWidthsHeld(state.columns);
    setColumnData(state);
}

void writeColumnWidthRecords(RecordWriter& writer, const ColumnConfig& columns, int& category)
{
    // The records carry no label, so this order must match the two readWidths calls in
    // LoadColumnWidths.
    for (const int attribute : {ColumnConfig::ScreenWidth, ColumnConfig::PrintWidth}) {
        for (category = 1; category <= ColumnConfig::Categories; ++category) {
            for (int column = 1; column <= ColumnConfig::Columns; ++column)
                writer.number(columns.value(category, column, attribute));
            writer.endRecord();
        }
    }
}

void SaveColumnWidths(AppState& state)
{
    int category = 0;
    try {
        RecordWriter writer;
        writeColumnWidthRecords(writer, state.columns, category);
        // The reload passed here replaces the edited widths in the state, so the image is renewed
        // below only after a real write.
        if (saveChecked(writer, kColumnWidthFile, state.columnWidthFile,
                        [&state] { reloadColumnWidths(state); }))
            state.columnWidthsHeld = columnWidthsHeld(state.columns);
    } catch (...) {
        ReportError(QStringLiteral("Error saving column widths to disk"), OdovaError::current(), 1, category);
    }
}

} // namespace odova
