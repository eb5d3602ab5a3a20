// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// A statistics run over eight full category tables spanning 30 years, from
// Calculate to the drawn summary, against the record reader reading the
// same eight files' figure columns without a copy of any item (the others
// skipped); and a category tick, which only totals and redraws, against the
// run.
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/CategoryColumns.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "statistics/Statistics.h"
#include "testsupport/FakeMainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace odova;

namespace {

constexpr int kRows = 2000;
constexpr int kYears = 30;

// The six stored cells of one row of a category: dates spread over the
// years, readings rising, costs varied.
QStringList rowTexts(int category, int row, int rows)
{
    const QString date =
        QString("%1/%2/%3").arg(row % 12 + 1).arg(row % 28 + 1).arg(1995 + row * kYears / rows);
    const QString cost = QString::number(10 + row % 97 + 0.25 * (row % 4), 'f', 2);
    if (category == 1)
        return {date,
                QString::number(10000 + row * 310),
                QString::number(10310 + row * 310),
                cost,
                "3.199",
                "Shell, Main St."};
    if (category <= 3)
        return {date, QString::number(10000 + row * 310), "Oil and filter", "Joe's Garage", cost, "checked"};
    return {date, "Monthly payment", cost, "", "", ""};
}

// Eight category files of vehicle CAR of 2000 rows each (or as many as
// given), the current directory while alive.
struct StatisticsFixture {
    explicit StatisticsFixture(int rows = kRows) : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        Settings& settings = state.settings;
        settings.setEntry(entry::BaseName, "CAR");
        settings.setEntry(entry::VehicleName, "Bench car");
        settings.setEntry(entry::VehicleType, "Mile");
        settings.setEntry(entry::StartDate, "1/1/1995");
        settings.setEntry(entry::StartReading, "10000");
        settings.setEntry(entry::HighestReading, QString::number(10310 + rows * 310));
        BuildColumnTitles(settings, state.titles);
        for (int category = 1; category <= 8; ++category) {
            RecordWriter writer;
            for (int item = 0; item < 3; ++item)
                writer.text(QString());
            writer.endRecord();
            for (int row = 1; row <= rows; ++row) {
                for (const QString& text : rowTexts(category, row, rows))
                    writer.text(text);
                writer.endRecord();
            }
            writer.save(vehicleFileName("CAR", category));
        }
    }
    ~StatisticsFixture() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

// The window as a user opens it, shown, with the range to the end of the data.
struct ShownStatistics {
    explicit ShownStatistics(AppState& state) : mainWindow(state), window(state)
    {
        window.show();
        window.findChild<QLineEdit*>("TextBox2")->setText("12/31/2024");
        drawPending();
    }
    bool calculate()
    {
        window.findChild<QPushButton*>("ReCalcButton")->click();
        drawPending();
        return window.calculated();
    }
    // Whatever is left to draw is drawn, as the event loop does once the
    // handler returns; a forced repaint would draw a table drawn already.
    static void drawPending() { QCoreApplication::processEvents(); }

    // The window is opened from the main window, which a fake stands for.
    test::FakeMainWindow mainWindow;
    Statistics window;
};

void ReadFigureColumns(benchmark::State& bench)
{
    StatisticsFixture fixture;
    for (auto _ : bench) {
        qsizetype figures = 0;
        for (int category = 1; category <= 8; ++category) {
            const StoredColumnSet kept = figureColumns(category);
            RecordReader reader = RecordReader::fromFile(vehicleFileName("CAR", category));
            for (int header = 0; header < 3; ++header)
                reader.skip();
            while (!reader.atEnd()) {
                for (std::size_t column = 0; column < kept.size(); ++column) {
                    if (!kept.test(column)) {
                        reader.skip();
                        continue;
                    }
                    benchmark::DoNotOptimize(reader.nextView());
                    ++figures;
                }
            }
        }
        if (figures == 0) {
            bench.SkipWithError("no figure read");
            break;
        }
    }
}

void StatisticsRun(benchmark::State& bench)
{
    StatisticsFixture fixture;
    ShownStatistics shown(fixture.state);
    for (auto _ : bench) {
        if (!shown.calculate()) {
            bench.SkipWithError("the run did not complete");
            break;
        }
    }
}

void ScaleStatistics(benchmark::State& bench)
{
    StatisticsFixture fixture(int(bench.range(0)));
    ShownStatistics shown(fixture.state);
    for (auto _ : bench) {
        if (!shown.calculate()) {
            bench.SkipWithError("the run did not complete");
            break;
        }
    }
}

void StatisticsTick(benchmark::State& bench)
{
    StatisticsFixture fixture;
    ShownStatistics shown(fixture.state);
    if (!shown.calculate()) {
        bench.SkipWithError("the run did not complete");
        return;
    }
    auto* fuel = shown.window.findChild<QCheckBox*>("SACB1");
    for (auto _ : bench) {
        fuel->click();
        ShownStatistics::drawPending();
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("ReadFigureColumns", ReadFigureColumns)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatisticsRun", StatisticsRun)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatisticsTick", StatisticsTick)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ScaleStatistics", ScaleStatistics)
        ->Arg(100)
        ->Arg(500)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond);
    addScaling("Statistics run over eight tables", "ScaleStatistics", "row");
    addRatio("Statistics run", "StatisticsRun", "ReadFigureColumns", 2,
             "the record reader reading the eight files once, each figure column's item seen in place "
             "(no copy), the other items skipped.");
    addRatio("One tick of a statistics option", "StatisticsTick", "StatisticsRun", 0.05,
             "the statistics run above.");
    return true;
}();

} // namespace
