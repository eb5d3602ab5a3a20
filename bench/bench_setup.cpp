// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The Setup windows against the least the toolkit does for the same work:
// Setup opened and loaded against a bare dialog with the same widgets; the
// accent colour applied to a main window showing a 2000-row Fuel table
// against one repaint of that grid; the grid's rows cut to 12 and back to
// 2000 against the same on a bare table view showing the same texts.
#include "FuelFixture.h"
#include "RatioReporter.h"
#include "StartedProgram.h"

#include "core/AppState.h"
#include "core/MainWindowLink.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "setup/Setup.h"
#include "testsupport/FakeMainWindow.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <vector>

using namespace odova;

namespace {

using bench::FuelFixture;

// Setup's widgets without its rules: 11 text boxes, 13 options, 7 buttons,
// 2 check boxes in 5 frames, laid out and sized.
void buildBareSetup(QDialog& dialog)
{
    // The frames and their widgets are made without a parent. Adding them to a layout hands them
    // to the widget which that layout serves, and in the end to the dialog, which frees them.
    auto* categories = new QGroupBox(QStringLiteral("Categories"));
    auto* categoryGrid = new QGridLayout(categories);
    // A button group is no widget and no layout adopts it, so it needs the dialog as its parent to
    // be freed.
    auto* categoryOptions = new QButtonGroup(&dialog);
    for (int i = 0; i < 8; ++i) {
        auto* box = new QLineEdit(QStringLiteral("Title"));
        box->setMaxLength(25);
        auto* option = new QRadioButton;
        // The options get the ids 1 to 8, and the two below them 10 and 11; id 9 stays unused.
        categoryOptions->addButton(option, i + 1);
        categoryGrid->addWidget(box, i, 0);
        categoryGrid->addWidget(option, i, 1);
    }
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Last Selected"));
        categoryOptions->addButton(option, 10 + i);
        // Rows 8 and 9 follow the eight title rows, and each option spans both columns, as it has
        // no text box beside it.
        categoryGrid->addWidget(option, 8 + i, 0, 1, 2);
    }
    auto* vehicles = new QGroupBox(QStringLiteral("Default Vehicle"));
    auto* vehicleColumn = new QVBoxLayout(vehicles);
    auto* vehicleOptions = new QButtonGroup(&dialog);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QStringLiteral("Show Vehicle List"));
        vehicleOptions->addButton(option, i);
        vehicleColumn->addWidget(option);
    }
    auto* alerts = new QGroupBox(QStringLiteral("Alerts"));
    auto* warning = new QGroupBox(QStringLiteral("Early Warning"));
    auto* warningColumn = new QVBoxLayout(warning);
    // These three and the eight titles make the 11 text boxes.
    for (int i = 0; i < 3; ++i)
        warningColumn->addWidget(new QLineEdit(QStringLiteral("30")));
    warningColumn->addWidget(new QPushButton(QStringLiteral("Set")));
    (new QVBoxLayout(alerts))->addWidget(warning);
    auto* misc = new QGroupBox(QStringLiteral("Misc."));
    auto* miscColumn = new QVBoxLayout(misc);
    // With Set above and Close below, these five make the 7 buttons.
    for (int i = 0; i < 5; ++i)
        miscColumn->addWidget(new QPushButton(QStringLiteral("Advanced Setup...")));
    miscColumn->addWidget(new QCheckBox(QStringLiteral("Display \"About\" at startup")));
    miscColumn->addWidget(new QCheckBox(QStringLiteral("Adjustable column widths")));
    // Made with the dialog as its parent, this becomes the dialog's own layout, so the four frames
    // and Close become its children.
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(categories, 0, 0);
    layout->addWidget(vehicles, 1, 0);
    layout->addWidget(alerts, 0, 1);
    layout->addWidget(misc, 1, 1);
    layout->addWidget(new QPushButton(QStringLiteral("Close")), 2, 0, 1, 2);
    // button() looks up by id, not by position, and gives null for an unknown id, so 10 and 0 must
    // stay among the ids given above. Each group keeps its own single choice, so both can be
    // checked at once.
    categoryOptions->button(10)->setChecked(true);
    vehicleOptions->button(0)->setChecked(true);
    // Makes the layout work out its size hints although the dialog is never shown, so this work is
    // part of the timing.
    dialog.adjustSize();
}

// Each pass constructs and destroys a Setup, and both are timed. The state, the window and the
// link are made once, outside the loop, and outlive each Setup.
void SetupOpenLoad(benchmark::State& bench)
{
    AppState state;
    state.settings.setEntry(entry::FirstCategoryTitle, QStringLiteral("Fuel"));
    state.settings.setEntry(entry::WarningDays, QStringLiteral("30"));
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    test::FakeMainWindow link(state);
    link.window = &mainWindow;
    link.resizable = true;
    for (auto _ : bench) {
        Setup setup(state, &mainWindow);
        benchmark::DoNotOptimize(setup.size());
    }
}

void BareSetupDialog(benchmark::State& bench)
{
    QWidget mainWindow;
    for (auto _ : bench) {
        // On the stack, so it is destroyed at the end of each pass and leaves its parent's list of
        // children before the parent goes.
        QDialog dialog(&mainWindow);
        buildBareSetup(dialog);
        benchmark::DoNotOptimize(dialog.size());
    }
}

// The program started with its grid painted once, so that a repaint in the
// timed loop paints the exposed window.
bool startPainted(benchmark::State& bench, MainProgram& program, const FuelFixture& fixture)
{
    // On false the callers must return before their loop, as there is no started window to work
    // on.
    if (!bench::startProgram(bench, program, fixture))
        return false;
    bench::waitForPaint(program.window()->grid()->viewport());
    return true;
}

