// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/ChooseVehicle.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/ConflictCopies.h"
#include "core/DataFolderWatch.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/ReadingForecast.h"
#include "core/SafeBaseName.h"
#include "core/ui/FilteringDelegate.h"
#include "core/ui/GridKeyFilter.h"
#include "core/ui/GridRows.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PanelLook.h"
#include "core/ui/UnboundGridModel.h"
#include "core/ui/WindowPlacement.h"
#include "vehicles/VehicleListLayout.h"
#include "vehicles/VehicleListRules.h"
#include "vehicles/VehicleSelection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <cmath>
#include <functional>

namespace odova {

namespace {

constexpr int kTopTwips = 1100;
constexpr std::array<double, VehicleList::Columns> kDefaultWidthShares{0.4, 0.2, 0.2, 0.1, 0.1};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Return presses the focused button; in the grid it selects the vehicle.
    button->setAutoDefault(true);
    return button;
}

} // namespace

ChooseVehicle::ChooseVehicle(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("vehicle-list"));
    // Each step of opening goes on after a failed one, so the window still opens.
    const std::array<std::function<void()>, 7> steps{
        [this] { buildWidgets(); },
        [this] { place(); },
        [this] { configureGrid(); },
        [this] { loadList(); },
        [this] { watchList(); },
        [this] {
            m_namePanel->setText(m_state.settings.entry(entry::VehicleName));
            setLightColours(openingLightColours(m_state.mainWindow->alertsButtonColours()));
        },
        [this] { ReportNewConflictCopies(m_state.namedConflictCopies); },
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        try {
            steps.at(step)();
        } catch (...) {
            ReportError(QStringLiteral("Error loading Vehicle List form"), OdovaError::current(),
                        qint64(step + 1));
        }
    }
}

void ChooseVehicle::buildWidgets()
{
    setObjectName(QStringLiteral("ChooseVehicle"));
    setWindowTitle(QStringLiteral("Vehicle List"));

    m_nameLabel = new QLabel(QStringLiteral("Current Vehicle:"), this);
    m_namePanel = new QLabel(this);
    m_namePanel->setObjectName(QStringLiteral("NamePanel"));
    m_namePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_alertLight = makeButton(this, "ALight", QStringLiteral("&Alerts"));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("VehicleGrid"));
    UnboundGridModel::Source source;
    // The callbacks take rows and columns from 1, as the list counts them; the texts themselves
    // stay in m_list.
    source.cellText = [this](int row, int column) { return cellText(row, column); };
    source.validate = [this](int row, int column, QString& text) { validateCell(row, column, text); };
    source.store = [this](int row, int column, const QString& text) { storeCell(row, column, text); };
    source.colours = [this](int row, int column) { return cellColours(row, column); };
    // Types change only through their cycle.
    source.editable = [](int, int column) { return column != VehicleList::Type; };
    m_model = new UnboundGridModel(std::move(source), this);
    m_grid->setModel(m_model);
    // Made before the delegate, which needs it. filterKey in turn uses m_delegate, but not until a
    // key arrives, when both are set.
    m_keyFilter =
        new GridKeyFilter(m_grid, [this](int code, bool editing) { return filterKey(code, editing); });
    m_delegate = new FilteringDelegate(m_keyFilter, m_grid);
    m_delegate->setEditorSetup(
        [this](QWidget* editor, int row, int column) { startEdit(editor, row, column); });
    m_grid->setItemDelegate(m_delegate);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_grid, &QTableView::clicked, this, &ChooseVehicle::cellClicked);
    connect(m_grid, &QTableView::doubleClicked, this, &ChooseVehicle::cellDoubleClicked);

    m_saveButton = makeButton(this, "SaveButton", QStringLiteral("&Save"));
    m_selectButton = makeButton(this, "SelectVehicleButton", QStringLiteral("S&elect"));
    // Return in the grid selects the vehicle, so Select is drawn as the default.
    m_selectButton->setDefault(true);
    m_deleteRowButton = makeButton(this, "DeleteRowButton", QStringLiteral("&Delete Row"));
    m_closeButton = makeButton(this, "CloseButton", QStringLiteral("&Close"));
    connect(m_saveButton, &QPushButton::clicked, this, &ChooseVehicle::save);
    connect(m_selectButton, &QPushButton::clicked, this, &ChooseVehicle::selectVehicle);
    connect(m_deleteRowButton, &QPushButton::clicked, this, &ChooseVehicle::deleteRow);
    // Escape and the window's own close button lead to reject() as well, so the question about
    // unsaved changes covers them too.
    connect(m_closeButton, &QPushButton::clicked, this, &ChooseVehicle::reject);
    connect(m_alertLight, &QPushButton::clicked, this, &ChooseVehicle::evaluateAlerts);
}

