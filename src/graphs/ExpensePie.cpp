// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The total expenses pie: the costs of every category over the range.
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/FormatPattern.h"
#include "core/Settings.h"
#include "graphs/GraphKinds.h"

#include <algorithm>

namespace odova::graphs {

namespace {

struct Slice {
    QString title;
    double sum = 0;
};

// Fuel counts only what was paid; the other categories every value, so
// refunds lower their sum.
double categorySum(const CategoryTable& table, int category, const InRange& range)
{
    const int cost = costColumn(category);
    double sum = 0;
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (!range.dateOf(table.cell(DateColumn, row)))
            continue;
        const double value = table.cell(cost, row).toNumber();
        if (category != category::Fuel || value > 0)
            sum += value;
    }
    return sum;
}

// Largest first, equal sums in category order; then the largest, the
// smallest, the second largest, the second smallest, towards the middle.
QList<Slice> alternatingOrder(QList<Slice> slices)
{
    std::stable_sort(slices.begin(), slices.end(),
                     [](const Slice& a, const Slice& b) { return a.sum > b.sum; });
    QList<Slice> ordered;
    qsizetype low = 0;
    qsizetype high = slices.size() - 1;
    while (low <= high) {
        ordered << slices[low++];
        if (low <= high)
            ordered << slices[high--];
    }
    return ordered;
}

} // namespace

GraphOutcome expensePie(const GraphRequest& request)
{
    setProgress(request, 10);
    QList<Slice> slices;
    for (int category = 1; category <= category::LastExpense; ++category) {
        setProgress(request, 10 * category);
        const CategoryTable* table = request.source.load(category);
        if (!table)
            return {};
        const double sum = categorySum(*table, category, request.range);
        if (sum > 0)
            slices << Slice{categoryTitle(*request.settings, category), sum};
    }
    setProgress(request, 90);
    // The shares are of what the slices show, so they add up to 100%.
    double total = 0;
    for (const Slice& slice : slices)
        total += slice.sum;
    if (slices.isEmpty())
        return {std::nullopt,
                QStringLiteral("There are no expenses which fall within the selected date range.")};
    if (slices.size() < 2)
        return {std::nullopt,
                QStringLiteral("The pie chart requires data from at least two categories (data from "
                               "less than two were found which fall within the selected date range).")};
    GraphData graph;
    graph.kind = GraphData::Pie;
    graph.document = {request.settings->entry(entry::VehicleName), QStringLiteral("Total Expenses")};
    graph.bottomTitle = bottomTitle(request.range);
    GraphSeries series{QStringLiteral("Total Expenses"), {}};
    for (const Slice& slice : alternatingOrder(std::move(slices))) {
        series.values << slice.sum;
        graph.labels << slice.title;
        graph.legends << slice.title + QStringLiteral(", ") +
                             formatPattern(slice.sum / total, QStringLiteral("##0.0%"));
    }
    graph.series = {std::move(series)};
    return {std::move(graph), QString()};
}

} // namespace odova::graphs
