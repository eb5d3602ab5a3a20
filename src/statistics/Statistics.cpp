// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The statistics window's controls, their places and what they show when
// the window opens.
#include "statistics/Statistics.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/MainWindowLink.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/ui/AccentMeter.h"
#include "core/ui/CachedGroupBox.h"
#include "core/ui/DateBox.h"
#include "core/ui/HelpKey.h"
#include "core/ui/WindowPlacement.h"
#include "statistics/ReadingKeys.h"
#include "statistics/StatisticsCaptions.h"
#include "statistics/StatisticsPicture.h"
#include "statistics/TypedKeyFilter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace odova {

namespace {

// The highest scroll offset that still leaves seven year slots to show. The 7 must agree with
// kVisibleYears and with the seven columns that arrangeViewArea gives the annual picture; a larger
// offset would ask for slots past the end.
constexpr int kAnnualScrollEnd = AnnualFigures::Slots - 7;
constexpr int kVisibleYears = 7;
// These four measures are in twips, 1440 to the inch, and arrangeViewArea turns them into pixels,
// rounding up. At 15 twips per pixel (96 dpi) they become 3, 19, 20 and 14 pixels.
constexpr int kTextDropTwips = 45;
constexpr int kTopBandTwips = 275;
constexpr int kBottomBandTwips = 300;
constexpr int kRightBandTwips = 200;
const QString kFilterFailure = QStringLiteral("Error filtering statistics input");

// A label that shows a figure: sunken, right-aligned, as wide as its sample needs.
QLabel* figureLabel(QWidget* parent, const QString& name, const QString& sample)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sample is measured, not shown. The frame width is read after setFrameStyle, so the
    // sunken frame is counted in the width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sample) + 4 * label->frameWidth() + 8);
    return label;
}

// Starts without text: buildRangeArea fills in the fixed captions, and setCaptions those that
// depend on the vehicle's units.
QLabel* captionLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* readingBox(QWidget* parent, int index, const QString& sample)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("TextBox%1").arg(index));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(sample) + 16);
    return box;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // An auto-default button takes over as the dialog's default while it has the focus, so Return
    // presses the focused button. With the focus in a range box, the default goes back to
    // Calculate.
    button->setAutoDefault(true);
    return button;
}

// A caption that shows an "&" as itself.
QString literal(QString text)
{
    // Qt reads a single "&" in a button caption as the mark of an access key and hides it. "Oil &
    // Filter" therefore becomes "Oil && Filter", which is drawn with one "&".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

Statistics::Statistics(AppState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    addHelpKey(this, QStringLiteral("statistics"));
    const QDate today = QDate::currentDate();
    // Each step of opening goes on after a failed one, so the window still opens.
    const std::array<std::function<void()>, 4> steps{
        [this] { buildWidgets(); },
        [this, today] { prefill(today); },
        [this] { setCaptions(); },
        // Placed last: the captions decide the window's size.
        [this] { place(); },
    };
    // The order is binding: prefill and setCaptions write into widgets that buildWidgets creates,
    // and place measures the window once it has its texts.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        try {
            steps.at(step)();
        } catch (...) {
            // Index 3, placing, is reported as a loading error and the earlier steps as setup
            // errors. The last argument counts the steps from 1, so a failure in setCaptions is
            // reported with 3.
            ReportError(step == 3 ? QStringLiteral("Error loading statistics form")
                                  : QStringLiteral("Error setting up statistics form"),
                        OdovaError::current(), qint64(step + 1));
        }
    }
}

