// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnColours.h"
#include "LookFixture.h"
#include "ReadableTexts.h"
#include "graphs/GraphFixture.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "graphs/TitleWrap.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QTest>

using namespace odova;

namespace {

// A dark desktop theme: light text on dark windows, boxes and buttons.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    const QColor light(230, 230, 230);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, light);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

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

} // namespace

// Under a dark desktop palette every text of the windows opened from the
// main window still reads on what is behind it: the fixed back colours
// (derived columns, alert colours, grey panels, statistics tables) bring
// their own text colours, the rest follows the palette.
class TestDarkPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_desktop = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void cleanupTestCase() { QApplication::setPalette(m_desktop); }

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
    // a line, a pie and a bar chart on their light grey.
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
        modals.onOpen(QStringLiteral("ChooseGraph"), [&](QDialog& window) {
            selection = test::lookAtTexts(shown(window));
            test::keepGrab(window.grab().toImage(), QStringLiteral("graph-selection-dark"));
            test::createGraph(window, graph);
        });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        QVERIFY2(selection.looked > 20, qPrintable(QString::number(selection.looked)));
        QVERIFY2(selection.unreadable.isEmpty(), qPrintable(selection.unreadable.join(QLatin1Char('\n'))));

        GraphWindow& window = *program.window();
        const test::TextsSeen seen = test::lookAtTexts(shown(window));
        test::keepGrab(window.grab().toImage(), QStringLiteral("graph-%1-dark").arg(graph));
        QVERIFY(seen.looked >= 3);
        QVERIFY2(seen.unreadable.isEmpty(), qPrintable(seen.unreadable.join(QLatin1Char('\n'))));
        QVERIFY(window.chartView()->isVisible());
        const QStringList chart = unreadableChartTexts(*window.chartView()->chart());
        QVERIFY2(chart.isEmpty(), qPrintable(chart.join(QLatin1Char('\n'))));
        QVERIFY(responder.messages().isEmpty());
    }

private:
    QPalette m_desktop;
};

ODOVA_TEST(TestDarkPalette)
#include "tst_DarkPalette.moc"
