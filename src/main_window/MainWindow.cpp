// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/MainWindow.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFolderAccess.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/FilteringDelegate.h"
#include "core/ui/GridKeyFilter.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PaletteWatch.h"
#include "core/ui/PanelLook.h"
#include "core/ui/UnboundGridModel.h"
#include "core/ui/WindowPlacement.h"
#include "main_window/CategoryGrid.h"
#include "main_window/TableEditing.h"
#include "main_window/WindowLayout.h"

#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

namespace odova {

namespace {

// Design size and place of the window, in twips.
constexpr int kDesignLeft = 456;
constexpr int kDesignTop = 1632;
// A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel: 9156 by 5568 twips is about 610 by
// 371 pixels.
constexpr int kDesignWidth = 9156;
constexpr int kDesignHeight = 5568;

// The menu owns the action returned, so a caller may connect it without keeping it. The default
// key sequence is empty and gives no shortcut.
QAction* addMenuItem(QMenu* menu, const QString& caption, const QString& name,
                     const QKeySequence& shortcut = QKeySequence())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

// A command whose window comes later: shown, not yet usable.
void addLaterMenuItem(QMenu* menu, const QString& caption, const QString& name,
                      const QKeySequence& shortcut = QKeySequence())
{
    addMenuItem(menu, caption, name, shortcut)->setEnabled(false);
}

void addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// The buttons take the focus from the keyboard only, so a click leaves it in
// the grid; Return presses the focused one, as Space does.
void setUpPanelButton(QPushButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(true);
    setPanelColours(*button, greyPanelColours());
}

// The window's grey, behind the bars and buttons.
QPalette windowPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, windowGrey());
    return palette;
}

} // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Odova"));
    showCaption(programTitle());
    setPalette(windowPalette(palette()));
    setAutoFillBackground(true);
    const double dpi = logicalDpiOf(*this);
    setGeometry(twipsToPixels(kDesignLeft, dpi), twipsToPixels(kDesignTop, dpi),
                twipsToPixels(kDesignWidth, dpi), twipsToPixels(kDesignHeight, dpi));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_topBar = new QFrame(central);
    m_topBar->setObjectName(QStringLiteral("Shape2"));
    m_topBar->setFrameShape(QFrame::Panel);
    m_bottomBar = new QFrame(central);
    m_bottomBar->setObjectName(QStringLiteral("Shape1"));
    m_bottomBar->setFrameShape(QFrame::Panel);
    createGrid();
    createButtons();
    createMenus();
    // No vehicle is open until SetWindow says otherwise: a window shown over
    // it at start (the About box) shows no table or buttons of none.
    WindowFeatures(programTitle(), false, false, false, false, false);
    // A desktop that turns dark or light gives the window its colours again.
    whenPaletteChanges(*this, [this] { recolour(); });

    m_state.mainWindow = this;
}

MainWindow::~MainWindow()
{
    // An editor still open when the window goes commits as the grid dies,
    // after this window is gone: the grid's model no longer asks it.
    m_model->detach();
    m_state.mainWindow = nullptr;
}

void MainWindow::createGrid()
{
    m_grid = new CategoryGrid(centralWidget());
    UnboundGridModel::Source source;
    source.cellText = [this](int row, int column) { return displayText(row, column); };
    source.editText = [this](int row, int column) { return editText(row, column); };
    source.store = [this](int row, int column, const QString& text) {
        const CellValue value = ValidateCell(m_state, row, column, text, QDate::currentDate());
        if (KeepDoubtfulReading(m_state, row, column, value))
            storeEditedCell(row, column, value);
        else
            returnToCell(row, column, text);
    };
    source.colours = [this](int row, int column) { return cellColours(row, column); };
    // The derived columns are computed, never typed, and light yellow.
    const auto derived = [this](int column) {
        return column > CategoryTable::StoredColumns ||
               categoryColumns(m_state.currentCategory).column(column).isDerived();
    };
    source.editable = [derived](int, int column) { return !derived(column); };
    source.columnColours = [derived](int column) -> std::optional<ColourPair> {
        if (derived(column))
            return derivedColours();
        return std::nullopt;
    };
    m_model = new UnboundGridModel(std::move(source), this);
    m_model->setShape(CategoryTable::Rows, CategoryTable::Columns);
    m_grid->setModel(m_model);
    m_keyFilter = new GridKeyFilter(m_grid, [this](int code, bool editing) {
        return FilterKey(m_state, *this, code, editing, QDate::currentDate());
    });
    m_grid->setFilteringDelegate(new FilteringDelegate(m_keyFilter, m_grid));
}

