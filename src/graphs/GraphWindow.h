// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "graphs/ChartBuilder.h"
#include "graphs/ChartLook.h"
#include "graphs/GraphData.h"

#include <QMainWindow>
#include <QPrinter>
#include <optional>

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE
class QAction;
class QMenu;

namespace odova {

struct GraphState;

// The graph window "OdovaGraph": the chart "Graph" over its whole inner
// area, the menus that choose a graph, change its options and titles, print
// and copy it. The chart is rebuilt from the graph, its titles, the chart
// preferences and the look whenever one of them changes.
class GraphWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit GraphWindow(GraphState& state, QWidget* parent = nullptr);
    ~GraphWindow() override;

    // Availability of the Graph, Copy and Print menus and whether the chart
    // shows; the Options menu follows the chart.
    void SetGraphMenus(bool graphMenu, bool chartShown, bool copy, bool print);
    // A new graph with its own titles and options.
    void showGraph(GraphData graph);
    void hideChart();
    void redraw();

    const std::optional<GraphData>& graph() const { return m_graph; }
    const ChartTitles& titles() const { return m_titles; }
    void setTitles(const ChartTitles& titles);
    QChartView* chartView() const { return m_view; }
    QPrinter& printer() { return m_printer; }
    // What a printout of the graph is called (nothing without a graph).
    DocumentName document() const;

    // The check marks of the option items from the chart preferences.
    void showPreferences();

    void OpenGraphSelection();
    void OpenTitles();
    void OpenPrintSetup();
    void OpenHelp();
    void OpenAbout();
    void CopyBlackAndWhite();
    void CopyColour();
    void PrintBlackAndWhite();
    void PrintColour();
    void ExitGraphs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createOptionsMenu();
    QAction* addCheckItem(QMenu* menu, const QString& caption, const QString& name);
    void applyOptions();
    void showOptionAvailability();
    void setLook(const ChartLook& look);
    void print(const ChartLook& look, const QString& errorMessage);

    GraphState& m_state;
    QChartView* m_view = nullptr;
    std::optional<GraphData> m_graph;
    ChartTitles m_titles;
    ChartLook m_look;
    QPrinter m_printer;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_gridMenu = nullptr;
    QMenu* m_statisticsMenu = nullptr;
    QMenu* m_copyMenu = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_graphAction = nullptr;
    QList<QAction*> m_gridItems;       // MGG: horizontal, vertical
    QList<QAction*> m_statisticsItems; // MGS: mean, min and max, deviation, best fit
    QList<QAction*> m_lineItems;       // MGO: thick lines, origin at zero
    bool m_defaultsSaved = false;
};

} // namespace odova
