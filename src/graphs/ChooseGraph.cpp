// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/ChooseGraph.h"

#include "core/AlertColours.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/OdovaError.h"
#include "core/ui/AccentMeter.h"
#include "core/ui/DateBox.h"
#include "core/ui/HelpKey.h"
#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"
#include "graphs/DateCheck.h"
#include "graphs/GraphCaptions.h"
#include "graphs/GraphComputation.h"
#include "graphs/GraphLoader.h"
#include "graphs/GraphState.h"
#include "graphs/GraphWindow.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Lets the user pick a graph and a date range, has the graph computed and hands it to the graph
// window. The widgets are built first and then filled from GraphState, which also takes back the
// choice clicked and, after a success, the starting date. CreateGraph() checks the dates, hides
// the old chart and calls computeGraph(), which runs inside that call: it fetches tables through
// the functions of source() and reports back through setProgress(). The window closes on success
// only; a refusal or an error leaves it open.
constexpr int kTopTwips = 600;
// Graph 6 is category 1 and so on up to graph 13, category 8; smaller numbers are the graphs with
// captions of their own.
constexpr int kFirstCategoryGraph = 6;

QLabel* buddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ChooseGraph::ChooseGraph(GraphState& state, GraphWindow& window)
    : QDialog(&window), m_state(state), m_window(window)
{
    addHelpKey(this, QStringLiteral("graph-selection"));
    buildWidgets();
    load();
}

void ChooseGraph::buildWidgets()
{
    setObjectName(QStringLiteral("ChooseGraph"));
    setWindowTitle(QStringLiteral("Graph Selection"));

    m_vehicle = new QLabel;
    m_vehicle->setObjectName(QStringLiteral("VNLabel"));
    m_vehicle->setAlignment(Qt::AlignCenter);
    m_vehicle->setMargin(6);
    m_vehicle->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    m_start = new DateBox(QStringLiteral("SDBox"),
                          QStringLiteral("Error filtering graph starting date input"), this);
    m_end = new DateBox(QStringLiteral("EDBox"),
                        QStringLiteral("Error filtering graph selection ending date input"), this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(buddyLabel(QStringLiteral("&Start Date:"), m_start));
    dates->addWidget(m_start);
    dates->addSpacing(fontMetrics().averageCharWidth() * 3);
    dates->addWidget(buddyLabel(QStringLiteral("&End Date:"), m_end));
    dates->addWidget(m_end);
    dates->addStretch();

    m_calculating = new QLabel(QStringLiteral("Calculating..."));
    m_calculating->setObjectName(QStringLiteral("CalculateNote"));
    m_calculating->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_calculating->setMargin(3);
    // The hidden note keeps its room in the row, so the fixed-size window does not change its
    // layout when CreateGraph() shows and hides it.
    QSizePolicy keepRoom = m_calculating->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_calculating->setSizePolicy(keepRoom);
    m_calculating->hide();
    m_progress = new AccentMeter;
    auto* progress = new QHBoxLayout;
    progress->addWidget(m_calculating);
    progress->addWidget(m_progress, 1);

    auto* create = new QPushButton(QStringLiteral("C&reate Graph"));
    create->setObjectName(QStringLiteral("CreateGraphButton"));
    create->setDefault(true);
    connect(create, &QPushButton::clicked, this, &ChooseGraph::CreateGraph);
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &ChooseGraph::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(create);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_vehicle);
    layout->addLayout(dates);
    layout->addWidget(buildOptions());
    layout->addLayout(progress);
    layout->addLayout(buttons);
    setTabOrder(m_start, m_end);
}

