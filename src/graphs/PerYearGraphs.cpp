// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The bar graphs: distance (or hours) per calendar year and the costs of
// every category per calendar year.
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/Settings.h"
#include "graphs/GraphCaptions.h"
#include "graphs/GraphKinds.h"

#include <algorithm>

namespace odova::graphs {

namespace {

// Adds up table rows into one total per calendar year and returns them as bars. distancePerYear
// makes a single series from the Fuel readings, and costsPerYear stacks one series per expense
// category. Both get the number of years from yearCount and use it for the totals and, through
// barGraph, for the labels, so position k stands for the first year plus k in both. A table that
// cannot be loaded ends either graph with an empty outcome.
constexpr int kMinimumYears = 2;
constexpr int kDistanceYears = 100;
constexpr int kCostYears = 50;

int yearCount(const InRange& range, int maximum)
{
    // Both end years count: 2020 to 2023 gives 4. A range within 2020 gives 1, raised to 2, so an
    // empty bar for 2021 follows.
    return std::clamp(range.end().year() - range.start().year() + 1, kMinimumYears, maximum);
}

// "`" and the last two digits of each year, from the range's first year.
QStringList yearLabels(const InRange& range, int years)
{
    QStringList labels;
    for (int k = 0; k < years; ++k)
        labels << QStringLiteral("`%1").arg((range.start().year() + k) % 100, 2, 10, QLatin1Char('0'));
    return labels;
}

GraphData barGraph(const GraphRequest& request, GraphData::Kind kind, const QString& name, int years)
{
    GraphData graph;
    graph.kind = kind;
    graph.document = {request.settings->entry(entry::VehicleName), name};
    graph.bottomTitle = bottomTitle(request.range);
    graph.options = {false, true, false, true};
    graph.labels = yearLabels(request.range, years);
    return graph;
}

QString distancePerYearName(const GraphUnits& units)
{
    if (units.hours)
        return QStringLiteral("Hours Per Year");
    return units.metric ? QStringLiteral("Kilometers Per Year") : QStringLiteral("Miles Per Year");
}

} // namespace

GraphOutcome distancePerYear(const GraphRequest& request)
{
    setProgress(request, 10);
    const CategoryTable* table = request.source.load(category::Fuel);
    if (!table)
        return {};
    const int years = yearCount(request.range, kDistanceYears);
    const int firstYear = request.range.start().year();
    QList<double> totals(years, 0.0);
    setProgress(request, 30);
    for (int row = 1; row <= table->rowCount(); ++row) {
        const std::optional<QDate> date = request.range.dateOf(table->cell(DateColumn, row));
        if (!date)
            continue;
        const double start = table->cell(fuelColumn::StartReading, row).toNumber();
        const double end = table->cell(fuelColumn::EndReading, row).toNumber();
        // A first reading missing, or readings going back, say nothing of the distance.
        if ((start == 0 && end != 0) || end < start)
            continue;
        // Counts from 1 for the first year. The date lies in the range, so it is never below 1,
        // but it can pass the limit: in a range from 1900 to 2020 the year 2000 gets 101, above
        // the 100 bars, and is left out.
        const int yearIndex = date->year() - firstYear + 1;
        if (yearIndex <= years)
            totals[yearIndex - 1] += end - start;
    }
    setProgress(request, 50);
    const QString name = distancePerYearName(graphUnits(*request.settings));
    GraphData graph = barGraph(request, GraphData::Bar, name, years);
    graph.series = {{name, std::move(totals)}};
    setProgress(request, 90);
    return {std::move(graph), QString()};
}

GraphOutcome costsPerYear(const GraphRequest& request)
{
    setProgress(request, 10);
    // The count before clamping is kept because only it shows that years were cut off: 1950 to
    // 2020 gives 71, while years is 50.
    const int fullYears = request.range.end().year() - request.range.start().year() + 1;
    const int years = yearCount(request.range, kCostYears);
    const int firstYear = request.range.start().year();
    setProgress(request, 15);
    QString name = QStringLiteral("Total Annual Expenses");
    // The title spells out the 50, so it must change together with kCostYears.
    if (fullYears > kCostYears)
        name += QStringLiteral(" (first 50 years only)");
    GraphData graph = barGraph(request, GraphData::StackedBar, name, years);
    setProgress(request, 20);
    for (int category = 1; category <= category::LastExpense; ++category) {
        // Category 1 reports 20, category 2 reports 25, and so on by fives.
        setProgress(request, 5 * category + 15);
        const CategoryTable* table = request.source.load(category);
        // One failed load gives up the whole graph, so a stack never lacks a category without
        // notice.
        if (!table)
            return {};
        QList<double> totals(years, 0.0);
        const int cost = costColumn(category);
        for (int row = 1; row <= table->rowCount(); ++row) {
            const std::optional<QDate> date = request.range.dateOf(table->cell(DateColumn, row));
            // 0 stands for a row without a usable date. The test below must check the date too,
            // since 0 is within the limit and would index position -1.
            const int yearIndex = date ? date->year() - firstYear + 1 : 0;
            if (date && yearIndex <= years)
                totals[yearIndex - 1] += table->cell(cost, row).toNumber();
        }
        // Added even when all its totals are 0, so a category keeps its place in the order of the
        // series.
        graph.series << GraphSeries{categoryTitle(*request.settings, category), std::move(totals)};
    }
    setProgress(request, 95);
    return {std::move(graph), QString()};
}

} // namespace odova::graphs
