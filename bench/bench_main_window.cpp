// The main window showing a full Fuel table against a bare table view
// showing the same text: the time to the first paint, and one repaint.
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/SettingsFiles.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace odova;

namespace {

constexpr int kRows = 2000;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void waitForPaint(QWidget* viewport)
{
    PaintCounter counter;
    viewport->installEventFilter(&counter);
    while (counter.paints == 0)
        QApplication::processEvents();
    viewport->removeEventFilter(&counter);
}

QStringList rowTexts(int row)
{
    return {QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1),
            QString::number(10000 + row * 310),
            QString::number(10310 + row * 310),
            "38.45",
            "3.199",
            "Shell, Main St. - full tank",
            "310.0",
            "12.02",
            "25.8"};
}

// A data directory with vehicle CAR and its full Fuel file; current while alive.
struct VehicleFixture {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    AppState state;

    VehicleFixture()
    {
        QDir::setCurrent(dir.path());
        state.settings.setEntry(entry::BaseName, "CAR");
        state.settings.setEntry(entry::VehicleName, "Bench car");
        state.settings.setEntry(entry::VehicleType, "Mile");
        state.currentCategory = 1;
        for (int row = 1; row <= kRows; ++row) {
            const QStringList texts = rowTexts(row);
            for (int column = 1; column <= 6; ++column)
                state.table.setCell(column, row, CellValue::fromText(texts[column - 1]));
        }
        SaveCategory(state);
        LoadColumnWidths(state);
    }
    ~VehicleFixture() { QDir::setCurrent(previous); }
};

void MainWindowFirstPaint(benchmark::State& bench)
{
    VehicleFixture fixture;
    for (auto _ : bench) {
        MainWindow window(fixture.state);
        window.show();
        window.SetWindow();
        waitForPaint(window.grid()->viewport());
    }
}

QStandardItemModel* bareModel(QObject* parent)
{
    auto* model = new QStandardItemModel(kRows, 9, parent);
    for (int row = 0; row < kRows; ++row) {
        const QStringList texts = rowTexts(row + 1);
        for (int column = 0; column < 9; ++column)
            model->setItem(row, column, new QStandardItem(texts[column]));
    }
    return model;
}

void BareTableFirstPaint(benchmark::State& bench)
{
    for (auto _ : bench) {
        QTableView view;
        view.setModel(bareModel(&view));
        view.resize(610, 300);
        view.show();
        waitForPaint(view.viewport());
    }
}

void MainWindowRepaint(benchmark::State& bench)
{
    VehicleFixture fixture;
    MainWindow window(fixture.state);
    window.show();
    window.SetWindow();
    waitForPaint(window.grid()->viewport());
    for (auto _ : bench)
        window.grid()->viewport()->repaint();
}

void BareTableRepaint(benchmark::State& bench)
{
    QTableView view;
    view.setModel(bareModel(&view));
    view.resize(610, 300);
    view.show();
    waitForPaint(view.viewport());
    for (auto _ : bench)
        view.viewport()->repaint();
}

const bool registered = [] {
    benchmark::RegisterBenchmark("MainWindowFirstPaint", MainWindowFirstPaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareTableFirstPaint", BareTableFirstPaint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MainWindowRepaint", MainWindowRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareTableRepaint", BareTableRepaint)->Unit(benchmark::kMicrosecond);
    addRatio("MainWindowFirstPaint", "BareTableFirstPaint");
    addRatio("MainWindowRepaint", "BareTableRepaint");
    return true;
}();

} // namespace