void Statistics::buildWidgets()
{
    setObjectName(QStringLiteral("Statistics"));
    // Taken once while the window is built. setCaptions and calculatorChanged both work from this
    // copy, so captions and calculator follow the same units.
    m_units = statisticsUnits(m_state.settings, m_state.titles);
    auto* layout = new QVBoxLayout(this);
    // The layout holds the dialog at its size hint: the user can't resize it, and it follows when
    // arrangeViewArea changes the fixed size of the view area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(buildRangeArea());

    auto* options = new QHBoxLayout;
    m_views = new QButtonGroup(this);
    // The third caption stays empty here because it is the fuel category's title, which
    // setCaptions puts in.
    const QStringList captions{QStringLiteral("S&ummary"), QStringLiteral("&Annual History"), QString()};
    for (int view = SummaryView; view <= FuelView; ++view) {
        auto* option = new QRadioButton(captions.at(view - 1), this);
        option->setObjectName(QStringLiteral("MainOB%1").arg(view));
        // The button's id is its View value, 1 to 3, so idClicked can be connected straight to
        // showView. The array counts from 0, hence view - 1.
        m_views->addButton(option, view);
        options->addWidget(option);
        m_viewOptions.at(std::size_t(view - 1)) = option;
    }
    options->addStretch();
    // Checking an option from code doesn't emit idClicked, so this line doesn't switch the view;
    // the showView call at the end of this method does.
    m_viewOptions[0]->setChecked(true);
    connect(m_views, &QButtonGroup::idClicked, this, &Statistics::showView);
    layout->addLayout(options);

    layout->addWidget(buildViewArea());
    layout->addLayout(buildButtons());
    // The tab chain joins widgets from the range area, the views and the button row, so it can be
    // set only after these have been built.
    setTabOrder();
    showView(SummaryView);
}

