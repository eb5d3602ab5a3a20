// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"
#include "SampleCharts.h"

#include "core/Regional.h"
#include "graphs/ChartBuilder.h"
#include "graphs/GraphData.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "graphs/TitleWrap.h"
#include "graphs/ValueAxisRange.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <memory>

using namespace odova;
using test::lineGraph;
using test::pieGraph;
using test::ShownChart;
using test::stackedGraph;

namespace {

// Checks how computed graphs become charts: their series, pens, axes, titles and legends, and the
// pixels of the drawn picture. Most tests pass sample data through buildChart() and inspect the
// chart, in a ShownChart where it has to be laid out or grabbed. The value range is also tested on
// its own, and the copy test runs the whole program on files in a temporary directory. The picture
// helpers judge colour by comparing the red, green and blue of each pixel, so antialiased greys
// count as black and white.
bool onlyGreys(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue())
                return false;
        }
    return true;
}

// Looks at every third pixel of every third row, a ninth of the picture, to stay quick. The result
// is therefore a lower bound: a thin line may fall between the samples, so tests ask only for more
// than a small number.
int colourCount(const QImage& picture)
{
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            seen.insert(picture.pixel(x, y));
    return int(seen.size());
}

// Preferences that show the statistics lines and both grids.
ChartPreferences withStatisticsAndGrid()
{
    ChartPreferences preferences;
    preferences.statistics = 15;
    preferences.grid = 3;
    return preferences;
}

// A small graph of each kind the drawing tests go through.
GraphData graphOfKind(int kind)
{
    // A kind other than pie or stacked bars gets the line graph, whose middle label is left empty.
    if (kind == GraphData::Pie)
        return pieGraph();
    if (kind == GraphData::StackedBar)
        return stackedGraph();
    return lineGraph({1, 3, 2}, {"1999", "", "2000"});
}

} // namespace

// Computed graphs drawn as charts, and the chart copied to the clipboard.
class TestChartDrawing : public QObject {
    Q_OBJECT
private slots:

