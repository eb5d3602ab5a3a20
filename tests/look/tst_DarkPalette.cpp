// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnColours.h"
#include "LookFixture.h"
#include "ReadableTexts.h"
#include "graphs/GraphFixture.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "graphs/TitleWrap.h"
#include "printing/ColumnAdjust.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QMenuBar>
#include <QPieSeries>
#include <QTableView>
#include <QTest>

using namespace odova;

namespace {

// The chart's texts (titles, legend and axis labels) against its
// back colour, as the chart was given them.
QStringList unreadableChartTexts(const QChart& chart)
{
    const QColor back = chart.backgroundBrush().color();
    QList<std::pair<QString, QColor>> texts{{QStringLiteral("title"), chart.titleBrush().color()},
                                            {QStringLiteral("legend"), chart.legend()->labelColor()}};
    for (const QAbstractAxis* axis : chart.axes())
        texts.append({QStringLiteral("axis labels"), axis->labelsBrush().color()});
    if (const QGraphicsTextItem* bottom = bottomTitleItem(chart))
        texts.append({QStringLiteral("bottom title"), bottom->defaultTextColor()});
    QStringList unreadable;
    for (const auto& [what, colour] : texts)
        if (const test::DrawnColours given{colour, back}; given.ratio() < test::neededContrast(false))
            unreadable << what + QStringLiteral(": ") + given.describe();
    return unreadable;
}

QWidget& shown(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    return window;
}

// The first derived column of the grid: the first with colours of its own.
QModelIndex derivedCell(const QTableView& grid, int row)
{
    const QAbstractItemModel& model = *grid.model();
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.index(row, column).data(Qt::BackgroundRole).isValid())
            return model.index(row, column);
    return {};
}

// A part of a shown window the program colours itself: a named control,
// the menu bar, the grid's headers, an empty row's derived or plain cell,
// or the band above a statistics table ("OS band", "AH band"); and its
// area in the part.
std::pair<const QWidget*, QRect> partOf(QWidget& window, const QString& part)
{
    const auto* grid = window.findChild<QTableView*>();
    if (part == QLatin1String("menu bar"))
        return {window.findChild<QMenuBar*>(), window.findChild<QMenuBar*>()->rect()};
    if (part == QLatin1String("header"))
        return {grid->horizontalHeader(), grid->horizontalHeader()->rect()};
    if (part == QLatin1String("derived cell"))
        return {grid->viewport(), grid->visualRect(derivedCell(*grid, 5))};
    if (part == QLatin1String("plain cell"))
        return {grid->viewport(), grid->visualRect(grid->model()->index(5, 0))};
    if (part.endsWith(QLatin1String(" band"))) {
        const auto* picture = window.findChild<QWidget*>(part.section(QLatin1Char(' '), 0, 0));
        return {picture, QRect(0, 0, picture->width(), 3)};
    }
    const auto* control = window.findChild<QWidget*>(part);
    return {control, control ? control->rect() : QRect()};
}

// The colour the part is drawn on in a grab of the window: its commonest.
QColor drawnBack(QWidget& window, const QImage& grab, const QString& part)
{
    const auto [widget, area] = partOf(window, part);
    if (!widget || !area.isValid())
        qFatal("no part %s", qPrintable(part));
    return test::drawnColours(grab, area.translated(widget->mapTo(&window, QPoint(0, 0)))).back;
}

// Dark, and for a derived cell the derived columns' yellow hue.
QString lightSurface(QWidget& window, const QImage& grab, const QString& part)
{
    const QColor back = drawnBack(window, grab, part);
    const bool yellow = part != QLatin1String("derived cell") || back.hslHue() == 60;
    if (back.lightness() < 128 && yellow)
        return {};
    return part + QStringLiteral(" drawn on ") + back.name();
}

QStringList lightSurfaces(QWidget& window, const QStringList& parts)
{
    const QImage grab = window.grab().toImage();
    QStringList light;
    for (const QString& part : parts)
        if (const QString found = lightSurface(window, grab, part); !found.isEmpty())
            light << found;
    return light;
}

const QStringList kMainWindowParts{QStringLiteral("menu bar"), QStringLiteral("TopButton2"),
                                   QStringLiteral("BButton0"), QStringLiteral("BButton3"),
                                   QStringLiteral("header"),   QStringLiteral("derived cell")};

// The colour of each line series, bar set and pie slice, in order.
QList<QColor> seriesColours(const QChart& chart)
{
    QList<QColor> colours;
    for (const QAbstractSeries* series : chart.series()) {
        if (const auto* line = qobject_cast<const QLineSeries*>(series))
            colours << line->pen().color();
        if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                colours << set->color();
        if (const auto* pie = qobject_cast<const QPieSeries*>(series))
            for (const QPieSlice* slice : pie->slices())
                colours << slice->brush().color();
    }
    return colours;
}

} // namespace

