// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "graphs/ChartLook.h"
#include "graphs/ChartPreferences.h"

#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace odova {

struct GraphData;

// The titles a chart shows: the graph's own until the user edits them.
struct ChartTitles {
    QString top;
    QString bottom;
};

// Draws a computed graph as a chart: its series, with the statistic lines,
// grid, line thickness and value-axis origin of the preferences where the
// graph offers them, the titles in the title font, in colour or in black
// and white. Nothing animates, so a chart is complete as soon as it is
// shown, copied or printed. The caller owns the chart.
QChart* buildChart(const GraphData& graph, const ChartTitles& titles, const ChartPreferences& preferences,
                   const ChartLook& look);

} // namespace odova
