// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/ColumnAdjust.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/OdovaError.h"
#include "core/ui/HelpKey.h"
#include "printing/PrintWindowPlacement.h"
#include "printing/PrintedWidths.h"
#include "printing/WidthBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace odova {

namespace {

// Lets the user shift the dividers between the printed columns of one category and shows the
// result as a bar with percentages. Widths are whole thousandths of the page, so these steps of 1
// and 10 stand for 0.1 % and 1 %. An arrow click runs minusClicked() or plusClicked(), which work
// on the widths in the shared AppState and call draw() when something moved. draw() reads the
// widths back, fills the bar and has placePanels() line up the arrow pairs. The widgets must
// therefore be built before the first draw().
constexpr int kFineStep = 1;
constexpr int kCoarseStep = 10;

// Turns a right click on an arrow into a coarse move (buttons click on the
// left button only).
class RightClick : public QObject {
public:
    RightClick(QObject* parent, std::function<void()> clicked)
        : QObject(parent), m_clicked(std::move(clicked))
    {
    }
    // Returning true swallows the right-button release, so the arrow itself does not handle it;
    // everything else passes on to the default filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            m_clicked();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_clicked;
};

QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(true);
    return button;
}

} // namespace

// Dividing by 10.0 rather than 10 keeps the tenth: 65 thousandths give 6.5, where integer division
// would give 6.
QString widthPercent(int thousandths)
{
    return formatPattern(thousandths / 10.0, QStringLiteral("#0.0")) + QLatin1Char('%');
}

