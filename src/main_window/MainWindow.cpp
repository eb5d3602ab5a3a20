#include "main_window/MainWindow.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ChangeWarning.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/SettingsFiles.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace odova {

namespace {

// Design size and place of the window, in twips at 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;
const QRect kDesignGeometry(456 / kTwipsPerPixel, 1632 / kTwipsPerPixel, 9156 / kTwipsPerPixel,
                            5568 / kTwipsPerPixel);

QAction* addMenuItem(QMenu* menu, const QString& caption, const QString& name,
                     const QKeySequence& shortcut = QKeySequence())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

void addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

} // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Odova"));
    setWindowTitle(programTitle());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setGeometry(kDesignGeometry);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    m_topBar = new QFrame(central);
    m_topBar->setObjectName(QStringLiteral("Shape2"));
    m_bottomBar = new QFrame(central);
    m_bottomBar->setObjectName(QStringLiteral("Shape1"));
    m_grid = new QTableView(central);
    m_grid->setObjectName(QStringLiteral("Table1"));
    createButtons();
    createMenus();
}

void MainWindow::createButtons()
{
    QWidget* central = centralWidget();
    for (int i = 0; i < int(m_topButtons.size()); ++i) {
        auto* button = new QPushButton(categoryTitle(m_state.settings, i + 1), central);
        button->setObjectName(QStringLiteral("TopButton%1").arg(i + 1));
        m_topButtons[i] = button;
    }
    const QStringList captions{QStringLiteral("Save"), QStringLiteral("Recalculate"), QStringLiteral("Sort..."),
                               QStringLiteral("Fill..."), QStringLiteral("Delete Row")};
    for (int i = 0; i < int(m_bottomButtons.size()); ++i) {
        auto* button = new QPushButton(captions[i], central);
        button->setObjectName(QStringLiteral("BButton%1").arg(i));
        m_bottomButtons[i] = button;
    }
}

void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MFile"));
    addMenuItem(file, QStringLiteral("&Vehicle List..."), QStringLiteral("MOpen"), QKeySequence(Qt::CTRL | Qt::Key_L))
        ->setEnabled(false);
    addSeparator(file, QStringLiteral("MSep1"));
    addMenuItem(file, QStringLiteral("&Setup..."), QStringLiteral("MSetup"), QKeySequence(Qt::CTRL | Qt::Key_S))
        ->setEnabled(false);
    m_printAction =
        addMenuItem(file, QStringLiteral("&Print..."), QStringLiteral("MPrint"), QKeySequence(Qt::CTRL | Qt::Key_P));
    addSeparator(file, QStringLiteral("MSep3"));
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("MExit")), &QAction::triggered, this,
            &MainWindow::ExitCommand);

    m_analyzeMenu = menuBar()->addMenu(QStringLiteral("&Analyze"));
    m_analyzeMenu->setObjectName(QStringLiteral("MAnalysis"));
    addMenuItem(m_analyzeMenu, QStringLiteral("&Statistics..."), QStringLiteral("MStats"))->setEnabled(false);
    addMenuItem(m_analyzeMenu, QStringLiteral("&Graphs..."), QStringLiteral("MGraphs"))->setEnabled(false);
    addMenuItem(m_analyzeMenu, QStringLiteral("&Fleet..."), QStringLiteral("MFleet"))->setEnabled(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MHelp"));
    addMenuItem(help, QStringLiteral("&Help && Info."), QStringLiteral("MVHelp"))->setEnabled(false);
    addMenuItem(help, QStringLiteral("&About"), QStringLiteral("MAbout"))->setEnabled(false);
}

void MainWindow::SetWindow()
{
    int location = 0;
    try {
        // Without a vehicle no alert may show.
        location = 3;
        m_state.settings.setEntry(entry::HighestReading, QString());
        m_state.settings.setEntry(entry::EarliestDueDate, QString());
        m_state.settings.setEntry(entry::LowestDueReading, QStringLiteral("999999"));
        WindowFeatures(QStringLiteral("Odova"), false, false, false, false, false);
    } catch (...) {
        ReportError(QStringLiteral("Error setting window"), OdovaError::current(), location);
    }
}

void MainWindow::WindowFeatures(const QString& caption, bool grid, bool top, bool analyze, bool print, bool bottom)
{
    try {
        setWindowTitle(caption);
        m_grid->setVisible(grid);
        if (m_topBar->isVisibleTo(this) != top) {
            m_topBar->setVisible(top);
            for (QPushButton* button : m_topButtons)
                button->setVisible(top);
        }
        m_analyzeMenu->setEnabled(analyze);
        m_printAction->setEnabled(print);
        if (m_bottomBar->isVisibleTo(this) != bottom) {
            m_bottomBar->setVisible(bottom);
            for (QPushButton* button : m_bottomButtons)
                button->setVisible(bottom);
        }
    } catch (...) {
        ReportError(QStringLiteral("Error setting window features"), OdovaError::current(), 1);
    }
}

bool MainWindow::confirmAndSaveForExit()
{
    if (ChangeWarning(m_state) == MessageService::No)
        return false;
    SaveSettings(m_state);
    SaveColumnWidths(m_state);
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