// Under a dark desktop palette the windows are dark as one piece: what the
// program colours itself (grey panels, grid cells, derived columns,
// statistics tables, charts, the progress meter) takes its dark
// counterpart, and every text still reads on what is behind it.
class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_desktop = QApplication::palette();
        QApplication::setPalette(test::darkPalette());
    }
    void cleanupTestCase() { QApplication::setPalette(m_desktop); }

    // What the program colours itself is dark too: the grey panels, the
    // grid's headers and cells, the derived columns in dark yellow.
    void surfacesAreDark_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("main window Fuel") << QStringLiteral("main window Fuel") << kMainWindowParts;
        QTest::newRow("main window Alerts")
            << QStringLiteral("main window Alerts") << QStringList{QStringLiteral("plain cell")};
        QTest::newRow("vehicle list") << QStringLiteral("vehicle list")
                                      << QStringList{QStringLiteral("header"), QStringLiteral("plain cell")};
        QTest::newRow("statistics summary")
            << QStringLiteral("statistics summary") << QStringList{QStringLiteral("OS band")};
        QTest::newRow("statistics annual")
            << QStringLiteral("statistics annual") << QStringList{QStringLiteral("AH band")};
    }
    void surfacesAreDark()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, parts);
        test::LookFixture fixture;
        const QStringList light = lightSurfaces(fixture.open(window), parts);
        QVERIFY2(light.isEmpty(), qPrintable(light.join(QLatin1Char('\n'))));
    }

    // The column width window's page bar is a dark box, its titles and
    // shares light on it.
    void columnWidthBarIsDark()
    {
        test::LookFixture fixture;
        ColumnAdjust window(fixture.main.state, fixture.main.window.get());
        shown(window);
        const QStringList light = lightSurfaces(window, {QStringLiteral("WhiteBar")});
        QVERIFY2(light.isEmpty(), qPrintable(light.join(QLatin1Char('\n'))));
        const auto* bar = window.findChild<QWidget*>(QStringLiteral("WhiteBar"));
        const test::DrawnColours drawn = test::drawnColours(
            window.grab().toImage(), QRect(bar->mapTo(&window, QPoint(0, 0)), bar->size()));
        QVERIFY2(drawn.ratio() >= test::neededContrast(false), qPrintable(drawn.describe()));
    }

    // A desktop turning dark re-colours the open main window; turning light
    // again brings back every pixel it had.
    void mainWindowFollowsPaletteChanges()
    {
        const test::PaletteScope light(m_desktop);
        test::LookFixture fixture;
        QWidget& window = fixture.open(QStringLiteral("main window Fuel"));
        const QImage before = window.grab().toImage();
        {
            const test::PaletteScope dark(test::darkPalette());
            QCoreApplication::processEvents();
            const QStringList notDark = lightSurfaces(window, kMainWindowParts);
            QVERIFY2(notDark.isEmpty(), qPrintable(notDark.join(QLatin1Char('\n'))));
        }
        QCoreApplication::processEvents();
        QCOMPARE(window.grab().toImage(), before);
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : test::LookFixture::windows())
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyTextReads()
    {
        QFETCH(QString, window);
        test::LookFixture fixture;
        QWidget& shown = fixture.open(window);
        test::keepGrab(shown.grab().toImage(), QStringLiteral("%1-dark").arg(window));
        const test::TextsSeen seen = test::lookAtTexts(shown);
        QVERIFY2(seen.looked > 20, qPrintable(QString::number(seen.looked)));
        QVERIFY2(seen.unreadable.isEmpty(), qPrintable(seen.unreadable.join(QLatin1Char('\n'))));
    }

    // The graphs program: its selection window, and the graph window with
    // a line, a pie and a bar chart on their dark grey.
    void graphWindowsRead_data()
    {
        QTest::addColumn<int>("graph");
        QTest::newRow("fuel efficiency line") << 0;
        QTest::newRow("expense pie") << 3;
        QTest::newRow("costs per year") << 5;
    }
    void graphWindowsRead()
    {
        QFETCH(int, graph);
        test::TempDataDir dir;
        dir.write(QStringLiteral("ODOVA-DF.DAT"), test::blueVanSettings());
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        test::TextsSeen selection;
        QColor meterBack;
        modals.onOpen(QStringLiteral("ChooseGraph"), [&](QDialog& window) {
            selection = test::lookAtTexts(shown(window));
            meterBack = drawnBack(window, window.grab().toImage(), QStringLiteral("PercentFinished"));
            test::keepGrab(window.grab().toImage(), QStringLiteral("graph-selection-dark"));
            test::createGraph(window, graph);
        });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        QVERIFY2(selection.looked > 20, qPrintable(QString::number(selection.looked)));
        QVERIFY2(selection.unreadable.isEmpty(), qPrintable(selection.unreadable.join(QLatin1Char('\n'))));
        QVERIFY2(meterBack.lightness() < 128, qPrintable(meterBack.name()));

        GraphWindow& window = *program.window();
        const test::TextsSeen seen = test::lookAtTexts(shown(window));
        test::keepGrab(window.grab().toImage(), QStringLiteral("graph-%1-dark").arg(graph));
        QVERIFY(seen.looked >= 3);
        QVERIFY2(seen.unreadable.isEmpty(), qPrintable(seen.unreadable.join(QLatin1Char('\n'))));
        QVERIFY(window.chartView()->isVisible());
        const QChart& dark = *window.chartView()->chart();
        const QStringList chart = unreadableChartTexts(dark);
        QVERIFY2(chart.isEmpty(), qPrintable(chart.join(QLatin1Char('\n'))));
        QVERIFY2(dark.backgroundBrush().color().lightness() < 128,
                 qPrintable(dark.backgroundBrush().color().name()));
        const QList<QColor> darkSeries = seriesColours(dark);
        QVERIFY(!darkSeries.isEmpty());
        {
            // The same chart on a light desktop: light grey, the same series colours.
            const test::PaletteScope light(m_desktop);
            const QChart& redrawn = *window.chartView()->chart();
            QCOMPARE(redrawn.backgroundBrush().color(), ChartLook::lightGreyBackground());
            QCOMPARE(seriesColours(redrawn), darkSeries);
        }
        QCOMPARE(window.chartView()->chart()->backgroundBrush().color(), ChartLook::darkGreyBackground());
        QVERIFY(responder.messages().isEmpty());
    }

private:
    QPalette m_desktop;
};

ODOVA_TEST(TestDarkPalette)
#include "tst_DarkPalette.moc"