// The category is copied here, so the window keeps editing the one it was opened for. A failure
// while building or drawing is reported, and the dialog object still comes into being.
ColumnAdjust::ColumnAdjust(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_category(state.currentCategory)
{
    addHelpKey(this, QStringLiteral("column-widths"));
    try {
        buildWidgets();
        draw();
        place();
    } catch (...) {
        ReportError(QStringLiteral("Error loading printed column adjust form"), OdovaError::current(), 1);
    }
}

void ColumnAdjust::buildWidgets()
{
    setObjectName(QStringLiteral("ColumnAdjust"));
    setWindowTitle(QStringLiteral("Printed Column Width Adjustment - ") +
                   categoryTitle(m_state.settings, m_category) + QStringLiteral(" Category"));

    m_bar = new WidthBar;
    // This row has no layout: placePanels() sets the geometry of the panels by hand, which is why
    // a minimum height is given below.
    m_panelRow = new QWidget;
    // All eight pairs are made once and draw() hides the surplus, so a redraw creates no arrows.
    // Dividers count from 1, m_panels from 0.
    for (int divider = 1; divider <= Dividers; ++divider) {
        auto* panel = new QFrame(m_panelRow);
        panel->setObjectName(QStringLiteral("Percent%1").arg(divider));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        auto* arrows = new QHBoxLayout(panel);
        arrows->setContentsMargins(1, 1, 1, 1);
        arrows->setSpacing(2);
        arrows->addWidget(makeArrow(divider, true));
        arrows->addWidget(makeArrow(divider, false));
        m_panels[divider - 1] = panel;
    }
    m_panelRow->setMinimumHeight(m_panels[0]->sizeHint().height());

    auto* defaultButton = makeButton("DefaultButton", QStringLiteral("Set to \"&Factory\" Defaults"));
    auto* infoButton = makeButton("InfoButton", QStringLiteral("&Information"));
    auto* closeButton = makeButton("CloseButton", QStringLiteral("&Close"));
    closeButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    buttons->addWidget(infoButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_bar);
    layout->addWidget(m_panelRow);
    layout->addLayout(buttons);

    connect(defaultButton, &QPushButton::clicked, this, &ColumnAdjust::defaultClicked);
    connect(infoButton, &QPushButton::clicked, this, &ColumnAdjust::infoClicked);
    connect(closeButton, &QPushButton::clicked, this, &ColumnAdjust::accept);
}

QToolButton* ColumnAdjust::makeArrow(int divider, bool left)
{
    auto* arrow = new QToolButton;
    arrow->setObjectName((left ? QStringLiteral("Minus%1") : QStringLiteral("Plus%1")).arg(divider));
    arrow->setArrowType(left ? Qt::LeftArrow : Qt::RightArrow);
    arrow->setAccessibleName(
        (left ? QStringLiteral("Move divider %1 left") : QStringLiteral("Move divider %1 right"))
            .arg(divider));
    arrow->setFocusPolicy(Qt::StrongFocus);
    // Captured by value, because the connections outlive this call and its parameters.
    const auto move = [this, divider, left](int step) {
        if (left)
            minusClicked(divider, step);
        else
            plusClicked(divider, step);
    };
    // Left click and Space: the fine step.
    connect(arrow, &QToolButton::clicked, this, [move] { move(kFineStep); });
    // Owned by the arrow, so the filter goes when the arrow does.
    arrow->installEventFilter(new RightClick(arrow, [move] { move(kCoarseStep); }));
    return arrow;
}

// Its top at the print setup window's top, centred over it.
void ColumnAdjust::place()
{
    placeOverOpener(*this);
}

void ColumnAdjust::draw()
{
    try {
        const int count = printedColumnCount(m_state.columns, m_category);
        const int dividers = count - 1;
        // Two to eight dividers, that is three to nine columns; outside this range the bar and the
        // panels are left as they were.
        if (dividers < 2 || dividers > Dividers) {
            ReportError(
                QStringLiteral("Error setting column adjust screen - invalid # of columns sent to routine"),
                OdovaError(OdovaError::InvalidValue), 1, dividers);
            return;
        }
        for (int divider = 1; divider <= Dividers; ++divider)
            m_panels[divider - 1]->setVisible(divider <= dividers);
        // Works on the stored widths, so it has to run before they are read for the bar.
        restoreUnusableWidths(m_state.columns, m_category, 10);
        const std::vector<int> widths = printedWidths(m_state.columns, m_category);
        QStringList titles;
        QStringList percents;
        for (int column = 1; column <= count; ++column) {
            titles << m_state.titles.slot(m_state.columns.value(m_category, column, ColumnConfig::TitleSlot));
            percents << widthPercent(widths[std::size_t(column - 1)]);
        }
        m_bar->setColumns(widths, titles, percents);
        // After setColumns(), since the panels take their places from the bar's divider positions.
        placePanels();
    } catch (...) {
        ReportError(QStringLiteral("Error setting column adjust screen"), OdovaError::current(), 1);
    }
}

// Each arrow pair under its divider, pushed aside where dividers lie too
// close for the pairs to sit side by side.
void ColumnAdjust::placePanels()
{
    const int dividers = printedColumnCount(m_state.columns, m_category) - 1;
    const int panelWidth = m_panels[0]->sizeHint().width();
    const int gap = 2;
    std::vector<int> lefts;
    // Left to right: each pair is centred on its divider, but starts no further left than the end
    // of the previous pair plus the gap. With pairs 40 wide and dividers at 100 and 110, the lefts
    // wanted are 80 and 90, and the second becomes 80 + 40 + 2 = 122.
    for (int divider = 1; divider <= dividers; ++divider) {
        int left = m_bar->dividerX(divider) - panelWidth / 2;
        if (!lefts.empty())
            left = std::max(left, lefts.back() + panelWidth + gap);
        lefts.push_back(std::max(0, left));
    }
    // Right to left: the pass above may have pushed pairs beyond the bar's right end, so each is
    // drawn back to the limit set by its right neighbour. On a bar 150 wide the last pair's limit
    // is 110, so 122 becomes 110 and the first pair moves from 80 to 110 - 40 - 2 = 68.
    int limit = m_bar->width() - panelWidth;
    for (auto left = lefts.rbegin(); left != lefts.rend(); ++left) {
        *left = std::min(*left, limit);
        limit = *left - panelWidth - gap;
    }
    for (int divider = 1; divider <= dividers; ++divider)
        m_panels[divider - 1]->setGeometry(lefts[std::size_t(divider - 1)], 0, panelWidth,
                                           m_panels[0]->sizeHint().height());
}

void ColumnAdjust::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // No layout moves the panels, so a new size needs their places worked out again.
    placePanels();
}

QStringList ColumnAdjust::shownPercents() const
{
    return m_bar->percents();
}

void ColumnAdjust::minusClicked(int divider, int step)
{
    try {
        // Redraws only when the call returns true; otherwise the picture stays as it is.
        if (moveDividerLeft(m_state.columns, m_category, divider, step))
            draw();
    } catch (...) {
        ReportError(QStringLiteral("Error adjusting printer columns"), OdovaError::current(), 1, divider);
    }
}

void ColumnAdjust::plusClicked(int divider, int step)
{
    try {
        if (moveDividerRight(m_state.columns, m_category, divider, step))
            draw();
    } catch (...) {
        ReportError(QStringLiteral("Error setting column adjust screen"), OdovaError::current(), 1, divider);
    }
}

void ColumnAdjust::defaultClicked()
{
    try {
        SetDefaultPrintWidths(m_state.columns, m_category);
        draw();
    } catch (...) {
        ReportError(QStringLiteral("Error resetting printed column defaults"), OdovaError::current(), 1);
    }
}

void ColumnAdjust::infoClicked()
{
    try {
        tellUser(
            QStringLiteral("Clicking an arrow with the left button moves the line by 1/10%.  Clicking with "
                           "the right button moves it by 1%.\n\nThe percentages listed are percentages of "
                           "the width of the printed page."));
    } catch (...) {
        ReportError(QStringLiteral("Error displaying printed column widths adjustment informational"),
                    OdovaError::current(), 1);
    }
}

} // namespace odova
