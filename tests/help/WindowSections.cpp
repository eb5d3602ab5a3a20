// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "WindowSections.h"

namespace odova::test {

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The key test takes one data row from each entry.
const QList<WindowSection>& windowSections()
{
    // A new window needs a row here and a factory under the same full class name in
    // tst_HelpKeys.cpp, or its key test fails for want of a way to build it.
    static const QList<WindowSection> sections{
        {"odova::MainWindow", "main-window"},
        {"odova::ChooseVehicle", "vehicle-list"},
        {"odova::TableFiller", "table-filler"},
        {"odova::Sorter", "table-sort"},
        {"odova::PartialFillups", "partial-fillups"},
        {"odova::Statistics", "statistics"},
        {"odova::PrintSetup", "print-setup"},
        {"odova::PrintDateRange", "print-date-range"},
        {"odova::ColumnAdjust", "column-widths"},
        {"odova::PrintLog", "fuel-notebook"},
        {"odova::Setup", "setup"},
        {"odova::SetupAdv", "advanced-setup"},
        {"odova::International", "international"},
        {"odova::WelcomeIntro", "welcome"},
        {"odova::About", "about"},
        {"odova::UpgradeDetect", "upgrade-detection"},
        {"odova::ImportWindow", "import-earlier"},
        {"odova::exchange::ExportTablesWindow", "export-tables"},
        {"odova::exchange::ImportOtherProgramsWindow", "import-other-programs"},
        {"odova::GraphWindow", "graph-window"},
        {"odova::ChooseGraph", "graph-selection"},
        {"odova::GraphTitles", "graph-titles"},
        {"odova::GraphPrintSetup", "graph-print-setup"},
        {"odova::GraphAbout", "graph-about"},
    };
    return sections;
}

const QStringList& childWidgetClasses()
{
    // The order counts: childWidgetsAreNotWindows compares this list with the picture found in
    // Statistics, then the bar found in ColumnAdjust.
    static const QStringList classes{"odova::StatisticsPicture", "odova::WidthBar"};
    return classes;
}

} // namespace odova::test