QLayout* Statistics::buildRangeArea()
{
    const QString reading = QStringLiteral("99999999.99");
    // TopLabel5 isn't created and m_topLabels[4] stays null, so code that walks the whole array
    // has to pass over that slot.
    for (int index = 1; index <= 8; ++index)
        if (index != 5)
            m_topLabels.at(std::size_t(index - 1)) =
                captionLabel(this, QStringLiteral("TopLabel%1").arg(index));
    m_topLabels[0]->setText(QStringLiteral("&Start Date:"));
    m_topLabels[1]->setText(QStringLiteral("&End Date:"));
    // Boxes 1 and 2 are the dates, 3 and 4 the readings. A date box is kept twice: in m_dateBoxes
    // for prefill, which needs setDate, and in m_rangeBoxes with the others, as a plain line edit.
    for (int index = 1; index <= 4; ++index) {
        QLineEdit* box = nullptr;
        if (index <= 2) {
            auto* date = new DateBox(QStringLiteral("TextBox%1").arg(index), kFilterFailure, this);
            m_dateBoxes.at(std::size_t(index - 1)) = date;
            box = date;
        } else {
            box = readingBox(this, index, reading);
            new TypedKeyFilter(box, filterReadingKey, kFilterFailure);
        }
        m_rangeBoxes.at(std::size_t(index - 1)) = box;
        // The buddy makes the access key in a caption move the focus to its box, so label and box
        // of the same number must stay paired.
        m_topLabels.at(std::size_t(index - 1))->setBuddy(box);
    }
    m_totalMonthsLabel = captionLabel(this, QStringLiteral("TMoLabel"));
    // This caption is fixed; the others beside the figures depend on the units and are set in
    // setCaptions.
    m_totalMonthsLabel->setText(QStringLiteral("Total Months:"));
    m_totalMonths = figureLabel(this, QStringLiteral("TMo"), QStringLiteral("99999.00000"));
    m_totalDistanceLabel = captionLabel(this, QStringLiteral("TMiLabel"));
    m_totalDistance = figureLabel(this, QStringLiteral("TMi"), reading);
    m_perYear = figureLabel(this, QStringLiteral("AY"), QStringLiteral("9999999.9"));
    m_perMonth = figureLabel(this, QStringLiteral("AM"), QStringLiteral("9999999.9"));
    m_perWeek = figureLabel(this, QStringLiteral("AW"), QStringLiteral("9999999.9"));

    m_calculateNote = new QLabel(QStringLiteral("Calculating..."), this);
    m_calculateNote->setObjectName(QStringLiteral("CalculateNote"));
    m_calculateNote->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_calculateNote->setAlignment(Qt::AlignCenter);
    // A hidden widget normally gives up its space in a layout. As the dialog is held at its size
    // hint, showing and hiding the note could then change the window's size during a run, so its
    // place is kept.
    QSizePolicy keepPlace = m_calculateNote->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_calculateNote->setSizePolicy(keepPlace);
    m_calculateNote->hide();
    m_percentFinished = new AccentMeter(this);

    // Columns 0 to 3 hold what the user enters and columns 4 to 7 the results, as pairs of caption
    // and field. The third row has no entry boxes, so the note and the meter use that space.
    auto* grid = new QGridLayout;
    grid->addWidget(m_topLabels[0], 0, 0);
    grid->addWidget(m_rangeBoxes[0], 0, 1);
    grid->addWidget(m_topLabels[2], 0, 2);
    grid->addWidget(m_rangeBoxes[2], 0, 3);
    grid->addWidget(m_totalMonthsLabel, 0, 4);
    grid->addWidget(m_totalMonths, 0, 5);
    grid->addWidget(m_topLabels[5], 0, 6);
    grid->addWidget(m_perYear, 0, 7);
    grid->addWidget(m_topLabels[1], 1, 0);
    grid->addWidget(m_rangeBoxes[1], 1, 1);
    grid->addWidget(m_topLabels[3], 1, 2);
    grid->addWidget(m_rangeBoxes[3], 1, 3);
    grid->addWidget(m_totalDistanceLabel, 1, 4);
    grid->addWidget(m_totalDistance, 1, 5);
    grid->addWidget(m_topLabels[6], 1, 6);
    grid->addWidget(m_perMonth, 1, 7);
    grid->addWidget(m_calculateNote, 2, 0, 1, 2);
    grid->addWidget(m_percentFinished, 2, 2, 1, 4);
    grid->addWidget(m_topLabels[7], 2, 6);
    grid->addWidget(m_perWeek, 2, 7);
    // Spare width goes to the entry boxes, while captions and figures keep the width they ask for.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

QWidget* Statistics::buildViewArea()
{
    // The area has no layout: arrangeViewArea sets each position by hand. It needs both panels to
    // exist, since it also asks the fuel panel for its size hint. This first arrangement is made
    // with empty captions, and setCaptions repeats it with the real ones.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ViewArea"));
    buildSummaryPanel(area);
    buildFuelPanel(area);
    arrangeViewArea(area);
    return area;
}

void Statistics::buildSummaryPanel(QWidget* area)
{
    m_categoryPanel = new CachedGroupBox(QStringLiteral("Summary"), area);
    m_categoryPanel->setObjectName(QStringLiteral("SAPanel"));
    // m_categoryBoxes has eight places, so LastExpense has to be 8. A higher value makes at()
    // throw, and a lower one leaves null pointers that arrangeViewArea and setTabOrder would use.
    for (int category = 1; category <= category::LastExpense; ++category) {
        auto* box = new QCheckBox(m_categoryPanel);
        box->setObjectName(QStringLiteral("SACB%1").arg(category));
        box->setChecked(true);
        // The clicked signal comes from the user's action and not from setChecked, so changing a
        // tick in code doesn't call categoryTicked.
        connect(box, &QCheckBox::clicked, this, &Statistics::categoryTicked);
        m_categoryBoxes.at(std::size_t(category - 1)) = box;
    }
    m_totalLabel = new QLabel(QStringLiteral("Totals:"), m_categoryPanel);
    m_totalLabel->setObjectName(QStringLiteral("TotalLabel"));

    m_summaryPicture = new StatisticsPicture(area);
    m_summaryPicture->setObjectName(QStringLiteral("OS"));
    m_annualPicture = new StatisticsPicture(area);
    m_annualPicture->setObjectName(QStringLiteral("AH"));

    m_annualKinds = new QGroupBox(area);
    m_annualKinds->setObjectName(QStringLiteral("AHOBs"));
    auto* kinds = new QHBoxLayout(m_annualKinds);
    // Radio buttons with the same parent exclude each other. A group box of their own keeps Cost
    // and Qty. independent of the view options, which may stay checked beside them.
    m_costOption = new QRadioButton(QStringLiteral("Cos&t"), m_annualKinds);
    m_costOption->setObjectName(QStringLiteral("AHOB1"));
    m_quantityOption = new QRadioButton(QStringLiteral("&Qty."), m_annualKinds);
    m_quantityOption->setObjectName(QStringLiteral("AHOB0"));
    m_costOption->setChecked(true);
    kinds->addWidget(m_costOption);
    kinds->addWidget(m_quantityOption);
    connect(m_costOption, &QRadioButton::clicked, this, &Statistics::annualKindChosen);
    connect(m_quantityOption, &QRadioButton::clicked, this, &Statistics::annualKindChosen);

    m_annualScroll = new QScrollBar(Qt::Horizontal, area);
    m_annualScroll->setObjectName(QStringLiteral("AHScroll"));
    // The value is the offset of the first year shown. A page step of seven moves on by a full
    // picture of years, with no year repeated or skipped until the end of the range stops it.
    m_annualScroll->setRange(0, kAnnualScrollEnd);
    m_annualScroll->setSingleStep(1);
    m_annualScroll->setPageStep(kVisibleYears);
    // A scroll bar doesn't take the keyboard focus by default. Without this it would be left out
    // when the user tabs along the chain of setTabOrder.
    m_annualScroll->setFocusPolicy(Qt::StrongFocus);
    connect(m_annualScroll, &QScrollBar::valueChanged, this, &Statistics::annualScrolled);
}

// The check boxes stand beside the table rows they label, so the pictures'
// rows are made as high as a check box or a line of text needs and the
// pictures as wide as their figures need.
void Statistics::arrangeViewArea(QWidget* area)
{
    const double tpp = twipsPerPixel(logicalDpiOf(*this));
    // Rounds up so that a band or gap doesn't come out smaller than its measure: at 15 twips per
    // pixel, 275 twips are 18.3 pixels and become 19.
    const auto pixels = [tpp](double twips) { return int(std::ceil(twips / tpp)); };
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    int boxWidth = m_totalLabel->sizeHint().width();
    int boxHeight = 0;
    for (QCheckBox* box : m_categoryBoxes) {
        boxWidth = std::max(boxWidth, box->sizeHint().width());
        boxHeight = std::max(boxHeight, box->sizeHint().height());
    }
    // At 15 twips per pixel, with check boxes 20 pixels high and a text line of 16, a row is
    // max(22, 3 + 16 + 2) = 22. The top band is 19 and the bottom band 20, so the picture is 19 +
    // 8 * 22 + 20 + 1 = 216 pixels high.
    const int rowHeight = std::max(boxHeight + 2, pixels(kTextDropTwips) + line + 2);
    const int topBand = std::max(pixels(kTopBandTwips), line);
    const int bottomBand = std::max(pixels(kBottomBandTwips), pixels(kTextDropTwips + 4 + line * tpp));
    const int pictureHeight = topBand + 8 * rowHeight + bottomBand + 1;
    const int margin = pixels(kRightBandTwips) + 1;
    // The widest expected figure sets the column, with a quarter added as space; the heading can
    // win in a font where it is wider. A figure of 80 pixels and a heading of 60 give max(100, 72)
    // = 100.
    const int summaryColumn = int(std::max(metrics.horizontalAdvance(QStringLiteral("99,999,999.00")) * 1.25,
                                           metrics.horizontalAdvance(QStringLiteral("Avg.$/Wk")) * 1.2));
    const int annualColumn = int(metrics.horizontalAdvance(QStringLiteral("9,999,999.00")) * 1.2);
    // The Cost and Qty. options sit below the check boxes, as wide.
    const QSize kinds = m_annualKinds->sizeHint();
    // The 16 pixels are the margin of 8 on either side of the check boxes, which start at x = 8
    // below.
    const int panelWidth = std::max(boxWidth + 16, kinds.width());
    // Both pictures get the same top left corner, so they lie over each other and are meant to be
    // shown one at a time.
    const QPoint picture(panelWidth + 4, 0);
    m_summaryPicture->setGeometry(QRect(picture, QSize(6 * summaryColumn + margin, pictureHeight)));
    m_annualPicture->setGeometry(QRect(picture, QSize(7 * annualColumn + margin, pictureHeight)));
    m_categoryPanel->setGeometry(0, 0, panelWidth, pictureHeight);
    // Uses the same top band and row height as the pictures, so each box stays level with its
    // table row. With the numbers above, the first box is at y = 19 + 0 + (22 - 20) / 2 = 20 and
    // the second at 42.
    for (int row = 0; row < int(m_categoryBoxes.size()); ++row) {
        QCheckBox* box = m_categoryBoxes.at(std::size_t(row));
        box->setGeometry(8, topBand + row * rowHeight + (rowHeight - boxHeight) / 2, boxWidth, boxHeight);
    }
    const QSize total = m_totalLabel->sizeHint();
    // Right-aligned, 8 pixels from the panel's edge, in the band below the eighth row.
    m_totalLabel->setGeometry(panelWidth - 8 - total.width(),
                              topBand + 8 * rowHeight + pixels(kTextDropTwips), total.width(),
                              total.height());

    const int below = pictureHeight + 4;
    m_annualKinds->setGeometry(0, below, panelWidth, kinds.height());
    const int pictureWidth = std::max(m_summaryPicture->width(), m_annualPicture->width());
    // As wide as the annual picture above it, and centred on the height of the Cost and Qty. box
    // at its left.
    m_annualScroll->setGeometry(picture.x(),
                                below + (kinds.height() - m_annualScroll->sizeHint().height()) / 2,
                                m_annualPicture->width(), m_annualScroll->sizeHint().height());

    QSize size(picture.x() + pictureWidth, below + kinds.height());
    // The area takes the larger of the two arrangements in each direction, and the fuel panel is
    // stretched over all of it. Its size is thus the same whichever view is shown, and changing
    // views doesn't resize the window.
    size = size.expandedTo(m_fuelPanel->sizeHint());
    m_fuelPanel->setGeometry(QRect(QPoint(0, 0), size));
    area->setFixedSize(size);
}

QLayout* Statistics::buildButtons()
{
    m_closeButton = commandButton(this, "CloseButton", QStringLiteral("Cl&ose"));
    m_reCalcButton = commandButton(this, "ReCalcButton", QStringLiteral("&Calculate"));
    // Return in the range boxes starts a run.
    m_reCalcButton->setDefault(true);
    m_printButton = commandButton(this, "PrintButton", QStringLiteral("&Print..."));
    // Nothing to print until a run has completed.
    m_printButton->setEnabled(false);
    connect(m_printButton, &QPushButton::clicked, this, &Statistics::printReport);
    connect(m_closeButton, &QPushButton::clicked, this, &Statistics::reject);
    connect(m_reCalcButton, &QPushButton::clicked, this, &Statistics::RunStatistics);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_reCalcButton);
    // The stretch factor gives the row's spare width to this button.
    buttons->addWidget(m_printButton, 1);
    return buttons;
}

