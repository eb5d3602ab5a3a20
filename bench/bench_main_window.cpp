// The main window showing a full Fuel table against a bare table view
// showing the same text: the time to the first paint, and one repaint.
#include "FuelFixture.h"
#include "RatioReporter.h"

#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

using namespace odova;

namespace {

using bench::FuelFixture;
using bench::fuelRowTexts;
using bench::kFuelRows;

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

void MainWindowFirstPaint(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        MainWindow window(fixture.state);
        window.show();
        window.SetWindow();
        waitForPaint(window.grid()->viewport());
    }
}

QStandardItemModel* bareModel(QObject* parent)
{
    auto* model = new QStandardItemModel(kFuelRows, 9, parent);
    for (int row = 0; row < kFuelRows; ++row) {
        const QStringList texts = fuelRowTexts(row + 1);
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
    FuelFixture fixture;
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