void ChooseVehicle::place()
{
    const double dpi = logicalDpiOf(*this);
    setFixedWidth(twipsToPixels(kVehicleListWidthTwips, dpi));
    resize(width(),
           twipsToPixels(vehicleListHeightTwips(m_state.settings.entry(entry::VehicleListHeight)), dpi));
    int centre = 0;
    if (const QWidget* mainWindow = m_state.mainWindow->widget())
        centre = mainWindow->frameGeometry().center().x();
    else if (const QScreen* shownOn = screen())
        centre = shownOn->availableGeometry().center().x();
    move(centre - frameGeometry().width() / 2, twipsToPixels(kTopTwips, dpi));
    layoutChildren();
}

void ChooseVehicle::configureGrid()
{
    const Settings& settings = m_state.settings;
    if (!settings.entry(entry::AccentColour).isEmpty()) {
        QPalette palette = m_grid->palette();
        const ColourPair accent = accentColours(colourFromNumber(settings.number(entry::AccentColour)));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, accent.back);
            palette.setColor(group, QPalette::HighlightedText, accent.text);
        }
        m_grid->setPalette(palette);
    }
    m_model->setShape(VehicleList::Rows, VehicleList::Columns);
    m_model->setHeaders(vehicleColumnHeaders(metric()));
    fitRowsToFont(*m_grid);
    if (settings.flag(entry::FixedColumnWidths))
        m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Until the file's widths are read, and should they never be.
    applyGridWidths(defaultWidths());
}

void ChooseVehicle::loadList()
{
    // The grid shows dates of the day the list was loaded: a repaint reads
    // no clock.
    m_today = QDate::currentDate();
    VehicleColumnWidths widths = defaultWidths();
    const VehicleListLoad result = LoadVehicleList(m_list, widths, m_today);
    if (result == VehicleListLoad::Loaded || result == VehicleListLoad::Created)
        applyGridWidths(widths);
    redrawGrid();
    // Typing lands in the current vehicle's name, or in the first row's.
    const int row = std::max(1, m_list.rowOfFileName(m_state.settings.entry(entry::BaseName)));
    m_grid->setCurrentIndex(m_model->index(row - 1, 0));
    m_grid->setFocus(Qt::OtherFocusReason);
}

void ChooseVehicle::watchList()
{
    m_watch = new DataFolderWatch([] { return QStringList{kVehicleListFile}; },
                                  [this] { reloadChangedList(); }, this);
}

void ChooseVehicle::reloadChangedList()
{
    try {
        if (m_unsavedChanges || unchangedSince(m_list.loadedFile(), kVehicleListFile))
            return;
        // A message or window of its own may be up: its end is awaited.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this) {
            m_watch->retryLater();
            return;
        }
        const QModelIndex current = m_grid->currentIndex();
        loadList();
        m_grid->setCurrentIndex(current);
    } catch (...) {
        ReportError(QStringLiteral("Error loading vehicle list"), OdovaError::current(), 1);
    }
}

void ChooseVehicle::layoutChildren()
{
    // The grid is null until buildWidgets has made it, and stays so if that step failed early.
    if (!m_grid)
        return;
    const VehicleListLayout layout = layoutVehicleList(width(), height(), m_saveButton->sizeHint().height(),
                                                       m_nameLabel->sizeHint().width());
    m_nameLabel->setGeometry(layout.label);
    m_namePanel->setGeometry(layout.namePanel);
    m_alertLight->setGeometry(layout.alertLight);
    m_grid->setGeometry(layout.grid);
    // Must stand in the order in which layoutVehicleList returns the button rectangles, as they
    // are paired by index.
    const std::array<QPushButton*, 4> buttons{m_saveButton, m_selectButton, m_deleteRowButton, m_closeButton};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(layout.buttons.at(i));
}

