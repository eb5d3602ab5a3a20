// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The costs-per-year graph over eight full category files of more than 50
// years, from "Create Graph" to the painted chart, against the bare work
// beneath it: reading, decoding and splitting the same eight files into one
// string per item, and painting the chart already prepared.
#include "ItemSplit.h"
#include "RatioReporter.h"

#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "graphs/ChartBuilder.h"
#include "graphs/GraphComputation.h"
#include "graphs/GraphLoader.h"
#include "graphs/GraphState.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <array>

using namespace odova;

namespace {

constexpr int kRows = 2000;
constexpr int kCategories = 8;
constexpr int kFirstYear = 1970;
constexpr int kYears = 56;
const QSize kChartSize(900, 600);

// Row r of category c: a date walking through the years, and its cost in
// the category's cost column.
QStringList rowTexts(int category, int row)
{
    const QString date =
        QStringLiteral("%1/%2/%3").arg(row % 12 + 1).arg(row % 28 + 1).arg(kFirstYear + row * kYears / kRows);
    const QString cost = QString::number(10 + row % 90) + QStringLiteral(".25");
    if (category == 1)
        return {date,  QString::number(1000 + row * 300), QString::number(1300 + row * 300), cost, "3.199",
                "full"};
    if (category <= 3)
        return {date, QString::number(1000 + row * 300), "Oil and filter", "Main St. Garage", cost, "note"};
    return {date, "Premium, half year", cost, "", "", ""};
}

// Eight category files of 2000 rows for vehicle CAR, the current directory
// while alive, and a chart view of the graph window's size.
struct GraphsFixture {
    GraphsFixture() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        // The dates are month first whatever the machine's locale.
        state.settings.setEntry(entry::BaseName, "CAR");
        state.settings.setEntry(entry::VehicleName, "Bench car");
        for (int category = 1; category <= kCategories; ++category) {
            RecordWriter writer;
            for (int header = 0; header < 3; ++header)
                writer.text(QString());
            writer.endRecord();
            for (int row = 1; row <= kRows; ++row) {
                for (const QString& text : rowTexts(category, row))
                    writer.text(text);
                writer.endRecord();
            }
            writer.save(QStringLiteral("CAR.V-%1").arg(category));
        }
        view.resize(kChartSize);
        view.show();
    }
    ~GraphsFixture() { QDir::setCurrent(previous); }

    // What "Create Graph" does for the widest range: compute, then draw.
    void createCostsPerYearGraph()
    {
        const QDate today = QDate::currentDate();
        GraphRequest request;
        request.graph = 5;
        request.settings = &state.settings;
        request.range = InRange(QDate(kFirstYear, 1, 1), QDate(kFirstYear + kYears, 12, 31), today);
        request.source.hasFile = [this](int category) { return graphFileExists(state, category); };
        request.source.load = [this](int category) -> const CategoryTable* {
            return LoadCategoryForGraph(state, category) ? &state.table : nullptr;
        };
        const GraphOutcome outcome = computeGraph(request);
        QChart* previousChart = view.chart();
        view.setChart(buildChart(*outcome.graph, {outcome.graph->title(), outcome.graph->bottomTitle},
                                 ChartPreferences{}, ChartLook{}));
        delete previousChart;
    }

    void paint()
    {
        // The widget painted as on screen; the view's own render() draws its scene only.
        static_cast<QWidget&>(view).render(&picture);
    }

    QTemporaryDir dir;
    QString previous;
    GraphState state;
    QChartView view;
    QImage picture{kChartSize, QImage::Format_ARGB32_Premultiplied};
};

void CostsPerYearGraph(benchmark::State& bench)
{
    GraphsFixture fixture;
    for (auto _ : bench) {
        fixture.createCostsPerYearGraph();
        fixture.paint();
        benchmark::DoNotOptimize(fixture.picture.constBits());
    }
}

void ReadSplitAndPaintGraphFiles(benchmark::State& bench)
{
    GraphsFixture fixture;
    fixture.createCostsPerYearGraph();
    std::array<QStringList, kCategories> items;
    const qsizetype expected = 3 + qsizetype(kRows) * 6;
    for (auto _ : bench) {
        for (int category = 1; category <= kCategories; ++category)
            bench::readAndSplit(QStringLiteral("CAR.V-%1").arg(category), items[category - 1]);
        if (items.back().size() != expected) {
            bench.SkipWithError("wrong item count");
            break;
        }
        fixture.paint();
        benchmark::DoNotOptimize(fixture.picture.constBits());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("CostsPerYearGraph", CostsPerYearGraph)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadSplitAndPaintGraphFiles", ReadSplitAndPaintGraphFiles)
        ->Unit(benchmark::kMillisecond);
    addRatio("Largest graph (costs per year)", "CostsPerYearGraph", "ReadSplitAndPaintGraphFiles", 1.5);
    return true;
}();

} // namespace
