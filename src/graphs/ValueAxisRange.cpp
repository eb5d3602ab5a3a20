// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/ValueAxisRange.h"

#include "graphs/GraphData.h"

#include <algorithm>

namespace odova {

namespace {

// Finds the lowest and highest value the axis has to show. takeIn widens the range by one value,
// and the first one replaces the starting range, so the defaults cannot stretch it. Stacked bars
// go through takeInStacks, other graphs give their values directly, and the statistic values and
// the origin follow.
void takeIn(ValueAxisRange& range, bool& first, double value)
{
    if (first) {
        range = {value, value};
        first = false;
        return;
    }
    range.low = std::min(range.low, value);
    range.high = std::max(range.high, value);
}

void takeInStacks(ValueAxisRange& range, bool& first, const GraphData& graph)
{
    const qsizetype positions = graph.series.isEmpty() ? 0 : graph.series.first().values.size();
    for (qsizetype i = 0; i < positions; ++i) {
        double above = 0;
        double below = 0;
        // Positive and negative values stack apart: 5, -2 and 3 reach 8 above and -2 below. A
        // series too short for this position counts as 0.
        for (const GraphSeries& series : graph.series)
            (series.values.value(i) > 0 ? above : below) += series.values.value(i);
        takeIn(range, first, above);
        takeIn(range, first, below);
    }
}

} // namespace

ValueAxisRange valueAxisRange(const GraphData& graph, const QList<double>& statisticValues, bool originAtZero)
{
    ValueAxisRange range;
    bool first = true;
    if (graph.kind == GraphData::StackedBar) {
        takeInStacks(range, first, graph);
    } else {
        for (const GraphSeries& series : graph.series)
            for (const double value : series.values)
                takeIn(range, first, value);
    }
    for (const double value : statisticValues)
        takeIn(range, first, value);
    if (originAtZero)
        takeIn(range, first, 0);
    // A single level would leave an axis without length, so 7 becomes 6.5 to 7.5.
    if (range.high == range.low) {
        range.low -= 0.5;
        range.high += 0.5;
    }
    return range;
}

} // namespace odova
