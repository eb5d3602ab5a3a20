// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace odova {

struct AppState;

// The text the main grid shows for one cell, straight from the category
// table: column 1 as a short date when it holds a valid date (else empty),
// columns 2 to 6 as stored, and for the Fuel table the derived distance,
// fuel quantity and efficiency in columns 7 to 9 ("---" when the entries
// allow no result). The Alerts table's column 4 shows the forecast due day
// from the pace of the state. Nothing for columns 7 to 9 of other
// categories. Today places a date typed without a year.
std::optional<QString> CellText(const AppState& state, int row, int column, QDate today);

inline const QString kNoResult = QStringLiteral("---");

} // namespace odova
