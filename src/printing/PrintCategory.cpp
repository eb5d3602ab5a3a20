// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintCategory.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/ui/ModalWindow.h"
#include "printing/CategoryPrintout.h"
#include "printing/PrintSetup.h"
#include "printing/PrinterChoice.h"

namespace odova {

// Takes the print command from the open edit to the printed table. The edit is committed first so
// that the printed rows can include it, the document is named after the vehicle and the category
// title, and nothing is printed unless the setup window was confirmed.
void PrintCategory(AppState& state)
{
    MainWindowLink& mainWindow = *state.mainWindow;
    mainWindow.commitPendingEdit();
    const Settings& settings = state.settings;
    PrinterChoice::current().setDocument(
        {settings.entry(entry::VehicleName), categoryTitle(settings, state.currentCategory)});
    PrintSetup setup(state, PrintSetup::Form::Full, mainWindow.widget());
    openModal(setup);
    if (!setup.printConfirmed())
        return;
    // Created after the setup window has closed, and kept until printing returns.
    Hourglass hourglass;
    const auto derivedText = [&mainWindow](int row, int column, QDate today) {
        return mainWindow.derivedText(row, column, today);
    };
    printCategoryTable(PrinterChoice::current().surface(), state, {mainWindow.rowsOffered(), derivedText},
                       QDate::currentDate());
}

} // namespace odova
