// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CategoryTable.h"
#include "core/ColumnConfig.h"
#include "core/ColumnTitles.h"
#include "core/FileFingerprint.h"
#include "core/ReadingForecast.h"
#include "core/Settings.h"

#include <QSet>

namespace odova {

class MainWindowLink;

// The program-wide state of the main program, given to every window: the
// settings list, the category table and its category, the column layout,
// the flags that pass decisions between windows, and the main window.
struct AppState {
    Settings settings;
    CategoryTable table;
    int currentCategory = 0; // 0: none shown
    // The category file as the table was loaded from it or last saved.
    FileFingerprint categoryFile;
    ColumnConfig columns;
    ColumnTitles titles;
    // The settings and column-width files as last loaded or saved, and
    // what the program held of them then, to tell its edits from none.
    FileFingerprint settingsFile;
    FileFingerprint columnWidthFile;
    QByteArray settingsHeld;
    QByteArray columnWidthsHeld;

    bool unsavedChanges = false;
    bool vehicleSelected = false;
    bool statisticsRunning = false;
    // Per-cell alert colours; switched off after a reported error until the
    // shown category changes.
    bool alertHighlighting = true;
    // The main grid's display stop switch: while on, cell texts are not
    // answered and edited cells are not stored (after a cancelled error).
    bool displayStopped = false;
    // The forecast column's texts at the pace of the current vehicle's
    // readings, taken from its Fuel file when the Alerts table loads.
    AlertForecasts alertForecasts;

    // The sync services' conflict copies already named this run.
    QSet<QString> namedConflictCopies;
    // Set by the main window while it lives; none before it opens.
    MainWindowLink* mainWindow = nullptr;
};

} // namespace odova