void ChooseVehicle::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    try {
        layoutChildren();
        // Kept in twips, not pixels, so place() can restore the same size at another resolution.
        m_state.settings.setEntry(entry::VehicleListHeight,
                                  QString::number(pixelsToTwips(height(), logicalDpiOf(*this))));
    } catch (...) {
        tellUser(QStringLiteral("Error resizing Vehicle List: ") + OdovaError::current().text());
    }
}

bool ChooseVehicle::metric() const
{
    return m_state.settings.flag(entry::UnitSystem);
}

// Gives the list's row number: model row 4 is list row 5, and 0 means that no cell is current.
int ChooseVehicle::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void ChooseVehicle::setLightColours(const ColourPair& colours)
{
    setPanelColours(*m_alertLight, colours);
}

void ChooseVehicle::redrawGrid()
{
    m_model->refresh();
}

void ChooseVehicle::commitPendingEdit()
{
    m_delegate->commitOpenEditor();
}

void ChooseVehicle::markChanged(int row)
{
    try {
        // Set before the redraw, so a failure to redraw cannot lose the record of the change.
        m_unsavedChanges = true;
        m_model->refreshRow(row);
    } catch (...) {
        ReportError(QStringLiteral("Error setting vehicle grid change marker"), OdovaError::current(), 1,
                    row);
    }
}

// At least 1, since gridWidths and defaultWidths divide by it; a double, so the quotients keep
// their fractions.
double ChooseVehicle::characterWidth() const
{
    return std::max(1, m_grid->fontMetrics().averageCharWidth());
}

// Measures in characters rather than pixels, so a saved width fits other fonts: 140 pixels at 7
// per character gives 20.
VehicleColumnWidths ChooseVehicle::gridWidths() const
{
    VehicleColumnWidths widths{};
    for (int column = 0; column < VehicleList::Columns; ++column)
        widths.at(std::size_t(column)) = m_grid->columnWidth(column) / characterWidth();
    return widths;
}

void ChooseVehicle::applyGridWidths(const VehicleColumnWidths& widths)
{
    for (int column = 0; column < VehicleList::Columns; ++column)
        m_grid->setColumnWidth(column, int(std::lround(widths.at(std::size_t(column)) * characterWidth())));
}

// The columns share the grid's inner width: the grid less its frame, its
// row numbers and its vertical scroll bar (the list always has more rows
// than fit), so the first view shows all five. A column too narrow for its
// title gets the title's width, taken from the name column. Whole pixels
// each, rounded down, so that together they never need a horizontal scroll bar.
VehicleColumnWidths ChooseVehicle::defaultWidths() const
{
    const int inner = m_grid->width() - 2 * m_grid->frameWidth() -
                      m_grid->verticalHeader()->sizeHint().width() -
                      m_grid->verticalScrollBar()->sizeHint().width();
    std::array<double, VehicleList::Columns> pixels{};
    for (std::size_t column = 0; column < pixels.size(); ++column) {
        pixels.at(column) = std::floor(kDefaultWidthShares.at(column) * inner);
        const double title = m_grid->horizontalHeader()->sectionSizeHint(int(column));
        // With an inner width of 600 the shares are 240, 120, 120, 60 and 60. If just the last
        // title is too wide and needs 75, its column gets 75 and the name column falls to 225, so
        // the sum stays 600. The name column itself is not tested.
        if (column > 0 && pixels.at(column) < title) {
            pixels.at(0) -= title - pixels.at(column);
            pixels.at(column) = title;
        }
    }
    VehicleColumnWidths widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths.at(column) = pixels.at(column) / characterWidth();
    return widths;
}

QString ChooseVehicle::cellText(int row, int column)
{
    if (m_displayStopped)
        return {};
    try {
        return vehicleCellText(m_list, row, column, metric(), m_today);
    } catch (...) {
        if (ReportError(QStringLiteral("Error transferring data from memory to vehicle list display"),
                        OdovaError::current(), 1, row, column,
                        MessageService::OkCancelQuestion) == MessageService::Cancel)
            m_displayStopped = true;
        return {};
    }
}

