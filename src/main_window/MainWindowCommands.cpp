// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The main window's menu commands and the two ways the program ends.
#include "main_window/MainWindow.h"

#include "core/AppState.h"
#include "core/ChangeWarning.h"
#include "core/DataFolderAccess.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/ProgramLauncher.h"
#include "core/SettingsFiles.h"
#include "core/ui/HelpKey.h"
#include "core/ui/ModalWindow.h"
#include "exchange/ExportTablesWindow.h"
#include "exchange/ImportOtherProgramsWindow.h"
#include "main_window/CategoryGrid.h"
#include "printing/PrintCategory.h"
#include "setup/About.h"
#include "setup/Setup.h"
#include "statistics/Statistics.h"
#include "vehicles/ChooseVehicle.h"

#include <QCloseEvent>
#include <QDir>

namespace odova {

void MainWindow::OpenVehicleList()
{
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        m_state.vehicleSelected = false;
        ChooseVehicle window(m_state, this);
        openModal(window);
        if (m_state.vehicleSelected) {
            BuildColumnTitles(m_state.settings, m_state.titles);
            SetWindow();
        }
    } catch (...) {
        ReportError(QStringLiteral("Error selecting Vehicle List"), OdovaError::current(), 1);
    }
}

// The shown category is kept, and the window rebuilt only when an import
// window was opened meanwhile.
void MainWindow::OpenSetup()
{
    int kept = m_state.currentCategory;
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        std::optional<Hourglass> hourglass(std::in_place);
        StoreScreenWidths();
        kept = m_state.currentCategory;
        m_state.vehicleSelected = false;
        Setup window(m_state, this);
        hourglass.reset();
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting setup form"), OdovaError::current(), 1);
    }
    try {
        m_state.currentCategory = kept;
        if (m_state.vehicleSelected)
            SetWindow();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting setup form"), OdovaError::current(), 2);
    }
}

// The statistics load other categories into the table: the one shown is
// put back and reloaded after.
void MainWindow::OpenStatistics()
{
    int kept = m_state.currentCategory;
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        kept = m_state.currentCategory;
        std::optional<Hourglass> hourglass(std::in_place);
        StoreScreenWidths();
        letWindowRepaint();
        Statistics window(m_state, this);
        hourglass.reset();
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting statistics form"), OdovaError::current(), 1);
    }
    try {
        m_state.currentCategory = kept;
        SetWindow();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting statistics form"), OdovaError::current(), 2);
    }
}

// The graphs program reads the settings file, so it is saved first; the
// main program neither waits for it nor looks at its result.
void MainWindow::StartGraphs()
{
    ProgramLauncher& launcher = ProgramLauncher::current();
    const QString program =
        QDir::toNativeSeparators(QDir(launcher.programDirectory()).filePath(QStringLiteral("odovag60")));
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        if (!FileExists(program)) {
            MessageService::show(QStringLiteral("Can't find Odova's graphing module: ") + program,
                                 MessageService::OkOnly, QStringLiteral("Odova Error"));
            return;
        }
        Hourglass hourglass;
        QStringList arguments{QStringLiteral("1"), QStringLiteral("--data-dir"), QDir::currentPath()};
        // A read-only folder is shown to the graphs program as it is, and
        // stays untouched by it too.
        if (isDataFolderReadOnly())
            arguments << QLatin1String(kReadOnlyArgument);
        else
            SaveSettings(m_state);
        QString errorText;
        if (!launcher.startDetached(program, arguments, errorText))
            throw OdovaError(OdovaError::FileAccess, errorText);
    } catch (...) {
        ReportError(QStringLiteral("Error starting graphing module, ") + program, OdovaError::current(), 1);
    }
}

void MainWindow::PrintTable()
{
    try {
        if (m_grid->isHidden())
            return;
        PrintCategory(m_state);
    } catch (...) {
        ReportError(QStringLiteral("Error printing category data"), OdovaError::current(), 1);
    }
}

// The tables are exported from their files, so unsaved edits are asked
// about first; the table shown is not touched.
void MainWindow::ExportTables()
{
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        exchange::ExportTablesWindow window(m_state.settings, this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting table export"), OdovaError::current(), 1);
    }
}

// The table shown stays as it is until an import has written the files; it
// is then reloaded from them. Closed without importing, the table still
// holds the edits the warning was about.
void MainWindow::ImportFromOtherPrograms()
{
    try {
        const int answer = ChangeWarning(m_state);
        if (answer == MessageService::No)
            return;
        exchange::ImportOtherProgramsWindow window(m_state, this);
        openModal(window);
        if (window.imported())
            SetWindow();
        else if (answer == MessageService::Yes)
            m_state.unsavedChanges = true;
    } catch (...) {
        ReportError(QStringLiteral("Error selecting import from other programs"), OdovaError::current(), 1);
    }
}

// The whole help from its top, where "Getting Started" begins; the edit in
// progress is stored first.
void MainWindow::OpenHelp()
{
    try {
        if (m_grid->isEditing()) {
            m_grid->endEdit();
            letWindowRepaint();
        }
    } catch (...) {
        ReportError(QStringLiteral("Error selecting Odova's Help file"), OdovaError::current(), 1);
        // If the edit cannot be stored the help stays closed, so the user returns to the cell with
        // the error just reported.
        return;
    }
    openHelp(QString());
}

void MainWindow::OpenAbout()
{
    try {
        About window(m_state, this);
        openModal(window);
    } catch (...) {
        ReportError(QStringLiteral("Error selecting 'About'"), OdovaError::current(), 1);
    }
}

bool MainWindow::confirmAndSaveForExit()
{
    if (ChangeWarning(m_state) == MessageService::No)
        return false;
    // A read-only program leaves the holder's settings and widths alone
    // rather than have each refusal said at exit.
    if (isDataFolderReadOnly())
        return true;
    StoreScreenWidths();
    SaveColumnWidths(m_state);
    SaveSettings(m_state);
    return true;
}

void MainWindow::ExitCommand()
{
    try {
        if (!confirmAndSaveForExit())
            return;
        // close() delivers a closeEvent, which would ask and save a second time; the flag tells it
        // that both are done. It is set only after the save succeeded, so a failed exit leaves the
        // normal closing path intact.
        m_exiting = true;
        close();
    } catch (...) {
        ReportError(QStringLiteral("Error exiting Odova"), OdovaError::current(), 1);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    try {
        if (!confirmAndSaveForExit()) {
            event->ignore();
            return;
        }
    } catch (...) {
        // After the report control falls through to accept(), so an error while saving does not
        // keep the window open.
        ReportError(QStringLiteral("Error unloading Odova"), OdovaError::current(), 1);
    }
    event->accept();
}

} // namespace odova
