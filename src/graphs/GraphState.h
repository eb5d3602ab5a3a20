// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/CategoryTable.h"
#include "core/FileFingerprint.h"
#include "core/Settings.h"
#include "graphs/ChartPreferences.h"

#include <QString>

namespace odova {

// The program-wide state of the graphs program: its copy of the settings,
// the graph table with the category last loaded into it, the graph last
// chosen with its date range, and the chart preferences.
struct GraphState {
    static constexpr int GraphCount = 14;

    Settings settings;
    CategoryTable table;
    int loadedCategory = 0;
    int graphChoice = 0; // 0 to 13
    // The range the selection window shows; an invalid date shows empty.
    QDate graphStartDate;
    QDate graphEndDate;
    ChartPreferences preferences;
    // The defaults file as it was loaded or last saved.
    FileFingerprint defaultsFile;
};

} // namespace odova