// Two colours in turn, so that every pass changes the colour, and the grid
// repainted with it.
void SetupColourApplied(benchmark::State& bench)
{
    FuelFixture fixture;
    // Declared after the fixture, so the program is destroyed while the fixture still exists.
    MainProgram program;
    if (!startPainted(bench, program, fixture))
        return;
    MainWindowLink& link = *program.state().mainWindow;
    QWidget* viewport = program.window()->grid()->viewport();
    const QColor colours[] = {QColor(0, 128, 255), QColor(128, 0, 0)};
    int pass = 0;
    for (auto _ : bench) {
        // The increment comes first: pass 1 takes the second colour, pass 2 the first, and so on,
        // so no pass applies the colour set by the one before it.
        link.applyAccentColour(colours[++pass % 2]);
        // repaint() paints before it returns. update() would only queue the painting for the event
        // loop, which does not run inside the timed loop.
        viewport->repaint();
    }
}

// A table model over ready texts whose row count changes: the least a model
// can do.
class RowsModel : public QAbstractTableModel {
public:
    // The row count is read from m_texts, not from the parameter, which is already moved from.
    // This relies on m_texts being declared before m_rows, since members are initialised in the
    // order of declaration.
    RowsModel(std::vector<QStringList> texts, QObject* parent)
        : QAbstractTableModel(parent), m_texts(std::move(texts)), m_rows(int(m_texts.size()))
    {
    }
    // Changes only the number of rows offered; the texts stay, so rows can be cut and restored.
    // The number must lie between 0 and the count of texts, as data() does not check the row. The
    // reset makes attached views drop what they hold about the old rows.
    void setRows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    // A valid parent is a cell, and cells of a table have no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override
    {
        // The first row stands for all, so the rows must be equally long. The test for an empty
        // list comes first because front() needs an element.
        return parent.isValid() || m_texts.empty() ? 0 : int(m_texts.front().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Answers only for the text; for other roles the empty QVariant leaves the view to its
        // defaults.
        return role == Qt::DisplayRole ? QVariant(m_texts[std::size_t(index.row())][index.column()])
                                       : QVariant();
    }

private:
    std::vector<QStringList> m_texts;
    int m_rows;
};

// Copies the display text of each cell, hidden columns included, so that column numbers stay the
// same as in the source model. A cell without a text gives an empty string.
std::vector<QStringList> shownTexts(const QAbstractItemModel& model)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        rows.push_back(texts);
    }
    return rows;
}

void SetupRowsCutAndRestored(benchmark::State& bench)
{
    FuelFixture fixture;
    MainProgram program;
    if (!startPainted(bench, program, fixture))
        return;
    MainWindowLink& link = *program.state().mainWindow;
    QWidget* viewport = program.window()->grid()->viewport();
    for (auto _ : bench) {
        // Each pass ends with the 2000 rows it began with, so all passes do the same work. The
        // repaint after each change makes both states get drawn; with one at the end, the 12 rows
        // would never be painted.
        link.setRowsOffered(12);
        viewport->repaint();
        link.setRowsOffered(2000);
        viewport->repaint();
    }
}

void BareTableRowsCutAndRestored(benchmark::State& bench)
{
    FuelFixture fixture;
    // Started only to lend its grid's texts, font and sizes; the timed loop does not touch it.
    MainProgram program;
    if (!startPainted(bench, program, fixture))
        return;
    QTableView view;
    const CategoryGrid* grid = program.window()->grid();
    // The view is the model's parent and frees it. The grid must offer at least 2000 rows at this
    // point, as the loop below restores that many from these copied texts.
    auto* model = new RowsModel(shownTexts(*grid->model()), &view);
    view.setModel(model);
    view.setFont(grid->font());
    // Equal row heights, column widths and hidden columns, with the equal size set below, let the
    // same cells fall into view, so both tables paint a like number of texts.
    view.verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    for (int column = 0; column < model->columnCount(QModelIndex()); ++column) {
        view.setColumnWidth(column, grid->columnWidth(column));
        view.setColumnHidden(column, grid->isColumnHidden(column));
    }
    view.resize(grid->size());
    view.show();
    // Until the window system exposes the window, a repaint draws nothing, and the loop would time
    // too little. windowHandle() is valid here because show() has created the window.
    while (!view.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    for (auto _ : bench) {
        model->setRows(12);
        view.viewport()->repaint();
        model->setRows(2000);
        view.viewport()->repaint();
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("SetupOpenLoad", SetupOpenLoad)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareSetupDialog", BareSetupDialog)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SetupColourApplied", SetupColourApplied)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SetupRowsCutAndRestored", SetupRowsCutAndRestored)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareTableRowsCutAndRestored", BareTableRowsCutAndRestored)
        ->Unit(benchmark::kMicrosecond);
    addRatio("Setup opened and loaded", "SetupOpenLoad", "BareSetupDialog", 2,
             "a bare dialog with the same widgets, made and shown.");
    addRatio("Accent colour applied", "SetupColourApplied", "MainWindowRepaint", 1.3,
             "one repaint of the main window's grid showing the 2000-row Fuel table.");
    addRatio("Rows cut to 12 and restored", "SetupRowsCutAndRestored", "BareTableRowsCutAndRestored", 1.5,
             "the rows of a bare table view of the same texts cut to 12 and back to 2000.");
    return true;
}();

} // namespace