// The efficiency graphs under the Fuel title, the totals below them, the
// cost graphs of every category beside them; one group, so the arrow keys
// move through all fourteen.
QWidget* ChooseGraph::buildOptions()
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame3D1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* group = new QButtonGroup(frame);
    // The index is at once the graph number, the button's id in the group and its place in
    // m_options; load() and the signal below count on all three agreeing.
    for (int index = 0; index < GraphState::GraphCount; ++index) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("G%1").arg(index));
        group->addButton(option, index);
        m_options << option;
    }
    // idClicked comes from the user's clicks and not from setChecked(), so load() ticking a button
    // does not write to the state.
    connect(group, &QButtonGroup::idClicked, this, [this](int index) { m_state.graphChoice = index; });
    m_fuelLabel = new QLabel(frame);
    m_fuelLabel->setObjectName(QStringLiteral("FuelLabel"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(m_fuelLabel, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Cost Entries"), frame), 0, 1);
    for (int index = 0; index < 3; ++index)
        grid->addWidget(m_options[index], index + 1, 0);
    // Graphs 0 to 2 take rows 1 to 3, this empty row 4 parts them from graphs 3 to 5 in rows 5 to
    // 7, and graphs 6 to 13 fill rows 1 to 8 of the second column.
    grid->setRowMinimumHeight(4, fontMetrics().height());
    for (int index = 3; index < kFirstCategoryGraph; ++index)
        grid->addWidget(m_options[index], index + 2, 0);
    for (int index = kFirstCategoryGraph; index < GraphState::GraphCount; ++index)
        grid->addWidget(m_options[index], index - kFirstCategoryGraph + 1, 1);
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 28);
    return frame;
}

void ChooseGraph::load()
{
    try {
        const Settings& settings = m_state.settings;
        m_vehicle->setText(settings.entry(entry::VehicleName));
        const QColor accent = colourFromNumber(settings.number(entry::AccentColour));
        setPanelBackground(*m_vehicle, accentColours(accent));
        m_progress->setAccent(accent);
        m_fuelLabel->setText(categoryTitle(settings, category::Fuel) + QStringLiteral(" Entries"));
        for (int index = 0; index < GraphState::GraphCount; ++index)
            m_options[index]->setText(graphCaption(settings, index));
        // Clamped because the stored choice indexes m_options: with fourteen graphs, 20 would tick
        // the last, G13, and -1 the first.
        m_options[std::clamp(m_state.graphChoice, 0, GraphState::GraphCount - 1)]->setChecked(true);
        m_start->setDate(m_state.graphStartDate);
        m_end->setDate(m_state.graphEndDate);
        // Comes last, since the captions and the vehicle name set above decide how large the
        // window is.
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error setting graphs selection form defaults"), OdovaError::current(), 1);
    }
}

void ChooseGraph::place()
{
    adjustSize();
    // A twip is 1/1440 inch, so 600 make 40 pixels at 96 dots per inch.
    placeCentredOver(*this, m_window.frameGeometry(), screenTwipsToPixels(kTopTwips, *this));
}

void ChooseGraph::setProgress(int percent)
{
    try {
        m_progress->setValue(percent);
        // The computation runs without returning to the event loop, so the meter needs this call
        // to be seen moving.
        letWindowRepaint();
    } catch (...) {
        ReportError(QStringLiteral("Error setting graph creation progress meter"), OdovaError::current(), 1);
    }
}

GraphSource ChooseGraph::source()
{
    GraphSource source;
    source.hasFile = [this](int category) { return graphFileExists(m_state, category); };
    // Each category is handed out in the one m_state.table, so a table must be used up before the
    // next category is asked for, as the expense pie does by summing each at once.
    source.load = [this](int category) -> const CategoryTable* {
        return LoadCategoryForGraph(m_state, category) ? &m_state.table : nullptr;
    };
    return source;
}

void ChooseGraph::CreateGraph()
{
    // Today is read once for the whole graph.
    const QDate today = QDate::currentDate();
    const DateCheck dates = checkGraphDates(m_start->text(), m_end->text(), today);
    // A refusal returns before hideChart(), so the chart already shown and its menus stay as they
    // were.
    if (!dates.refusal.isEmpty()) {
        tellUser(dates.refusal);
        return;
    }
    m_start->setDate(dates.start);
    m_end->setDate(dates.end);
    try {
        m_window.hideChart();
        Hourglass hourglass;
        setProgress(5);
        m_calculating->show();
        GraphRequest request;
        request.graph = m_state.graphChoice;
        request.settings = &m_state.settings;
        request.range = InRange(dates.start, dates.end, today);
        request.source = source();
        request.progress = [this](int percent) { setProgress(percent); };
        GraphOutcome outcome = computeGraph(request);
        m_calculating->hide();
        // An outcome without a graph either carries a refusal to show or had its error reported in
        // computeGraph(), and then no second message is due.
        if (!outcome.graph) {
            if (!outcome.refusal.isEmpty())
                tellUser(outcome.refusal);
            // Nothing is left to copy, print or set options on.
            m_window.SetGraphMenus(true, false, false, false);
            setProgress(0);
            return;
        }
        m_window.showGraph(std::move(*outcome.graph));
        setProgress(100);
        // Stored after the graph is shown, so a refused range does not replace the starting date
        // offered next time.
        m_state.graphStartDate = dates.start;
        m_window.SetGraphMenus(true, true, true, true);
        accept();
    } catch (...) {
        ReportError(QStringLiteral("Error creating graph"), OdovaError::current(), 1);
        // The chart may already be hidden by now, so the menus are set as after a refusal.
        m_window.SetGraphMenus(true, false, false, false);
        m_calculating->hide();
    }
}

} // namespace odova
