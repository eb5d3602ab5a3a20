// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The costs-per-year graph over eight full category files of more than 50
// years, from "Create Graph" to the painted chart, against the bare work
// beneath it: the same eight files read and their dates and costs summed per
// year bare, and a bare Qt Charts chart of the same stacked bars, labels,
// legend and titles made, set on the view, the one before deleted, and
// painted.
#include "RatioReporter.h"

#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "graphs/ChartBuilder.h"
#include "graphs/GraphComputation.h"
#include "graphs/GraphLoader.h"
#include "graphs/GraphState.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStackedBarSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <array>
#include <charconv>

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

// The n-th comma-separated item of a line of bytes, its quotes dropped.
QByteArrayView itemOf(QByteArrayView line, int n)
{
    qsizetype start = 0;
    for (; n > 0; --n) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    qsizetype end = line.indexOf(',', start);
    QByteArrayView item = line.sliced(start, (end < 0 ? line.size() : end) - start);
    if (item.size() >= 2 && item.front() == '"')
        item = item.sliced(1, item.size() - 2);
    return item;
}

// The year of a month/day/year date, 0 for none.
int yearOf(QByteArrayView date)
{
    const qsizetype slash = date.lastIndexOf('/');
    int year = 0;
    if (slash < 0 ||
        std::from_chars(date.data() + slash + 1, date.data() + date.size(), year).ec != std::errc())
        return 0;
    return year;
}

// The costs of one file summed per year, read straight from its bytes.
QList<double> costsPerYear(const QString& fileName, int costItem)
{
    QList<double> totals(kYears > 50 ? 50 : kYears, 0.0);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return totals;
    const QByteArray bytes = file.readAll();
    qsizetype start = bytes.indexOf('\n') + 1; // the header
    while (start > 0 && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        const int year = yearOf(itemOf(line, 0)) - kFirstYear;
        const QByteArrayView cost = itemOf(line, costItem);
        double value = 0;
        std::from_chars(cost.data(), cost.data() + cost.size(), value);
        if (year >= 0 && year < totals.size())
            totals[year] += value;
        start = end + 1;
    }
    return totals;
}

// A Qt Charts chart of the same stacked bars, upright year labels, legend
// and titles, set on the view in place of the one before.
void setBareChart(QChartView& view, const std::array<QList<double>, kCategories>& totals)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Bench car: Total Annual Expenses (first 50 years only)"));
    auto* bars = new QStackedBarSeries;
    for (int category = 0; category < kCategories; ++category) {
        auto* set = new QBarSet(QStringLiteral("Category %1").arg(category + 1));
        set->append(totals[std::size_t(category)]);
        bars->append(set);
    }
    QStringList labels;
    for (int year = 0; year < 50; ++year)
        labels << QStringLiteral("`%1").arg((kFirstYear + year) % 100, 2, 10, QLatin1Char('0'));
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    x->setTitleText(QStringLiteral("From 1/1/1970 to 12/31/2026"));
    auto* y = new QValueAxis;
    y->setRange(0, 5000);
    chart->addSeries(bars);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignRight);
    QChart* previous = view.chart();
    view.setChart(chart);
    delete previous;
}

void BareChartCostsPerYear(benchmark::State& bench)
{
    GraphsFixture fixture;
    setBareChart(fixture.view, {});
    std::array<QList<double>, kCategories> totals;
    for (auto _ : bench) {
        for (int category = 1; category <= kCategories; ++category)
            totals[std::size_t(category - 1)] =
                costsPerYear(QStringLiteral("CAR.V-%1").arg(category), category == 1   ? 3
                                                                       : category <= 3 ? 4
                                                                                       : 2);
        setBareChart(fixture.view, totals);
        fixture.paint();
        benchmark::DoNotOptimize(fixture.picture.constBits());
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("CostsPerYearGraph", CostsPerYearGraph)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BareChartCostsPerYear", BareChartCostsPerYear)
        ->Unit(benchmark::kMillisecond);
    addRatio("Largest graph (costs per year)", "CostsPerYearGraph", "BareChartCostsPerYear", 1.2,
             "the same eight files read and their dates' years and costs summed per year straight from "
             "the bytes, and a bare Qt Charts chart of the same eight stacked sets, fifty upright labels, "
             "legend and titles made, set on the view (the chart before deleted) and painted at 900x600.");
    return true;
}();

} // namespace
