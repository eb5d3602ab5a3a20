// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

struct AppState;
class ColumnConfig;
class RecordWriter;
class Settings;

inline const QString kSettingsFile = QStringLiteral("ODOVA-DF.DAT");
inline const QString kColumnWidthFile = QStringLiteral("ODOVA-CW.DAT");
// A settings file that failed to load is kept under this name: the settings
// are written over it at exit.
inline const QString kDamagedSettingsFile = QStringLiteral("ODOVA-DF.DAT.damaged");

// The settings list from "ODOVA-DF.DAT": 150 records of one text item each.
// The run-time alert entries 36 to 39 start empty; a currency symbol that is
// not one character becomes "$". A file that fails to load is kept as
// "ODOVA-DF.DAT.damaged" (replacing an earlier one), and the report says so.
void LoadSettings(AppState& state);
// The 150 entries of "ODOVA-DF.DAT" as the file holds them; throws
// OdovaError when it cannot be read or holds fewer records, with `number`
// the entry it had reached.
void ReadSettingsFile(Settings& settings, int& number);
// A settings file changed on disk since it was loaded is not written
// without asking (resolveChangedFile); a reload keeps the vehicle shown and
// the alert entries worked out for it.
void SaveSettings(AppState& state);
// The records SaveSettings writes; `number` tells the entry reached.
void writeSettingsRecords(RecordWriter& writer, const Settings& settings, int& number);

// Whether the settings or the column widths differ from what was held when
// their file was last loaded or saved: edits a reload would give up. The
// vehicle shown and the alert entries worked out for it are no edits: a
// reload keeps them.
bool settingsEdited(const AppState& state);
bool columnWidthsEdited(const AppState& state);

// What the program holds of the settings and the column widths is taken as
// what it loaded: once the start has filled in what their files left out,
// which is no edit.
void holdLoadedSettingsFiles(AppState& state);

// The settings file as a save staged with other files wrote it from the
// settings held: no change on disk at the next save.
void settingsWrittenElsewhere(AppState& state);

// Loads each of the settings and column-width files again that changed on
// disk since it was loaded while the program holds no edits of it.
void ReloadChangedSettingsFiles(AppState& state);

// Screen and printed column widths from "ODOVA-CW.DAT" (18 records of 9
// numbers), or the defaults; then the column titles and layout are built.
void LoadColumnWidths(AppState& state);
// Asks before writing over a file changed on disk, as SaveSettings does.
void SaveColumnWidths(AppState& state);
// The records SaveColumnWidths writes: screen widths (attribute 1), then
// printed widths (attribute 8); `category` tells the category reached.
void writeColumnWidthRecords(RecordWriter& writer, const ColumnConfig& columns, int& category);

} // namespace odova
