// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SampleCharts.h"

#include "graphs/ChartBuilder.h"
#include "graphs/TitleWrap.h"
#include "testsupport/TestRegistry.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTest>

using namespace odova;

namespace {

// Checks how long titles are broken into lines, turned into chart text and laid out on a real
// chart. wrappedLines() splits a title to fit a width and titleText() turns the lines into markup;
// buildChart() is then shown in a view to see both at work. On the chart, a title is found by
// splitting a text item at its line breaks and joining the pieces with blanks, so the search works
// however the title wrapped.
QStringList linesOf(const QGraphicsTextItem& text)
{
    return text.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
}

// The text item of the chart that shows the title whole, if any.
const QGraphicsTextItem* itemShowing(const QChart& chart, const QString& title)
{
    // Hidden items are passed over, and null is returned when no visible item holds the whole
    // title, as happens when part of it was cut off.
    for (QGraphicsItem* item : chart.scene()->items())
        if (const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            if (linesOf(*text).join(' ') == title)
                return text;
    return nullptr;
}

} // namespace

// Titles wider than the chart wrap onto further lines instead of being cut.
class TestTitleWrap : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("title");
        // Given as a text instead of a number, so the rows hold whatever the font's real
        // measurements are.
        QTest::addColumn<QString>("fitting"); // the width just holds it; empty: no width
        QTest::addColumn<QStringList>("lines");
        const QString title = "Test Car: Total Expenses";
        QTest::newRow("fits") << title << title << QStringList{title};
        QTest::newRow("two lines") << title << "Test Car: Total"
                                   << QStringList{"Test Car: Total", "Expenses"};
        QTest::newRow("three lines") << title << "Test Car:" << QStringList{"Test Car:", "Total", "Expenses"};
        // Words are never split: with room for "Te" only, each word gets a line of its own and
        // sticks out.
        QTest::newRow("words wider than the width")
            << title << "Te" << QStringList{"Test", "Car:", "Total", "Expenses"};
        // Blanks at the ends and runs of blanks between words disappear when the title is split.
        QTest::newRow("blanks between words") << "  Van   MPG "
                                              << "Van" << QStringList{"Van", "MPG"};
        QTest::newRow("not laid out yet") << title << "" << QStringList{title};
    }
    void lines()
    {
        QFETCH(QString, title);
        QFETCH(QString, fitting);
        QFont font("DejaVu Serif");
        font.setPointSize(30);
        // The 10 extra units keep rounding from pushing the fitting text onto another line. An
        // empty text gives width 0, for which the title must stay on one line.
        const double width = fitting.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(fitting) + 10;
        QTEST(wrappedLines(title, font, width), "lines");
    }

    void shownAsTyped()
    {
        // A single line is only escaped. Several lines are joined with breaks inside a centred
        // block.
        QCOMPARE(titleText({"Fuel & <Oil>"}), QString("Fuel &amp; &lt;Oil&gt;"));
        QCOMPARE(titleText({"Test Car: Total", "Expenses"}),
                 QString("<div align=\"center\">Test Car: Total<br>Expenses</div>"));
    }

    // At the largest title size both titles show whole, on more than one
    // line, within the chart and clear of the plot; on a chart wide enough
    // they take one line again.
    void largestTitlesWrap_data()
    {
        QTest::addColumn<GraphData>("graph");
        QTest::newRow("line") << test::lineGraph({2, 4, 5}, {"1999", "", "2000"});
        QTest::newRow("stacked bars") << test::stackedGraph();
        QTest::newRow("pie") << test::pieGraph();
    }
    void largestTitlesWrap()
    {
        QFETCH(GraphData, graph);
        ChartPreferences preferences;
        preferences.fontSize = 500;
        const ChartTitles titles{"Test Car: Total Expenses", "From 1/1/1999 to 12/31/1999"};
        test::ShownChart shown(buildChart(graph, titles, preferences, ChartLook{}));
        QChart& chart = *shown.view.chart();
        // The chart is laid out by events, so they must run before any position is measured.
        QCoreApplication::processEvents();
        // The plot area is in the chart's own coordinates and the text rectangles are in the
        // scene's, so it is mapped before they are compared.
        const QRectF plot = chart.mapRectToScene(chart.plotArea());
        for (const QString& title : {titles.top, titles.bottom}) {
            const QGraphicsTextItem* text = itemShowing(chart, title);
            QVERIFY2(text, qPrintable(title));
            QVERIFY(linesOf(*text).size() > 1);
            const QRectF area = text->sceneBoundingRect();
            QVERIFY(chart.sceneBoundingRect().contains(area));
            // Wholly above the plot or wholly below it, which holds for the top and the bottom
            // title alike.
            QVERIFY(area.bottom() <= plot.top() || area.top() >= plot.bottom());
        }
        QCOMPARE(itemShowing(chart, titles.bottom), bottomTitleItem(chart));

        // Wide enough for each title on one line even at 500 percent, so the wrapping must be
        // worked out again on a resize and not kept from the first layout.
        shown.view.resize(3000, 900);
        QCoreApplication::processEvents();
        for (const QString& title : {titles.top, titles.bottom})
            QCOMPARE(linesOf(*itemShowing(chart, title)), QStringList{title});
    }
};

ODOVA_TEST(TestTitleWrap)
#include "tst_TitleWrap.moc"