void Statistics::setTabOrder()
{
    // The chain follows the window from top to bottom. Tab passes over hidden widgets, so one
    // chain serves the three views. A widget added to the window has to be put in here to get its
    // place in the order.
    std::vector<QWidget*> chain(m_rangeBoxes.begin(), m_rangeBoxes.end());
    chain.insert(chain.end(), m_viewOptions.begin(), m_viewOptions.end());
    chain.insert(chain.end(), m_categoryBoxes.begin(), m_categoryBoxes.end());
    chain.insert(chain.end(), {m_costOption, m_quantityOption, m_annualScroll});
    chain.insert(chain.end(), m_calculatorBoxes.begin(), m_calculatorBoxes.end());
    chain.insert(chain.end(), {m_reCalcButton, m_printButton, m_closeButton});
    // The QWidget prefix is needed: this class has a setTabOrder without parameters, which hides
    // Qt's static function of that name.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

// Centred over the main window, and on the screen from top to bottom.
void Statistics::place()
{
    // Brings the window to its final size first, because the centring and the limits below are
    // worked out from that size.
    adjustSize();
    const QRect screen = screenRectOf(*this);
    const QWidget* mainWindow = m_state.mainWindow->widget();
    // Without a main window to centre over, the screen takes its place.
    const QRect over = mainWindow ? mainWindow->frameGeometry() : screen;
    placeCentredOver(*this, over, 0);
    // A main window narrower than this one could push it off the screen.
    const int left =
        std::clamp(x(), screen.left(), std::max(screen.left(), screen.right() - frameGeometry().width()));
    // The left edge is limited so that the right one stays on the screen. For a window wider than
    // the screen, the inner max raises the upper limit to the screen's left edge, as std::clamp
    // requires limits in order. Vertically, a window 800 high on a screen of 1040 goes 120 below
    // the top, and one taller than the screen starts at its top edge.
    move(left, screen.top() + std::max(0, (screen.height() - frameGeometry().height()) / 2));
}

void Statistics::prefill(QDate today)
{
    const Settings& settings = m_state.settings;
    // Without a stored start date the box keeps what it had when it was built. The end date is
    // always today.
    if (const std::optional<QDate> start = settings.date(entry::StartDate, today))
        m_dateBoxes[0]->setDate(*start);
    m_dateBoxes[1]->setDate(today);
    // The start reading is tested as text, so a stored 0 is shown while an empty or unreadable
    // entry leaves the box empty. The highest reading must be above 0, since 0 would make no sense
    // as the end of a range.
    if (isNumber(settings.entry(entry::StartReading)))
        m_rangeBoxes[2]->setText(
            formatPattern(settings.number(entry::StartReading), QStringLiteral("########0.0")));
    if (settings.number(entry::HighestReading) > 0)
        m_rangeBoxes[3]->setText(
            formatPattern(settings.number(entry::HighestReading), QStringLiteral("########0.0")));
}

void Statistics::setCaptions()
{
    const Settings& settings = m_state.settings;
    setWindowTitle(QStringLiteral("Statistics: ") + settings.entry(entry::VehicleName));
    const QColor accent = colourFromNumber(settings.number(entry::AccentColour));
    m_percentFinished->setAccent(accent);
    const QString fuel = categoryTitle(settings, category::Fuel);
    m_fuelPanel->setTitle(fuel);
    // The first "&" makes the title's first letter the access key, and literal doubles those in
    // the title itself: "Gas & Oil" becomes "&Gas && Oil". The prefix has to be added after the
    // doubling, or it would be doubled too.
    m_viewOptions[2]->setText(QLatin1Char('&') + literal(fuel));
    m_calculatorFrame->setTitle(fuel + QStringLiteral(" Expense Calculator"));
    for (int category = 1; category <= category::LastExpense; ++category)
        m_categoryBoxes.at(std::size_t(category - 1))->setText(literal(categoryTitle(settings, category)));

    const RangeCaptions range = rangeCaptions(m_units);
    // Cuts off "Start " (6 characters) and, in the next line, "End " (4) to put in an access key:
    // "Start Mile:" becomes "Start &Mile:" and "End Mile:" becomes "En&d Mile:". The two numbers
    // depend on the wording in rangeCaptions and must change with it.
    m_topLabels[2]->setText(QStringLiteral("Start &") + range.startReading.mid(6));
    m_topLabels[3]->setText(QStringLiteral("En&d ") + range.endReading.mid(4));
    m_totalDistanceLabel->setText(range.totalDistance);
    // Indexes 5 to 7 are TopLabel6 to TopLabel8; index 4 is the label that isn't created.
    m_topLabels[5]->setText(range.perYear);
    m_topLabels[6]->setText(range.perMonth);
    m_topLabels[7]->setText(range.perWeek);
    const std::array<QString, 16> captions = fuelCaptions(m_units);
    for (std::size_t i = 0; i < captions.size(); ++i)
        m_fuelCaptions.at(i)->setText(captions.at(i));
    // The captions decide the widths: the check boxes' beside the tables too.
    arrangeViewArea(m_fuelPanel->parentWidget());
    // The view area has just been given a new fixed size, and the dialog must take it over before
    // place works out the position.
    adjustSize();
}

} // namespace odova
