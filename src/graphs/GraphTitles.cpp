// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphTitles.h"

#include "core/ErrorReport.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "graphs/GraphState.h"
#include "graphs/GraphWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Edits the titles of the chart on show and the font preferences, with the chart behind the dialog
// as the preview. Titles go to the graph window and take effect when a Set button is pressed. Font
// choices go into the shared chart preferences, followed by a redraw, so they also hold for later
// graphs and are saved with the other defaults. The widgets must exist before load() fills them
// from the window and the state.
constexpr int kTopTwips = 1500;
constexpr int kSizeOptions = 5;

QPushButton* button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A row of options in one group, so the arrow keys move between them.
QList<QRadioButton*> optionRow(QWidget* parent, const QStringList& captions, const char* name,
                               QHBoxLayout* row, const std::function<void(int)>& chosen)
{
    // Radio buttons under one parent exclude each other unless they are grouped. The family and
    // size rows share the dialog as parent, so without a group of its own a size would uncheck the
    // family. The parent owns the group.
    auto* group = new QButtonGroup(parent);
    QList<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i]);
        option->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i));
        // The id is the option's position, and idClicked passes it on as the index that
        // chooseFamily and chooseSize receive.
        group->addButton(option, i);
        row->addWidget(option);
        options << option;
    }
    // idClicked follows a user's click, not setChecked, so load() can check the current options
    // without changing a preference or redrawing.
    QObject::connect(group, &QButtonGroup::idClicked, parent, chosen);
    return options;
}

} // namespace

GraphTitles::GraphTitles(GraphState& state, GraphWindow& window)
    : QDialog(&window), m_state(state), m_window(window)
{
    addHelpKey(this, QStringLiteral("graph-titles"));
    buildWidgets();
    load();
}

int GraphTitles::sizeOption(int percent)
{
    // Reverses the formula in chooseSize: 210 gives 1.1, rounded to option 1, and 480 gives 3.8,
    // rounded to 4. A size between the options gets a near one: 350 gives 2.5 and so option 2. The
    // clamp keeps the result a valid index into m_sizes for sizes beyond the range.
    return std::clamp(int(roundHalfEven(percent / 100.0 - 1)), 0, kSizeOptions - 1);
}

void GraphTitles::buildWidgets()
{
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Graph Titles"));
    m_top = new QLineEdit;
    m_top->setObjectName(QStringLiteral("TitleBox"));
    m_bottom = new QLineEdit;
    m_bottom->setObjectName(QStringLiteral("BottomTitleBox"));
    for (QLineEdit* box : {m_top, m_bottom})
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    // Both captions read "Set"; the shortcut letters differ, t for the top title and e for the
    // bottom one.
    QPushButton* setTop = button(QStringLiteral("Se&t"), "TextSetButton");
    QPushButton* setBottom = button(QStringLiteral("S&et"), "SetBButton");
    connect(setTop, &QPushButton::clicked, this, &GraphTitles::setTopTitle);
    connect(setBottom, &QPushButton::clicked, this, &GraphTitles::setBottomTitle);
    // Return in a title box sets that title; the window stays open.
    connect(m_top, &QLineEdit::returnPressed, setTop, &QPushButton::click);
    connect(m_bottom, &QLineEdit::returnPressed, setBottom, &QPushButton::click);

    auto* families = new QHBoxLayout;
    m_families = optionRow(this, {QStringLiteral("Roman"), QStringLiteral("Swiss"), QStringLiteral("Modern")},
                           "FontFamilyOB", families, [this](int index) { chooseFamily(index); });
    auto* sizes = new QHBoxLayout;
    m_sizes = optionRow(this,
                        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5")},
                        "FontSizeOB", sizes, [this](int index) { chooseSize(index); });

    auto* grid = new QGridLayout;
    // With a buddy, the label's shortcut letter moves the focus to that widget. An option row uses
    // its first button as buddy, which is why the rows are built before the labels.
    const auto label = [](const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("T&op:"), m_top), 0, 0);
    grid->addWidget(m_top, 0, 1);
    grid->addWidget(setTop, 0, 2);
    grid->addWidget(label(QStringLiteral("&Bottom:"), m_bottom), 1, 0);
    grid->addWidget(m_bottom, 1, 1);
    grid->addWidget(setBottom, 1, 2);
    grid->addWidget(label(QStringLiteral("&Font:"), m_families.first()), 2, 0);
    grid->addLayout(families, 2, 1);
    grid->addWidget(label(QStringLiteral("Si&ze:"), m_sizes.first()), 3, 0);
    grid->addLayout(sizes, 3, 1);

    QPushButton* close = button(QStringLiteral("&Close"), "CloseButton");
    connect(close, &QPushButton::clicked, this, &GraphTitles::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

void GraphTitles::load()
{
    try {
        // Taken from the window rather than from the graph's data, so titles set earlier for this
        // graph appear again.
        m_top->setText(m_window.titles().top);
        m_bottom->setText(m_window.titles().bottom);
        m_families[std::clamp(m_state.preferences.fontFamily, 0, 2)]->setChecked(true);
        // Marks the nearest option without touching the preference: a loaded size of 100 shows as
        // "1" and stays 100 until an option is clicked.
        m_sizes[sizeOption(m_state.preferences.fontSize)]->setChecked(true);
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error setting default graph setup settings"), OdovaError::current(), 1);
    }
}

// 1500 twips from the top of the screen, centred over the graph window.
void GraphTitles::place()
{
    adjustSize();
    // The rectangle joins the graph window's left edge and width to the top of its screen. For a
    // window at left 200 and top 150 on a screen starting at 0, it begins at 200, 0, so the
    // window's own height on the screen has no effect on the dialog's.
    const QRect over = m_window.frameGeometry();
    placeCentredOver(*this, QRect(over.left(), screenRectOf(m_window).top(), over.width(), over.height()),
                     screenTwipsToPixels(kTopTwips, *this));
}

void GraphTitles::setTopTitle()
{
    try {
        // Both titles are replaced together, so the bottom one is passed back as the window has
        // it. Text typed in the other box but not yet set stays out of the chart; setBottomTitle
        // does the same the other way round.
        m_window.setTitles({m_top->text(), m_window.titles().bottom});
    } catch (...) {
        ReportError(QStringLiteral("Error setting graph title"), OdovaError::current(), 1);
    }
}

void GraphTitles::setBottomTitle()
{
    try {
        m_window.setTitles({m_window.titles().top, m_bottom->text()});
    } catch (...) {
        ReportError(QStringLiteral("Error setting bottom title in graph"), OdovaError::current(), 1);
    }
}

void GraphTitles::chooseFamily(int index)
{
    try {
        // Stored before the redraw, which reads the preferences. The indexes 0 to 2 are also the
        // values accepted when the defaults file is loaded.
        m_state.preferences.fontFamily = index;
        m_window.redraw();
    } catch (...) {
        ReportError(QStringLiteral("Error setting graph font"), OdovaError::current(), 1);
    }
}

void GraphTitles::chooseSize(int index)
{
    try {
        // Options 0 to 4 give 120, 210, 300, 390 and 480 percent, within the 50 to 500 that
        // loading accepts. A change here needs the matching change in sizeOption.
        m_state.preferences.fontSize = (index + 1) * 90 + 30;
        m_window.redraw();
    } catch (...) {
        ReportError(QStringLiteral("Error setting graph font size"), OdovaError::current(), 1);
    }
}

} // namespace odova