void MainWindow::createButtons()
{
    QWidget* central = centralWidget();
    // Buttons count from 0 and categories from 1: m_topButtons[0] is category 1, is named
    // TopButton1 and takes Ctrl+1.
    for (int i = 0; i < int(m_topButtons.size()); ++i) {
        auto* button = new QPushButton(categoryTitle(m_state.settings, i + 1), central);
        button->setObjectName(QStringLiteral("TopButton%1").arg(i + 1));
        button->setCheckable(true);
        setUpPanelButton(button);
        // A click only shows the category; the look follows the category shown.
        connect(button, &QPushButton::clicked, this, [this, i, button] {
            // Qt has already toggled a checkable button when clicked arrives, so the check is
            // first set back to match the category still shown. With category 1 shown, a click on
            // button 3 unchecks it again, and a click on button 1 leaves it checked.
            // SelectCategory then handles the change.
            button->setChecked(m_state.currentCategory == i + 1);
            SelectCategory(i + 1);
        });
        // The titles are the user's, so the categories take Ctrl+1 to Ctrl+9.
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), this), &QShortcut::activated,
                button, [button] {
                    // The shortcut belongs to the window and not to the button, so it also fires
                    // while the category buttons are hidden. Without this test a hidden button
                    // could still select a category. Going through click() gives the key the same
                    // path as the mouse.
                    if (button->isVisible())
                        button->click();
                });
        m_topButtons[i] = button;
    }
    // The position of a caption is the index passed to BottomButtonClick: 0 is Save, 4 is Delete
    // Row. Changing the order here means changing that function too, and there must be a caption
    // for each entry of m_bottomButtons.
    const QStringList captions{QStringLiteral("&Save"), QStringLiteral("&Recalculate"),
                               QStringLiteral("S&ort..."), QStringLiteral("F&ill..."),
                               QStringLiteral("&Delete Row")};
    for (int i = 0; i < int(m_bottomButtons.size()); ++i) {
        auto* button = new QPushButton(captions[i], central);
        button->setObjectName(QStringLiteral("BButton%1").arg(i));
        setUpPanelButton(button);
        connect(button, &QPushButton::clicked, this, [this, i] { BottomButtonClick(i); });
        m_bottomButtons[i] = button;
    }
}