std::optional<ColourPair> ChooseVehicle::cellColours(int row, int column)
{
    if (m_displayStopped)
        return std::nullopt;
    try {
        if (column == VehicleList::Name)
            return nameCellColours(m_alertStates.at(std::size_t(row - 1)));
        if (column == VehicleList::FileName)
            return fileNameColours();
    } catch (...) {
        if (ReportError(QStringLiteral("Error setting Vehicle List Alerts colors"), OdovaError::current(), 1,
                        row, column, MessageService::OkCancelQuestion) == MessageService::Cancel)
            m_displayStopped = true;
    }
    return std::nullopt;
}

void ChooseVehicle::validateCell(int row, int column, QString& text)
{
    try {
        ValidateVehicleCell(m_list, row, column, text, m_fileNameMarker, metric(), QDate::currentDate());
    } catch (...) {
        ReportError(QStringLiteral("Error validating vehicle list data"), OdovaError::current(), 1, row,
                    column);
    }
}

void ChooseVehicle::storeCell(int row, int column, const QString& text)
{
    try {
        // An edit that ends with the same text does not mark the list, so closing asks nothing on
        // its account.
        if (m_list.cell(row, column) == text)
            return;
        m_list.setCell(row, column, text);
        markChanged(row);
    } catch (...) {
        ReportError(QStringLiteral("Error transferring vehicle list data from table to memory"),
                    OdovaError::current(), 1, row, column);
    }
}

// Returns the code that goes on to be handled as a key; 0 swallows it.
int ChooseVehicle::filterKey(int code, bool editing)
{
    try {
        const QModelIndex current = m_grid->currentIndex();
        // Enter outside an edit selects, as a double-click does; in an edit
        // it ends the edit (the grid's own handling).
        if (!editing && !m_delegate->hasOpenEditor() && (code == '\r' || code == '\n')) {
            selectVehicle();
            return 0;
        }
        // Without a current cell column() is -1, so the rule is given column 0, and the tests
        // below skip both actions.
        const VehicleKey key = filterVehicleKey(code, current.column() + 1, editing);
        if (current.isValid() && key.action == VehicleKey::OpenEditor)
            m_grid->edit(current);
        if (current.isValid() && key.action == VehicleKey::AdvanceType)
            toggleType(current.row() + 1);
        return key.code;
    } catch (...) {
        ReportError(QStringLiteral("Error filtering vehicle list key presses"), OdovaError::current(), 1,
                    code);
        return 0;
    }
}

void ChooseVehicle::startEdit(QWidget* editor, int row, int column)
{
    // A base name longer than 8 characters could not name the data files.
    constexpr int kMaxFileNameLength = 8;
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && column == VehicleList::FileName)
        line->setMaxLength(kMaxFileNameLength);
    try {
        // Taken as the edit opens and kept in a member, because validateCell needs it when the
        // edit ends.
        m_fileNameMarker = FileNameMarker(m_list, row, column);
    } catch (...) {
        ReportError(QStringLiteral("Error setting vehicle list file name marker"), OdovaError::current(), 1,
                    row, column);
    }
}

void ChooseVehicle::cellClicked(const QModelIndex& index)
{
    if (index.column() + 1 == VehicleList::Type)
        toggleType(index.row() + 1);
}

void ChooseVehicle::cellDoubleClicked()
{
    try {
        selectVehicle();
    } catch (...) {
        ReportError(QStringLiteral("Error with Vehicle Grid double-click"), OdovaError::current(), 1);
    }
}

void ChooseVehicle::toggleType(int row)
{
    try {
        // The Type column is not editable in the grid, so the new type goes straight to the list
        // without storeCell, and the row is marked here.
        const QString type = heldType(m_list.cell(row, VehicleList::Type), metric());
        m_list.setCell(row, VehicleList::Type, nextType(type, metric()));
        markChanged(row);
    } catch (...) {
        ReportError(QStringLiteral("Toggle error in vehicle list"), OdovaError::current(), 1, row);
    }
}

void ChooseVehicle::save()
{
    try {
        commitPendingEdit();
        const bool saved = SaveVehicleList(m_list, gridWidths(), m_today);
        redrawGrid();
        if (saved)
            m_unsavedChanges = false;
    } catch (...) {
        ReportError(QStringLiteral("Error saving vehicle list to disk"), OdovaError::current(), 1);
    }
}

