// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/ChartBuilder.h"

#include "graphs/GraphData.h"
#include "graphs/StatisticLines.h"
#include "graphs/TitleWrap.h"
#include "graphs/ValueAxisRange.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace odova {

namespace {

// Turns computed graph data into a styled chart. buildChart() styles the empty chart, hands it to
// the line, bar or pie builder by the graph's kind and adds the bottom title last. Line and bar
// graphs share the value axis and axis styling, and only line graphs carry statistic lines. Series
// and axes start without an owner and pass to the chart when added, which has to happen before
// they are attached to each other.
constexpr double kTitlePoints = 14;
constexpr double kBottomTitlePoints = 10;
constexpr int kRotateLabelsAbove = 20; // bars: more labels than this are turned upright
// A share of the plot area, where 1 would fill it; the rest leaves room for the labels outside the
// slices.
constexpr double kPieSize = 0.7;
// An invisible zero-width space keeps two equal labels apart: a category
// axis shows each label text only once.
constexpr QChar kLabelSeparator = QChar(0x200B);

// A straight line, given by its values over the first and the last point. The two are equal for
// every line but the best fit, the only one that can slope. Pen 0 belongs to the graph itself, so
// these lines use 1 to 4.
struct StatisticLine {
    QString name;
    int pen; // linePen index
    double first;
    double last;
};

// `chosen` is a set of flags, each tested by itself, so 0 gives an empty list. The order of the
// tests is the order in which the lines reach the chart. Lines that form a pair, such as minimum
// and maximum, share a pen.
QList<StatisticLine> statisticLinesShown(const QList<double>& values, int chosen)
{
    const StatisticLines s = statisticLines(values);
    QList<StatisticLine> lines;
    if (chosen & ChartPreferences::Mean)
        lines << StatisticLine{QStringLiteral("Mean"), 1, s.mean, s.mean};
    if (chosen & ChartPreferences::MinMax) {
        lines << StatisticLine{QStringLiteral("Minimum"), 2, s.minimum, s.minimum};
        lines << StatisticLine{QStringLiteral("Maximum"), 2, s.maximum, s.maximum};
    }
    if (chosen & ChartPreferences::StandardDeviation) {
        lines << StatisticLine{QStringLiteral("Mean + Std. Dev."), 3, s.mean + s.deviation,
                               s.mean + s.deviation};
        lines << StatisticLine{QStringLiteral("Mean - Std. Dev."), 3, s.mean - s.deviation,
                               s.mean - s.deviation};
    }
    if (chosen & ChartPreferences::BestFit)
        lines << StatisticLine{QStringLiteral("Best Fit"), 4, s.fitAtFirst, s.fitAtLast};
    return lines;
}

void styleChart(QChart& chart, const ChartTitles& titles, const ChartPreferences& preferences,
                const ChartLook& look)
{
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.setBackgroundRoundness(0);
    chart.setDropShadowEnabled(false);
    chart.setBackgroundBrush(look.backgroundColour());
    chart.setBackgroundPen(Qt::NoPen);
    // The background reaches the chart's edges, so copies show no other colour.
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setTitleFont(titleFont(preferences, kTitlePoints));
    keepTopTitleWrapped(chart, titles.top);
    chart.setTitleBrush(textColour(look));
    chart.legend()->setLabelColor(textColour(look));
    chart.legend()->setAlignment(Qt::AlignRight);
}

void styleAxis(QAbstractAxis& axis, bool grid, const ChartLook& look)
{
    axis.setLabelsBrush(textColour(look));
    axis.setLinePen(axisPen(look));
    axis.setGridLineVisible(grid);
    axis.setGridLinePen(gridPen(look));
    axis.setMinorGridLineVisible(false);
}

// Scales the axis from the graph together with the statistic values, because a line such as mean
// plus deviation can lie beyond the data: for 0, 1 and 1 it passes 1. Bar graphs hand in an empty
// list. The axis is returned without an owner.
QValueAxis* valueAxis(const GraphData& graph, const QList<double>& statisticValues,
                      const ChartPreferences& preferences, const ChartLook& look)
{
    // The preference counts only where the graph offers a choice of origin; otherwise the axis is
    // asked to start at zero.
    const bool originAtZero = !graph.options.origin || preferences.origin == ChartPreferences::OriginAtZero;
    const ValueAxisRange range = valueAxisRange(graph, statisticValues, originAtZero);
    auto* axis = new QValueAxis;
    axis->setRange(range.low, range.high);
    // Works on the range set just before, moving its ends and the tick count to round steps, so
    // the final range can differ from the computed one.
    axis->applyNiceNumbers();
    // Up to six significant digits without trailing zeros: 30 stays "30" and 0.25 stays "0.25".
    axis->setLabelFormat(QStringLiteral("%.6g"));
    styleAxis(*axis, graph.options.grid && (preferences.grid & ChartPreferences::Horizontal), look);
    return axis;
}

bool verticalGrid(const GraphData& graph, const ChartPreferences& preferences)
{
    return graph.options.grid && (preferences.grid & ChartPreferences::Vertical);
}

// Labels at their positions 1 to n; a label equal to an earlier one is kept
// apart by invisible marks.
QCategoryAxis* positionAxis(const GraphData& graph, const ChartPreferences& preferences,
                            const ChartLook& look)
{
    auto* axis = new QCategoryAxis;
    // By default a label stands in the middle of its interval; here it has to stand exactly at its
    // point's position.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const qsizetype points = graph.series.first().values.size();
    // A single point would give the range 1 to 1, which has no width, so the axis runs at least to
    // 2.
    axis->setRange(1, double(std::max<qsizetype>(points, 2)));
    axis->setStartValue(1);
    QStringList used;
    for (qsizetype i = 0; i < graph.labels.size(); ++i) {
        QString label = graph.labels[i];
        // The point stays on the line and just goes without a label. Positions come from the
        // index, so later labels do not move up.
        if (label.isEmpty())
            continue;
        // One mark is added per clash: of three labels "Jan" the second gets one mark and the
        // third two.
        while (used.contains(label))
            label += kLabelSeparator;
        used << label;
        // The axis takes a label only if its position lies beyond the previous one, which the
        // rising index guarantees.
        axis->append(label, double(i + 1));
    }
    styleAxis(*axis, verticalGrid(graph, preferences), look);
    return axis;
}

QLineSeries* lineSeries(const QString& name, const QPen& pen)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    return series;
}