void MainWindow::createMenus()
{
    // Black on the window's grey, the disabled menus dark enough to read.
    setPanelBackground(*menuBar(), greyPanelColours());
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MFile"));
    connect(addMenuItem(file, QStringLiteral("&Vehicle List..."), QStringLiteral("MOpen"),
                        QKeySequence(Qt::CTRL | Qt::Key_L)),
            &QAction::triggered, this, &MainWindow::OpenVehicleList);
    addSeparator(file, QStringLiteral("MSep1"));
    connect(addMenuItem(file, QStringLiteral("&Setup..."), QStringLiteral("MSetup"),
                        QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::OpenSetup);
    m_printAction = addMenuItem(file, QStringLiteral("&Print..."), QStringLiteral("MPrint"),
                                QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_printAction, &QAction::triggered, this, &MainWindow::PrintTable);
    m_vehicleActions << addMenuItem(file, QStringLiteral("&Export Tables..."), QStringLiteral("MExport"));
    connect(m_vehicleActions.back(), &QAction::triggered, this, &MainWindow::ExportTables);
    m_vehicleActions << addMenuItem(file, QStringLiteral("&Import from Other Programs..."),
                                    QStringLiteral("MImportOther"));
    connect(m_vehicleActions.back(), &QAction::triggered, this, &MainWindow::ImportFromOtherPrograms);
    addSeparator(file, QStringLiteral("MSep3"));
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("MExit")), &QAction::triggered, this,
            &MainWindow::ExitCommand);

    m_analyzeMenu = menuBar()->addMenu(QStringLiteral("&Analyze"));
    m_analyzeMenu->setObjectName(QStringLiteral("MAnalysis"));
    connect(addMenuItem(m_analyzeMenu, QStringLiteral("&Statistics..."), QStringLiteral("MStats")),
            &QAction::triggered, this, &MainWindow::OpenStatistics);
    connect(addMenuItem(m_analyzeMenu, QStringLiteral("&Graphs..."), QStringLiteral("MGraphs")),
            &QAction::triggered, this, &MainWindow::StartGraphs);
    addLaterMenuItem(m_analyzeMenu, QStringLiteral("&Fleet..."), QStringLiteral("MFleet"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MHelp"));
    QAction* helpItem = addMenuItem(help, QStringLiteral("&Help && Info."), QStringLiteral("MVHelp"));
    showHelpKey(helpItem);
    connect(helpItem, &QAction::triggered, this, &MainWindow::OpenHelp);
    connect(addMenuItem(help, QStringLiteral("&About"), QStringLiteral("MAbout")), &QAction::triggered, this,
            &MainWindow::OpenAbout);
    addHelpKey(this, QStringLiteral("main-window"));
}

// A program that opened its folder read-only says so in its caption, so
// that two windows on one folder are told apart before a save is refused.
void MainWindow::showCaption(const QString& caption)
{
    setWindowTitle(isDataFolderReadOnly() ? caption + QStringLiteral(" (read-only)") : caption);
}

void MainWindow::WindowFeatures(const QString& caption, bool grid, bool top, bool analyze, bool print,
                                bool bottom)
{
    try {
        showCaption(caption);
        m_grid->setVisible(grid);
        if (m_topBar->isVisibleTo(this) != top) {
            m_topBar->setVisible(top);
            for (QPushButton* button : m_topButtons)
                button->setVisible(top);
        }
        m_analyzeMenu->setEnabled(analyze);
        m_analyzeMenu->menuAction()->setEnabled(analyze);
        m_printAction->setEnabled(print);
        for (QAction* action : m_vehicleActions)
            action->setEnabled(analyze);
        if (m_bottomBar->isVisibleTo(this) != bottom) {
            m_bottomBar->setVisible(bottom);
            for (QPushButton* button : m_bottomButtons)
                button->setVisible(bottom);
        }
    } catch (...) {
        ReportError(QStringLiteral("Error setting window features"), OdovaError::current(), 1);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A minimized window keeps its last arrangement, as its size then says nothing about the room
    // for the grid.
    if (!isMinimized())
        arrange();
}

// The grey parts, the category buttons (the selected one in the accent
// colour, Alerts in its alert colour) and the bottom buttons take the
// colours of the desktop palette now in use.
void MainWindow::recolour()
{
    setPalette(windowPalette(palette()));
    setPanelBackground(*menuBar(), greyPanelColours());
    const ColourPair accent = accentColours(colourFromNumber(m_state.settings.number(entry::AccentColour)));
    for (QPushButton* button : m_topButtons)
        setPanelColours(*button, button->isChecked() ? accent : greyPanelColours());
    for (QPushButton* button : m_bottomButtons)
        setPanelColours(*button, greyPanelColours());
    // The Alerts button's room follows whether its alert red takes bold text.
    arrange();
    if (m_state.settings.entry(entry::BaseName).isEmpty())
        return;
    updateAlertsButton(QDate::currentDate());
    SetBottomButtons();
}

// Places the children of the central widget by hand, as no Qt layout manages them. Hidden parts
// are placed too, so WindowFeatures can show them later without arranging the window again.
void MainWindow::arrange()
{
    try {
        const QSize inner = centralWidget()->size();
        // The height follows the window's font: text 16 pixels high gives buttons of 26 pixels.
        const int buttonHeight = fontMetrics().height() + 10;
        // The Alerts caption as a due alert draws it: bold, white on red.
        QFont alertsFont = font();
        alertsFont.setBold(needsBoldText(dueColours()));
        // The caption is measured in the due style whether or not an alert is due, so the width
        // handed to ArrangeWindow does not change when one becomes due.
        const int alertsWidth = QFontMetrics(alertsFont).horizontalAdvance(QStringLiteral("Alerts"));
        const WindowLayout layout =
            ArrangeWindow(inner.width(), inner.height(), alertsWidth, buttonHeight, buttonHeight);
        for (int i = 0; i < int(m_topButtons.size()); ++i)
            m_topButtons[i]->setGeometry(layout.categoryButtons[i]);
        for (int i = 0; i < int(m_bottomButtons.size()); ++i)
            m_bottomButtons[i]->setGeometry(layout.bottomButtons[i]);
        m_topBar->setGeometry(layout.topBar);
        m_bottomBar->setGeometry(layout.bottomBar);
        m_grid->setGeometry(layout.grid);
    } catch (...) {
        ReportError(QStringLiteral("Error resizing window"), OdovaError::current(), 1);
    }
}

} // namespace odova
