// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace odova {

struct AppState;

// The four steps of an import, each with its own status label.
enum class ImportStep { Settings, VehicleList, VehicleData, ColumnWidths };

// Told each status text as the run reaches it.
using ImportStatus = std::function<void(ImportStep step, const QString& text)>;

struct ImportRequest {
    int version = 2; // 2, 3 or 4
    // Versions 2 and 4 had no Repairs category: when set, the Repairs table
    // of each vehicle starts as a copy of its Maintenance table.
    bool duplicateMaintenance = false;
};

// Replaces the settings, the vehicle list, the vehicles' data and the
// column widths by those of an earlier version, step after step; a failed
// step is reported and the next one still runs. What an old version did not
// leave is not touched: without its settings file the settings stay, and
// the vehicles' data are converted only for a vehicle list the run has just
// converted. Old files are only read. The new files are put in place
// together when the run ends: when one of them cannot be written, none is,
// and today's files and the settings and widths in memory stay as they
// were. Afterwards no vehicle is open.
void RunImport(AppState& state, const ImportRequest& request, QDate today, const ImportStatus& status);

} // namespace odova
