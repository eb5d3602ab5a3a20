// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SampleCharts.h"

#include <QTest>
#include <memory>

namespace odova::test {

// Makes fixed graph data for the drawing tests and shows a chart in a real window, so that its
// pixels can be read back. The view takes ownership of the chart it is given.
GraphData lineGraph(const QList<double>& values, const QStringList& labels)
{
    GraphData graph;
    graph.kind = GraphData::Line;
    graph.series = {{"MPG", values}};
    graph.labels = labels;
    graph.document = {"Van", "MPG"};
    graph.bottomTitle = "1/1/1998 - 1/1/2000";
    graph.options = {true, true, true, true};
    return graph;
}

GraphData pieGraph()
{
    GraphData graph;
    graph.kind = GraphData::Pie;
    graph.series = {{"Total Expenses", {500, 10, 300, 40, 100}}};
    graph.labels = {"Fuel", "Maint.", "Repairs", "Insurance", "License"};
    // Shares of the total 950: 500 / 950 is 52.6% and 10 / 950 is 1.1%.
    graph.legends = {"Fuel, 52.6%", "Maint., 1.1%", "Repairs, 31.6%", "Insurance, 4.2%", "License, 10.5%"};
    graph.document = {"Van", "Total Expenses"};
    graph.bottomTitle = "1/1/1999 - 12/31/1999";
    return graph;
}

GraphData stackedGraph()
{
    GraphData graph;
    graph.kind = GraphData::StackedBar;
    // The second year has a part on each side of zero, -5 and 12.
    graph.series = {{"Fuel", {40, -5}}, {"Maint.", {0, 12}}};
    graph.labels = {"`99", "`00"};
    graph.options = {false, true, false, true};
    return graph;
}

ShownChart::ShownChart(QChart* chart)
{
    // The view gives up its own first chart without deleting it.
    std::unique_ptr<QChart> first(view.chart());
    view.setChart(chart);
    // Without a frame, pixel (2, 2), which the tests compare, belongs to the chart itself.
    view.setFrameShape(QFrame::NoFrame);
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

} // namespace odova::test