void ChooseVehicle::selectVehicle()
{
    int row = 0;
    Operation select(QStringLiteral("Error selecting vehicle"), QDate::currentDate());
    select.naming(row);
    select.run([&] {
        select.at(1);
        commitPendingEdit();
        m_state.vehicleSelected = true;
        row = currentRow();
        select.at(2);
        if (row == 0 || !isSelectable(m_list, row)) {
            tellUser(selectionRefusedText());
            return;
        }
        select.at(3);
        storeSelectedVehicle(m_state.settings, m_list, row, select.today());
        select.at(4);
        const QString& name = m_state.settings.entry(entry::VehicleName);
        m_namePanel->setText(name);
        m_state.mainWindow->setCaption(QStringLiteral("Odova: ") + name);
        select.at(5);
        setAlertsAfterSelection();
    });
}

void ChooseVehicle::setAlertsAfterSelection()
{
    try {
        LoadAlertSummary(m_state);
        m_state.mainWindow->updateAlertsButton();
        setLightColours(alertLightColours(m_state.settings.entry(entry::AlertState)));
        showForecast();
    } catch (...) {
        ReportError(QStringLiteral("Error setting alerts from Vehicle List"), OdovaError::current(), 1);
    }
}

// The forecast only informs: the light's colour keeps to the alert rules.
void ChooseVehicle::showForecast()
{
    const QString baseName = m_state.settings.entry(entry::BaseName);
    const auto due = isSafeBaseName(baseName) ? vehicleEarliestForecast(baseName, m_today) : std::nullopt;
    m_alertLight->setToolTip(due ? QStringLiteral("Next reading alert due ") + forecastText(due) : QString());
}

void ChooseVehicle::deleteRow()
{
    int row = 0;
    try {
        commitPendingEdit();
        row = currentRow();
        if (row == 0)
            return;
        if (MessageService::show(QStringLiteral("Delete the highlighted Row?"),
                                 MessageService::YesNoExclamation,
                                 QStringLiteral("Warning")) == MessageService::No)
            return;
        // Created after the question; it goes out of scope before the catch runs, so an error
        // message does not appear under it.
        Hourglass hourglass;
        m_list.deleteRow(row);
        // A light shown for a vehicle moves up with it.
        std::move(m_alertStates.begin() + row, m_alertStates.end(), m_alertStates.begin() + row - 1);
        // With four states 1, 2, 3, 4 and row 2 deleted, the move gives 1, 3, 4, 4, and clearing
        // the last gives 1, 3, 4, 0. For the last row the move is empty and just this clearing
        // acts.
        m_alertStates.back() = 0;
        // Set directly rather than through markChanged, which redraws one row; here the rows below
        // have all moved.
        m_unsavedChanges = true;
        redrawGrid();
    } catch (...) {
        ReportError(QStringLiteral("Error removing vehicle from list"), OdovaError::current(), 1, row);
    }
}

void ChooseVehicle::evaluateAlerts()
{
    try {
        Hourglass hourglass;
        commitPendingEdit();
        EvaluateListAlerts(m_state, m_list, m_alertStates, QDate::currentDate());
        redrawGrid();
    } catch (...) {
        ReportError(QStringLiteral("Error setting Vehicle List Alerts"), OdovaError::current(), 1);
    }
}

void ChooseVehicle::reject()
{
    try {
        commitPendingEdit();
        if (m_unsavedChanges) {
            // The same question as for the category table, asked for the list.
            if (MessageService::show(
                    QStringLiteral("Data has changed, but has not been saved.  Continue anyway?"),
                    MessageService::YesNoQuestion, QStringLiteral("Caution")) == MessageService::No)
                return;
            m_unsavedChanges = false;
        }
        // Lets the cells draw again if the window is reopened.
        m_displayStopped = false;
    } catch (...) {
        ReportError(QStringLiteral("Error exiting Vehicle List form"), OdovaError::current(), 1);
    }
    // Outside the try, so the window closes even after a failure above; only the answer No keeps
    // it open.
    QDialog::reject();
}

} // namespace odova