void addLineGraph(QChart& chart, const GraphData& graph, const ChartPreferences& preferences,
                  const ChartLook& look)
{
    const QList<double>& values = graph.series.first().values;
    const bool thick = graph.options.thickLines && preferences.thickLines;
    // Without the graph's consent no flag is set, so the saved choice of statistics adds no lines.
    const int chosen = graph.options.statistics ? preferences.statistics : 0;
    // The graph's own line comes first, so it heads the legend and the statistic lines are drawn
    // after it.
    QList<QLineSeries*> all{lineSeries(graph.series.first().name, linePen(look, 0, thick))};
    // Points are counted from 1, as positionAxis() counts its labels; the two have to stay in
    // step.
    for (qsizetype i = 0; i < values.size(); ++i)
        all.first()->append(double(i + 1), values[i]);
    QList<double> statisticValues;
    for (const StatisticLine& line : statisticLinesShown(values, chosen)) {
        QLineSeries* series = lineSeries(line.name, linePen(look, line.pen, thick));
        // Two points are enough for a straight line: with 12 values it runs from position 1 to 12.
        series->append(1, line.first);
        series->append(double(values.size()), line.last);
        statisticValues << line.first << line.last;
        all << series;
    }
    QCategoryAxis* x = positionAxis(graph, preferences, look);
    QValueAxis* y = valueAxis(graph, statisticValues, preferences, look);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis of its own chart, so both axes are added before
    // this loop and each series before its attachAxis() calls.
    for (QLineSeries* series : all) {
        chart.addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // Each marker a piece of its line, in its colour and dash pattern.
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // The graph's line alone needs no legend; one statistic line is enough to show it.
    chart.legend()->setVisible(all.size() > 1);
}

void addBarGraph(QChart& chart, const GraphData& graph, const ChartPreferences& preferences,
                 const ChartLook& look)
{
    // Both kinds are filled and attached through their common base. The cast gives the two
    // branches of the conditional one type.
    QAbstractBarSeries* bars = graph.kind == GraphData::StackedBar
                                   ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                   : new QBarSeries;
    // One set per series: its n-th value stands over the n-th label, so values and labels have to
    // be in the same order. The series index also picks the colour or pattern.
    for (int i = 0; i < graph.series.size(); ++i) {
        auto* set = new QBarSet(graph.series[i].name);
        set->append(graph.series[i].values);
        set->setBrush(areaBrush(look, i));
        set->setPen(areaOutline(look));
        bars->append(set);
    }
    auto* x = new QBarCategoryAxis;
    x->append(graph.labels);
    // 20 labels still lie flat; from 21 on they are turned.
    if (graph.labels.size() > kRotateLabelsAbove) {
        x->setLabelsAngle(-90);
        // Turned upright, a label is still measured across its bar with the
        // text margins: Qt would shrink every year to "...", trying each
        // shorter text first.
        x->setTruncateLabels(false);
    }
    styleAxis(*x, verticalGrid(graph, preferences), look);
    QValueAxis* y = valueAxis(graph, {}, preferences, look);
    chart.addSeries(bars);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    chart.legend()->setVisible(graph.series.size() > 1);
}

void addPie(QChart& chart, const GraphData& graph, const ChartLook& look)
{
    auto* pie = new QPieSeries;
    pie->setPieSize(kPieSize);
    const QList<double>& values = graph.series.first().values;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // value() gives an empty label where the list is shorter than the values, while indexing
        // would go out of bounds.
        QPieSlice* slice = pie->append(graph.labels.value(i), values[i]);
        slice->setBrush(areaBrush(look, int(i)));
        slice->setPen(areaOutline(look));
        slice->setLabelVisible(true);
    }
    chart.addSeries(pie);
    // Adding the series gives the slices the theme's label colour.
    for (QPieSlice* slice : pie->slices())
        slice->setLabelColor(textColour(look));
    // The legend has markers for the pie only once it is in the chart. They follow the slices'
    // order and would otherwise repeat the slice labels, so each gets the legend text of the same
    // index.
    const QList<QLegendMarker*> markers = chart.legend()->markers(pie);
    for (qsizetype i = 0; i < markers.size(); ++i)
        markers[i]->setLabel(graph.legends.value(i));
    chart.legend()->setVisible(true);
}

} // namespace

QChart* buildChart(const GraphData& graph, const ChartTitles& titles, const ChartPreferences& preferences,
                   const ChartLook& look)
{
    auto* chart = new QChart;
    styleChart(*chart, titles, preferences, look);
    // The builders for lines and pies read the first series without a check, so a graph without
    // series has to leave here, with its top title but no bottom one.
    if (graph.series.isEmpty())
        return chart;
    switch (graph.kind) {
    case GraphData::Line:
        addLineGraph(*chart, graph, preferences, look);
        break;
    case GraphData::Bar:
    case GraphData::StackedBar:
        addBarGraph(*chart, graph, preferences, look);
        break;
    case GraphData::Pie:
        addPie(*chart, graph, look);
        break;
    }
    keepBottomTitleWrapped(*chart, titles.bottom, titleFont(preferences, kBottomTitlePoints),
                           textColour(look));
    return chart;
}

} // namespace odova
