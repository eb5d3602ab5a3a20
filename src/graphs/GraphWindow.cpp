// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphWindow.h"

#include "core/AlertColours.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/PaletteWatch.h"
#include "core/ui/WindowPlacement.h"
#include "graphs/GraphDefaults.h"
#include "graphs/GraphState.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QMenu>

namespace odova {

namespace {

// Design size of the window, in twips.
constexpr int kDesignWidth = 13500;
constexpr int kDesignHeight = 9000;

} // namespace

GraphWindow::GraphWindow(GraphState& state, QWidget* parent) : QMainWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("OdovaGraph"));
    setWindowTitle(QStringLiteral("Odova Graphs"));
    resize(screenTwipsToPixels(kDesignWidth, *this), screenTwipsToPixels(kDesignHeight, *this));
    // Placed by the program, so the windows opened over it know where it is.
    const QRect screen = screenRectOf(*this);
    // Uses the window's own width and height, so it has to come after the resize.
    move(screen.center() - QPoint(width() / 2, height() / 2));
    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("Graph"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFrameShape(QFrame::NoFrame);
    setCentralWidget(m_view);
    // Charts are wider than they are high.
    m_printer.setPageOrientation(QPageLayout::Landscape);
    // The menus come first because showPreferences indexes their item lists. setLook then draws
    // the first chart, an empty one as there is no graph yet, and needs m_view in place.
    createMenus();
    showPreferences();
    setLook(ChartLook::onScreen(darkDesktop()));
    // A desktop that turns dark or light redraws the chart in its look.
    whenPaletteChanges(*this, [this] { setLook(ChartLook::onScreen(darkDesktop())); });
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::SetGraphMenus(bool graphMenu, bool chartShown, bool copy, bool print)
{
    // Each setting is made even when one before it fails.
    const auto set = [](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            ReportError(QStringLiteral("Error setting graph window features"), OdovaError::current(), 1);
        }
    };
    set([&] { m_graphAction->setEnabled(graphMenu); });
    set([&] { m_view->setVisible(chartShown); });
    set([&] { m_copyMenu->menuAction()->setEnabled(copy); });
    set([&] { m_printAction->setEnabled(print); });
    set([&] { m_optionsMenu->menuAction()->setEnabled(chartShown); });
}

// The titles are copied out before the graph is moved from, and the graph is stored before the two
// calls that read it. Titles edited for the previous graph are dropped. The chart's visibility is
// not changed here; SetGraphMenus sets it.
void GraphWindow::showGraph(GraphData graph)
{
    m_titles = {graph.title(), graph.bottomTitle};
    m_graph = std::move(graph);
    showOptionAvailability();
    redraw();
}

void GraphWindow::hideChart()
{
    // The graph and its titles stay, so graph(), titles() and document() answer as before.
    m_view->setVisible(false);
}

void GraphWindow::setTitles(const ChartTitles& titles)
{
    m_titles = titles;
    redraw();
}

void GraphWindow::redraw()
{
    // The view owns the chart it is given and hands the old one back to the caller, who must
    // delete it. Deleting comes last, so the view does not point at a destroyed chart, and a
    // failure in buildChart leaves the old one on show.
    QChart* previous = m_view->chart();
    m_view->setChart(m_graph ? buildChart(*m_graph, m_titles, m_state.preferences, m_look)
                             : buildChart(GraphData{}, {}, m_state.preferences, m_look));
    delete previous;
}

void GraphWindow::setLook(const ChartLook& look)
{
    // Stored first because redraw builds the chart from m_look. Copying and printing also use this
    // to change the look for a while.
    m_look = look;
    redraw();
}

void GraphWindow::showOptionAvailability()
{
    try {
        // Without a graph the default options turn everything off. Items are disabled but keep
        // their check marks, so a preference outlasts a graph that cannot use it.
        const GraphOptions options = m_graph ? m_graph->options : GraphOptions{};
        m_statisticsMenu->menuAction()->setEnabled(options.statistics);
        m_gridMenu->menuAction()->setEnabled(options.grid);
        m_lineItems[0]->setEnabled(options.thickLines);
        m_lineItems[1]->setEnabled(options.origin);
    } catch (...) {
        ReportError(QStringLiteral("Error setting \"enabled\" condition of graph menu check boxes"),
                    OdovaError::current(), 1);
    }
}

void GraphWindow::showPreferences()
{
    const ChartPreferences& p = m_state.preferences;
    m_gridItems[0]->setChecked(p.grid & ChartPreferences::Horizontal);
    m_gridItems[1]->setChecked(p.grid & ChartPreferences::Vertical);
    // Bit n belongs to item n: a value of 5, which is 1 + 4, checks the first and third items.
    // applyOptions adds up the same bits, so the order of the items fixes the meaning of the saved
    // number.
    for (int bit = 0; bit < int(m_statisticsItems.size()); ++bit)
        m_statisticsItems[bit]->setChecked(p.statistics & (1 << bit));
    m_lineItems[0]->setChecked(p.thickLines == 1);
    m_lineItems[1]->setChecked(p.origin == ChartPreferences::OriginAtZero);
}

void GraphWindow::applyOptions()
{
    try {
        // Starts from a copy so that the font family and size, which have no items here, carry
        // over and the comparison below covers just what the menus changed.
        ChartPreferences p = m_state.preferences;
        p.grid = (m_gridItems[0]->isChecked() ? ChartPreferences::Horizontal : 0) +
                 (m_gridItems[1]->isChecked() ? ChartPreferences::Vertical : 0);
        p.statistics = 0;
        for (int bit = 0; bit < int(m_statisticsItems.size()); ++bit)
            p.statistics += m_statisticsItems[bit]->isChecked() ? 1 << bit : 0;
        p.thickLines = m_lineItems[0]->isChecked() ? 1 : 0;
        p.origin =
            m_lineItems[1]->isChecked() ? ChartPreferences::OriginAtZero : ChartPreferences::FittedToData;
        // Without a change there is nothing to redraw.
        if (p == m_state.preferences)
            return;
        m_state.preferences = p;
        redraw();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting graph options"), OdovaError::current(), 1);
    }
}

void GraphWindow::closeEvent(QCloseEvent* event)
{
    try {
        // ExitGraphs saves before it closes the window; the flag keeps that close from saving a
        // second time.
        if (!m_defaultsSaved)
            SaveGraphDefaults(m_state);
        m_defaultsSaved = true;
    } catch (...) {
        tellUser(QStringLiteral("Error unloading graphing module: ") + OdovaError::current().text());
    }
    // Outside the try, so the window closes even when saving failed.
    event->accept();
}

} // namespace odova
