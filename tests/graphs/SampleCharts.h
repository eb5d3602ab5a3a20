// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "graphs/GraphData.h"

#include <QChartView>
#include <QImage>

namespace odova::test {

// Small computed graphs of van "Van" to draw: a line graph of MPG with the
// values and labels given, the total expenses pie of five categories, and
// costs per year stacked for two years.
GraphData lineGraph(const QList<double>& values, const QStringList& labels);
GraphData pieGraph();
GraphData stackedGraph();

// A chart shown at the size the graph window gives it.
struct ShownChart {
    explicit ShownChart(QChart* chart);
    QImage picture() { return view.grab().toImage(); }
    QChartView view;
};

} // namespace odova::test
