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
void SaveSettings(const AppState& state);
// The records SaveSettings writes; `number` tells the entry reached.
void writeSettingsRecords(RecordWriter& writer, const Settings& settings, int& number);

// Screen and printed column widths from "ODOVA-CW.DAT" (18 records of 9
// numbers), or the defaults; then the column titles and layout are built.
void LoadColumnWidths(AppState& state);
void SaveColumnWidths(const AppState& state);
// The records SaveColumnWidths writes: screen widths (attribute 1), then
// printed widths (attribute 8); `category` tells the category reached.
void writeColumnWidthRecords(RecordWriter& writer, const ColumnConfig& columns, int& category);

} // namespace odova
