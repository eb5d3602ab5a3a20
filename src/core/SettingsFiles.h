#pragma once

#include <QString>

namespace odova {

struct AppState;
class Settings;

inline const QString kSettingsFile = QStringLiteral("ODOVA-DF.DAT");
inline const QString kColumnWidthFile = QStringLiteral("ODOVA-CW.DAT");

// The settings list from "ODOVA-DF.DAT": 150 records of one text item each.
// The run-time alert entries 36 to 39 start empty; a currency symbol that is
// not one character becomes "$".
void LoadSettings(AppState& state);
// The 150 entries of "ODOVA-DF.DAT" as the file holds them; throws
// OdovaError when it cannot be read or holds fewer records, with `number`
// the entry it had reached.
void ReadSettingsFile(Settings& settings, int& number);
void SaveSettings(const AppState& state);

// Screen and printed column widths from "ODOVA-CW.DAT" (18 records of 9
// numbers), or the defaults; then the column titles and layout are built.
void LoadColumnWidths(AppState& state);
void SaveColumnWidths(const AppState& state);

} // namespace odova
