// The main window's menu commands and the two ways the program ends.
#include "main_window/MainWindow.h"

#include "core/AppState.h"
#include "core/Categories.h"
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
#include "core/ui/PanelLook.h"
#include "core/ui/UnboundGridModel.h"
#include "exchange/ExportTablesWindow.h"
#include "exchange/ImportOtherProgramsWindow.h"
#include "main_window/CategoryGrid.h"
#include "main_window/DerivedColumns.h"
#include "printing/PrintCategory.h"
#include "setup/About.h"
#include "setup/Setup.h"
#include "statistics/Statistics.h"
#include "vehicles/ChooseVehicle.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>

namespace odova {

MainWindowLink MainWindow::link()
{
    MainWindowLink link;
    link.window = this;
    link.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    link.alertsButtonColours = [this] { return panelColours(*m_topButtons[category::Alerts - 1]); };
    link.updateAlertsButton = [this] { updateAlertsButton(QDate::currentDate()); };
    link.refreshGridTitles = [this] { ApplyColumnConfig(); };
    link.rowsOffered = [this] { return m_model->rowCount(); };
    link.currentRow = [this] { return currentRow(); };
    link.setCurrentRow = [this](int row) {
        const QModelIndex index = m_model->index(row - 1, std::max(0, currentColumn() - 1));
        m_grid->setCurrentIndex(index);
        m_grid->scrollTo(index);
    };
    link.writeCell = [this](int row, int column, const QString& text) {
        storeEditedCell(row, column, text);
        m_model->refreshRow(row);
    };
    link.setMarkerStyle = [this](int style) { setMarkerStyle(style); };
    link.plainPfcButton = [this] { setPanelColours(*m_bottomButtons[3], greyPanelColours()); };
    link.setCategoryCaption = [this](int category, const QString& caption) {
        m_topButtons[std::size_t(category - 1)]->setText(caption);
    };
    link.accentColour = [this] { return m_grid->highlightColour(); };
    link.applyAccentColour = [this](const QColor& colour) { applyAccentColour(colour); };
    link.gridFont = [this] { return m_grid->font(); };
    link.setGridFont = [this](const QFont& font) { setGridFont(font); };
    link.columnsResizable = [this] {
        return m_grid->horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive;
    };
    link.setColumnsResizable = [this](bool resizable) {
        m_grid->horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive
                                                                   : QHeaderView::Fixed);
    };
    link.setRowsOffered = [this](int rows) { setRowsOffered(rows); };
    link.redisplayGrid = [this] { m_model->refresh(); };
    return link;
}

void MainWindow::OpenVehicleList()
{
    try {
        if (ChangeWarning(m_state) == MessageService::No)
            return;
        m_state.vehicleSelected = false;
        ChooseVehicle window(m_state, link(), this);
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
        Setup window(m_state, link(), this);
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
        Statistics window(m_state, link(), this);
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
        CategoryPrintLink printLink;
        printLink.window = this;
        printLink.gridRows = m_model->rowCount();
        printLink.derivedText = [this](int row, int column, QDate today) {
            return CellText(m_state, row, column, today).value_or(QString());
        };
        PrintCategory(m_state, printLink);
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
        exchange::ImportOtherProgramsWindow window(m_state, link(), this);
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
        ReportError(QStringLiteral("Error unloading Odova"), OdovaError::current(), 1);
    }
    event->accept();
}

} // namespace odova
