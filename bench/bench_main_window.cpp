// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The main window as the program starts, showing a full Fuel table, against
// a bare table view over a plain model serving the same texts, with the same
// columns, widths, font and rows visible: the time to the first paint, and
// one repaint of the visible grid. A start is timed from its first step to
// the grid's first paint; closing the window after is not. The Alerts table
// with its forecast column repaints within the same goal: the pace is read
// once as the table loads, never while painting.
#include "FuelFixture.h"
#include "RatioReporter.h"
#include "StartedProgram.h"

#include "core/Categories.h"
#include "core/RecordWriter.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <memory>
#include <vector>

using namespace odova;

namespace {

using bench::FuelFixture;
using bench::startProgram;
using bench::waitForPaint;

// What the started program's grid shows: its texts and its geometry.
struct GridLook {
    QSize size;
    QFont font;
    int rowHeight = 0;
    std::vector<int> columnWidths; // 0: hidden
    QStringList headers;
    std::vector<QStringList> rows;
};

GridLook lookOf(const QTableView& grid)
{
    GridLook look;
    const QAbstractItemModel* model = grid.model();
    look.size = grid.size();
    look.font = grid.font();
    look.rowHeight = grid.verticalHeader()->defaultSectionSize();
    for (int column = 0; column < model->columnCount(); ++column) {
        look.columnWidths.push_back(grid.isColumnHidden(column) ? 0 : grid.columnWidth(column));
        look.headers << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        look.rows.push_back(texts);
    }
    return look;
}

// A table model over ready texts: the least a model can do.
class PlainModel : public QAbstractTableModel {
public:
    PlainModel(const GridLook& look, QObject* parent) : QAbstractTableModel(parent), m_look(look) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_look.rows.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_look.headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_look.rows[std::size_t(index.row())][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? QVariant(m_look.headers[section]) : QVariant(section + 1);
    }

private:
    const GridLook& m_look;
};

// A bare view shaped like the program's grid, shown.
void showBareView(QTableView& view, const GridLook& look)
{
    view.setModel(new PlainModel(look, &view));
    view.setFont(look.font);
    view.verticalHeader()->setDefaultSectionSize(look.rowHeight);
    for (int column = 0; column < int(look.columnWidths.size()); ++column) {
        if (look.columnWidths[std::size_t(column)] == 0)
            view.setColumnHidden(column, true);
        else
            view.setColumnWidth(column, look.columnWidths[std::size_t(column)]);
    }
    view.resize(look.size);
    view.show();
}

// An Alerts file of full rows, each a reading alert the forecast dates.
void writeAlertsFile()
{
    RecordWriter writer;
    for (int header = 0; header < 3; ++header)
        writer.text(QString());
    writer.endRecord();
    for (int row = 1; row <= bench::kFuelRows; ++row) {
        for (const QString& text :
             {QString(), QString::number(600000 + row * 500), QString("Oil and filter")})
            writer.text(text);
        for (int empty = 0; empty < 3; ++empty)
            writer.text(QString());
        writer.endRecord();
    }
    writer.save("CAR.V-9");
}

GridLook startedLook(benchmark::State& bench, const FuelFixture& fixture, int category = category::Fuel)
{
    MainProgram program;
    if (!startProgram(bench, program, fixture))
        return {};
    program.window()->SelectCategory(category);
    waitForPaint(program.window()->grid()->viewport());
    return lookOf(*program.window()->grid());
}

// Closing a window is no part of the time to its first paint: it is left
// out, with the events it leaves behind, so that the next start does not
// handle them either.
template <typename Window> void closeUntimed(benchmark::State& bench, std::unique_ptr<Window>& window)
{
    bench.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    bench.ResumeTiming();
}

void MainWindowFirstPaint(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        auto program = std::make_unique<MainProgram>();
        if (!startProgram(bench, *program, fixture))
            break;
        waitForPaint(program->window()->grid()->viewport());
        closeUntimed(bench, program);
    }
}

void BareTableFirstPaint(benchmark::State& bench)
{
    FuelFixture fixture;
    const GridLook look = startedLook(bench, fixture);
    for (auto _ : bench) {
        auto view = std::make_unique<QTableView>();
        showBareView(*view, look);
        waitForPaint(view->viewport());
        closeUntimed(bench, view);
    }
}

void MainWindowRepaint(benchmark::State& bench)
{
    FuelFixture fixture;
    MainProgram program;
    if (!startProgram(bench, program, fixture))
        return;
    QWidget* viewport = program.window()->grid()->viewport();
    waitForPaint(viewport);
    for (auto _ : bench)
        viewport->repaint();
}

void BareTableRepaint(benchmark::State& bench)
{
    FuelFixture fixture;
    const GridLook look = startedLook(bench, fixture);
    QTableView view;
    showBareView(view, look);
    waitForPaint(view.viewport());
    for (auto _ : bench)
        view.viewport()->repaint();
}

void AlertsRepaint(benchmark::State& bench)
{
    FuelFixture fixture;
    writeAlertsFile();
    MainProgram program;
    if (!startProgram(bench, program, fixture))
        return;
    program.window()->SelectCategory(category::Alerts);
    QWidget* viewport = program.window()->grid()->viewport();
    waitForPaint(viewport);
    for (auto _ : bench)
        viewport->repaint();
}

void BareAlertsRepaint(benchmark::State& bench)
{
    FuelFixture fixture;
    writeAlertsFile();
    const GridLook look = startedLook(bench, fixture, category::Alerts);
    QTableView view;
    showBareView(view, look);
    waitForPaint(view.viewport());
    for (auto _ : bench)
        view.viewport()->repaint();
}

const bool registered = [] {
    benchmark::RegisterBenchmark("MainWindowFirstPaint", MainWindowFirstPaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareTableFirstPaint", BareTableFirstPaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindowRepaint", MainWindowRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareTableRepaint", BareTableRepaint)->Unit(benchmark::kMicrosecond);
    addRatio("First paint at start", "MainWindowFirstPaint", "BareTableFirstPaint", 1.2,
             "a bare table view over a plain model of the same texts, columns, widths and font, from its "
             "making to its first paint.");
    benchmark::RegisterBenchmark("AlertsRepaint", AlertsRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareAlertsRepaint", BareAlertsRepaint)->Unit(benchmark::kMicrosecond);
    addRatio("Repaint of the grid", "MainWindowRepaint", "BareTableRepaint", 1.1,
             "one repaint of that bare table view.");
    addRatio("Repaint of the Alerts with their forecast", "AlertsRepaint", "BareAlertsRepaint", 1.1,
             "one repaint of a bare table view showing the same Alerts texts and forecast column.");
    return true;
}();

} // namespace