    // The eight values have the mean 5 and repeat the label 1999, so that one graph exercises the
    // statistics, the edited titles, the grid choice and the handling of equal labels.
    void lineWithEveryStatisticLine()
    {
        ChartPreferences preferences;
        preferences.statistics = 15;
        preferences.thickLines = 1;
        preferences.grid = ChartPreferences::Vertical;
        const GraphData graph =
            lineGraph({2, 4, 4, 4, 5, 5, 7, 9}, {"1998", "1999", "", "", "", "", "", "1999"});
        ShownChart shown(buildChart(graph, {"Edited", "Bottom"}, preferences, ChartLook{}));
        QChart* chart = shown.view.chart();
        const QList<QAbstractSeries*> series = chart->series();
        // The graph's own line comes first, then six statistics: mean, minimum, maximum, the two
        // standard deviation lines and best fit, which is last.
        QCOMPARE(series.size(), 7);
        auto* line = static_cast<QLineSeries*>(series[0]);
        QCOMPARE(line->count(), 8);
        // Points are numbered from 1 along the axis, so the eighth value, 9, stands at x = 8.
        QCOMPARE(line->at(7), QPointF(8, 9));
        QCOMPARE(line->pen().width(), 3);
        const QLineSeries* bestFit = static_cast<QLineSeries*>(series.last());
        QCOMPARE(bestFit->name(), QString("Best Fit"));
        // The right end of the least squares line: the slope is 34 / 42 and the means are 4.5 and
        // 5, so at x = 8 it gives 5 + 3.5 * 34 / 42 = 7.8333. Rounding to four decimals is needed
        // because QCOMPARE allows doubles only a tiny relative difference.
        QCOMPARE(std::round(bestFit->at(1).y() * 10000) / 10000, 7.8333);
        QCOMPARE(chart->title(), QString("Edited"));
        auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).first());
        QVERIFY(x);
        // A category axis accepts a label only once, so the second 1999 carries an invisible
        // zero-width space to stay distinct. The empty labels make no category.
        QCOMPARE(x->categoriesLabels(), (QStringList{"1998", "1999", QString("1999") + QChar(0x200B)}));
        QCOMPARE(bottomTitleItem(*chart)->toPlainText(), QString("Bottom"));
        // Vertical grid lines belong to the horizontal axis, so choosing Vertical shows them here
        // and not on the value axis.
        QVERIFY(x->isGridLineVisible());
        auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
        QVERIFY(!y->isGridLineVisible());
        QVERIFY(chart->legend()->isVisible());
        const QImage picture = shown.picture();
        QVERIFY(colourCount(picture) > 3);
        // A corner pixel lies outside the plot and shows the chart's background, grey in the
        // default look.
        QCOMPARE(picture.pixelColor(2, 2), QColor(192, 192, 192));
    }

    // Each statistic its own colour and dash pattern, apart from the graph's
    // solid line and from each other in black and white too; the legend
    // names every line beside a piece of it.
    void statisticLinesStandApart_data()
    {
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<bool>("thick");
        for (const bool blackAndWhite : {false, true})
            for (const bool thick : {false, true})
                QTest::addRow("%s%s", blackAndWhite ? "black and white" : "colour", thick ? ", thick" : "")
                    << blackAndWhite << thick;
    }
    // Collects the pens by series name, then compares each pair of distinct lines. Dash patterns
    // must differ in both looks, colours only in the colour look, since in black and white each of
    // the compared pens is black.
    void statisticLinesStandApart()
    {
        QFETCH(bool, blackAndWhite);
        QFETCH(bool, thick);
        ChartPreferences preferences;
        preferences.statistics = 15;
        preferences.thickLines = thick;
        ChartLook look;
        look.blackAndWhite = blackAndWhite;
        ShownChart shown(
            buildChart(lineGraph({2, 4, 4, 4, 5, 5, 7, 9}, {}), {"Top", "Bottom"}, preferences, look));
        QChart* chart = shown.view.chart();
        QMap<QString, QPen> pens;
        QStringList names;
        for (QAbstractSeries* series : chart->series()) {
            pens.insert(series->name(), static_cast<QLineSeries*>(series)->pen());
            names << series->name();
        }
        // The two ends of a range share one pen, so the list below names only one of each pair.
        QCOMPARE(pens.value("Minimum"), pens.value("Maximum"));
        QCOMPARE(pens.value("Mean + Std. Dev."), pens.value("Mean - Std. Dev."));
        const QStringList lines{"MPG", "Mean", "Minimum", "Mean + Std. Dev.", "Best Fit"};
        for (qsizetype a = 0; a < lines.size(); ++a) {
            // A statistic missing from the map would give a default solid pen, whose dash pattern
            // equals that of the graph's solid line, and so fail the pair check.
            const QPen pen = pens.value(lines[a]);
            QCOMPARE(pen.width(), thick ? 3 : 1);
            if (blackAndWhite)
                QCOMPARE(pen.color(), QColor(Qt::black));
            // Starting after a compares each pair once: five lines make ten pairs.
            for (qsizetype b = a + 1; b < lines.size(); ++b) {
                const QPen other = pens.value(lines[b]);
                const QByteArray pair = (lines[a] + " and " + lines[b]).toUtf8();
                QVERIFY2(pen.dashPattern() != other.dashPattern(), pair.constData());
                if (!blackAndWhite)
                    QVERIFY2(pen.color() != other.color(), pair.constData());
            }
        }
        QCOMPARE(chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
        QStringList labels;
        for (const QLegendMarker* marker : chart->legend()->markers())
            labels << marker->label();
        // Compares the order too: the legend lists the lines as the series were added.
        QCOMPARE(labels, names);
    }

    void valueAxisRange_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("originAtZero");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("origin at zero") << QList<double>{20, 30} << true << 0.0 << 30.0;
        QTest::newRow("fitted") << QList<double>{20, 30} << false << 20.0 << 30.0;
        // With the origin at zero the range is stretched to include 0, here at its upper end
        // because both values are negative.
        QTest::newRow("negative, at zero") << QList<double>{-5, -2} << true << -5.0 << 0.0;
        // Equal values would leave a range of no height, so it is widened by half a unit each way:
        // 7 becomes 6.5 to 7.5.
        QTest::newRow("equal values") << QList<double>{7, 7} << false << 6.5 << 7.5;
        // Asking for the origin at zero does not help when the values are zero as well; the same
        // widening gives -0.5 to 0.5.
        QTest::newRow("all zero") << QList<double>{0, 0} << true << -0.5 << 0.5;
    }
    void valueAxisRange()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, originAtZero);
        QFETCH(double, low);
        QFETCH(double, high);
        // The namespace must be written out: inside this class the plain name finds the test
        // method, which hides the function. The same holds for the stacked bars below.
        const ValueAxisRange range = odova::valueAxisRange(lineGraph(values, {}), {}, originAtZero);
        QCOMPARE(range.low, low);
        QCOMPARE(range.high, high);
    }

    // The stacks are 40 and 0 in the first year, -5 and 12 in the second. Parts above and below
    // zero count separately; a net sum of 7 for the second year would lose the low end of -5.
    void stackedBarsRangeOverTheirStacks()
    {
        const ValueAxisRange range = odova::valueAxisRange(stackedGraph(), {}, false);
        QCOMPARE(range.low, -5.0);
        QCOMPARE(range.high, 40.0);
        ShownChart shown(buildChart(stackedGraph(), {"Costs", "Years"}, ChartPreferences{}, ChartLook{}));
        auto* x = qobject_cast<QBarCategoryAxis*>(shown.view.chart()->axes(Qt::Horizontal).first());
        QCOMPARE(x->categories(), (QStringList{"`99", "`00"}));
        QVERIFY(shown.view.chart()->legend()->isVisible());
    }

    // Fifty years of costs stand upright, each label whole.
    void fiftyYearLabelsStayWhole()
    {
        GraphData graph = stackedGraph();
        graph.labels.clear();
        graph.series = {{"Fuel", {}}, {"Maint.", {}}};
        for (int year = 1975; year < 2025; ++year) {
            // Two digits with a leading zero: 1975 gives `75 and 2000 gives `00. Fifty years stay
            // below a century, so no label repeats, which a bar category axis needs.
            graph.labels << QStringLiteral("`%1").arg(year % 100, 2, 10, QLatin1Char('0'));
            // Varies the cost between 100 and 106 so that the bars are not all alike.
            graph.series[0].values << 100 + year % 7;
            graph.series[1].values << 20;
        }
        ShownChart shown(buildChart(graph, {"Costs Per Year", "Years"}, ChartPreferences{}, ChartLook{}));
        // The chart lays its axes out on a posted request.
        QCoreApplication::processEvents();
        auto* x = qobject_cast<QBarCategoryAxis*>(shown.view.chart()->axes(Qt::Horizontal).first());
        QCOMPARE(x->categories(), graph.labels);
        // This asks whether the axis may shorten labels, the next line whether the layout has done
        // so; the second answer means something only once the axes are laid out.
        QVERIFY(!x->truncateLabels());
        QVERIFY(!x->labelsTruncated());
    }

    // The slices carry the bare category names while the legend adds the percentages, so the two
    // lists are compared separately, each in the order of the data.
    void pieSlicesAndLegends()
    {
        ShownChart shown(buildChart(pieGraph(), {"Van: Total Expenses", "1/1/1999 - 12/31/1999"},
                                    ChartPreferences{}, ChartLook{}));
        QChart* chart = shown.view.chart();
        auto* pie = qobject_cast<QPieSeries*>(chart->series().first());
        QStringList labels;
        for (const QPieSlice* slice : pie->slices())
            labels << slice->label();
        QCOMPARE(labels, pieGraph().labels);
        QStringList legends;
        // Asks for the markers of this series alone.
        for (const QLegendMarker* marker : chart->legend()->markers(pie))
            legends << marker->label();
        QCOMPARE(legends, pieGraph().legends);
        QVERIFY(colourCount(shown.picture()) > 3);
    }

    void blackAndWhiteHasNoColour_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("line") << int(GraphData::Line);
        QTest::newRow("stacked bars") << int(GraphData::StackedBar);
        QTest::newRow("pie") << int(GraphData::Pie);
    }
    void blackAndWhiteHasNoColour()
    {
        QFETCH(int, kind);
        const ChartPreferences preferences = withStatisticsAndGrid();
        const GraphData graph = graphOfKind(kind);
        ChartLook look;
        look.blackAndWhite = true;
        ShownChart shown(buildChart(graph, {"Title", "Bottom"}, preferences, look));
        const QImage picture = shown.picture();
        // A blank picture would pass this check too, so the next line asks for more than one
        // shade.
        QVERIFY(onlyGreys(picture));
        QVERIFY(colourCount(picture) > 1);
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
    }

    // A chart shown on a dark desktop is copied and printed as on a light
    // one: on white with dark texts, in colour or in black and white.
    void darkChartsLeaveOnWhite_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("blackAndWhite");
        for (const bool blackAndWhite : {false, true}) {
            const char* look = blackAndWhite ? "black and white" : "colour";
            QTest::addRow("line, %s", look) << int(GraphData::Line) << blackAndWhite;
            QTest::addRow("stacked bars, %s", look) << int(GraphData::StackedBar) << blackAndWhite;
            QTest::addRow("pie, %s", look) << int(GraphData::Pie) << blackAndWhite;
        }
    }
    // Draws the same graph from a dark and from a light screen look, both turned to white by
    // onWhite(), and expects identical pictures.
    void darkChartsLeaveOnWhite()
    {
        QFETCH(int, kind);
        QFETCH(bool, blackAndWhite);
        const ChartPreferences preferences = withStatisticsAndGrid();
        const GraphData graph = graphOfKind(kind);
        const auto picture = [&](bool dark) {
            const ChartLook look = ChartLook::onScreen(dark).onWhite(blackAndWhite);
            // The chart lives only for this statement: the picture is returned by value and the
            // window is gone before the next one is shown.
            return ShownChart(buildChart(graph, {"Title", "Bottom"}, preferences, look)).picture();
        };
        const QImage fromDark = picture(true);
        QCOMPARE(fromDark, picture(false));
        // Equality alone would also hold if both pictures were dark, so the background is checked
        // as well.
        QCOMPARE(fromDark.pixelColor(2, 2), QColor(Qt::white));
    }

    void titleFont_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("styleHint");
        QTest::addColumn<double>("points");
        // The size is a percentage of 14 points: 100 gives 14, 300 gives 42 and 50 gives 7.
        QTest::newRow("Roman 100") << 0 << 100 << int(QFont::Serif) << 14.0;
        QTest::newRow("Swiss 300") << 1 << 300 << int(QFont::SansSerif) << 42.0;
        QTest::newRow("Modern 50") << 2 << 50 << int(QFont::Monospace) << 7.0;
    }
    void titleFont()
    {
        QFETCH(int, family);
        QFETCH(int, size);
        QFETCH(int, styleHint);
        QFETCH(double, points);
        ChartPreferences preferences;
        preferences.fontFamily = family;
        preferences.fontSize = size;
        // No view takes this chart over, so the test owns and deletes it; fonts can be read
        // without showing it.
        std::unique_ptr<QChart> chart(
            buildChart(lineGraph({1, 2}, {"1999", ""}), {"T", "B"}, preferences, {}));
        QCOMPARE(int(chart->titleFont().styleHint()), styleHint);
        QCOMPARE(chart->titleFont().pointSizeF(), points);
        // The bottom title keeps the proportion 10 to 14 to the top one: 14 goes with 10 and 42
        // with 30.
        QCOMPARE(bottomTitleItem(*chart)->font().pointSizeF(), points * 10 / 14);
    }

    void copies_data()
    {
        QTest::addColumn<bool>("blackAndWhite");
        QTest::newRow("colour") << false;
        QTest::newRow("black and white") << true;
    }
    // Runs the program from its command line to a drawn graph, triggers one of the two copy
    // actions and reads the clipboard. The window is then grabbed again to show that copying left
    // the chart on screen as it was.
    void copies()
    {
        QFETCH(bool, blackAndWhite);
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        // Registered before start(), so that the answer is ready when the selection window opens.
        modals.onOpen("ChooseGraph", [](QDialog& selection) { test::createGraph(selection, 5); });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        GraphWindow* window = program.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Emptied first, so that an image left by the previous row cannot pass for this copy.
        QApplication::clipboard()->clear();
        window->findChild<QAction*>(blackAndWhite ? "MCopyBW" : "MCopyColor")->trigger();
        const QImage copy = QApplication::clipboard()->image();
        // The copy is measured in device pixels: a view of 900 by 600 at a ratio of 2 gives 1800
        // by 1200.
        QCOMPARE(copy.size(), window->chartView()->size() * window->devicePixelRatio());
        QCOMPARE(copy.pixelColor(1, 1), QColor(Qt::white));
        // Works both ways: the black and white copy must have no colour, and the colour copy must
        // have some.
        QCOMPARE(onlyGreys(copy), blackAndWhite);
        const QImage after = window->chartView()->grab().toImage();
        // The copy is on white, but the view keeps its grey background and its colours, even after
        // a black and white copy.
        QCOMPARE(after.pixelColor(1, 1), QColor(192, 192, 192));
        QVERIFY(!onlyGreys(after));
        QVERIFY(responder.messages().isEmpty());
    }
};
ODOVA_TEST(TestChartDrawing)
#include "tst_ChartDrawing.moc"
