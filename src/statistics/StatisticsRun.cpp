// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The statistics run, the views and the redrawing of the tables.
#include "statistics/Statistics.h"

#include "core/AlertColours.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/ui/AccentMeter.h"
#include "statistics/FuelStatistics.h"
#include "statistics/StatisticsCaptions.h"
#include "statistics/StatisticsPicture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace odova {

namespace {

// Tells the data-file loader that a run is reading the files, for the
// length of the run, errors included.
class StatisticsRunningFlag {
public:
    explicit StatisticsRunningFlag(AppState& state) : m_state(state) { m_state.statisticsRunning = true; }
    ~StatisticsRunningFlag() { m_state.statisticsRunning = false; }
    // Not copyable, because the destructor of a copy would clear the flag while the run is still
    // reading. The flag is a plain bool and keeps no count.
    StatisticsRunningFlag(const StatisticsRunningFlag&) = delete;
    StatisticsRunningFlag& operator=(const StatisticsRunningFlag&) = delete;

private:
    AppState& m_state;
};

// Categories up to Repairs are named by number, the later ones by their caption.
QString categoryFailure(int category, const QString& caption)
{
    if (category <= category::Repairs)
        return QStringLiteral("Error calculating category #%1 statistics").arg(category);
    return QStringLiteral("Error calculating ") + caption + QStringLiteral(" statistics");
}

} // namespace

// Checks the boxes, empties the figures, computes and draws them, and last sets the window's state
// through setCalculated(). The range check and the counting both take the day from the operation,
// so they work with one date.
void Statistics::RunStatistics()
{
    Operation calculation(QStringLiteral("Error calculating statistics"), QDate::currentDate());
    calculation.run([&] {
        // Held in an optional so that it can be ended early: a message about a refused range is
        // shown after the hourglass is gone.
        std::optional<Hourglass> hourglass(std::in_place);
        // Hidden before any report of a failure is shown.
        const auto hideNote = qScopeGuard([this] { m_calculateNote->hide(); });
        calculation.at(1);
        const std::optional<RangeCheck> check = checkRange(calculation.today());
        // There are two ways to fail. No value means checkRange() has already reported an error,
        // so nothing more is said; a check that did not pass brings its own message, which is
        // shown here.
        if (!check || !check->passed()) {
            // Figures of an earlier run no longer match the boxes.
            setCalculated(false);
            hourglass.reset();
            if (check)
                tellUser(check->message);
            return;
        }
        calculation.at(2);
        // Fresh objects, so that neither figures nor "not read" marks of an earlier run carry over
        // into this one.
        m_summary = SummaryFigures();
        m_annual = AnnualFigures();
        setMeter(5);
        m_calculateNote->show();
        // The reading takes place inside this same call, so the note and the bar get their chance
        // to be painted before it starts.
        letWindowRepaint();
        calculation.at(3);
        const bool completed = computeFigures(*check, calculation.today());
        m_calculateNote->hide();
        setCalculated(completed);
    });
}

// Returns the check whether it passed or not, and no value only after an exception, which is
// reported here. The caller must tell these cases apart to avoid a second message.
std::optional<RangeCheck> Statistics::checkRange(QDate today)
{
    try {
        const RangeCheck check = CheckRangeEntries({m_rangeBoxes[0]->text(), m_rangeBoxes[1]->text(),
                                                    m_rangeBoxes[2]->text(), m_rangeBoxes[3]->text()},
                                                   m_units, today);
        showRangeCheck(check);
        return check;
    } catch (...) {
        ReportError(QStringLiteral("Error calculating statistics top entry values"), OdovaError::current(),
                    1);
    }
    return std::nullopt;
}

// Every category is read once, for its summary, annual and fuel figures.
// A table that cannot be read counts nothing, not even the rows read before
// the break, and its box says so; the others are counted as usual.
bool Statistics::computeFigures(const RangeCheck& check, QDate today)
{
    setMeter(15);
    StatisticsRunningFlag running(m_state);
    // Keeps the counted entries of each category at index category - 1. The steps all work on the
    // one m_state.table, loaded again for each category, while the annual history needs the
    // entries of all of them together at the end. A category that cannot be read leaves its place
    // empty.
    CategoryEntries entries;
    markRead(category::Fuel, fuelStep(check, today, entries[0]));
    setMeter(25);
    for (int category = category::Maintenance; category <= category::LastExpense; ++category) {
        if (category == category::FirstExpense)
            setMeter(35);
        markRead(category, categoryStep(category, check, today, entries.at(std::size_t(category - 1))));
        // The bar moves five points per category; category 8, for example, gives 5 * 8 + 20 = 60.
        if (category >= category::FirstExpense)
            setMeter(5 * category + 20);
    }
    // Each stage has its own handler, so a failure in the summary is reported and the annual
    // history is still worked out. Rates and totals are separate calls because categoryTicked()
    // later repeats the totals alone.
    try {
        m_summary.computeRates(check.months(), check.distance());
        m_summary.computeTotals(ticks(), check.distance());
    } catch (...) {
        ReportError(QStringLiteral("Error calculating summary table"), OdovaError::current(), 1);
    }
    // The bar steps back here, as it always has.
    setMeter(50);
    try {
        ComputeAnnualHistory(m_annual, AnnualMode::Full, ticks(), check.range, entries);
    } catch (...) {
        ReportError(QStringLiteral("Error calculating annual history"), OdovaError::current(), 1);
    }
    setMeter(90);
    // Called before setCalculated(true), which works because ShowStatistics() does not look at
    // m_calculated itself; the handlers that call it do.
    ShowStatistics();
    setMeter(100);
    // Errors reported above do not make the run incomplete, so the tables stay up with the figures
    // that could be worked out.
    return true;
}

// The derived fields are filled even when the check did not pass, but the entry boxes are then
// left as the user typed them.
void Statistics::showRangeCheck(const RangeCheck& check)
{
    m_totalMonths->setText(check.totalMonths);
    m_totalDistance->setText(check.totalDistance);
    m_perMonth->setText(check.perMonth);
    m_perYear->setText(check.perYear);
    m_perWeek->setText(check.perWeek);
    if (!check.passed())
        return;
    // The boxes take over the checked texts. fuelStep() reads the two readings back from them, so
    // this has to happen before the figures are computed.
    for (std::size_t i = 0; i < m_rangeBoxes.size(); ++i)
        m_rangeBoxes.at(i)->setText(check.boxes.at(i));
}

// The Fuel table gives the fuel figures and the Fuel column of the summary
// in one reading. False when the table could not be read.
bool Statistics::fuelStep(const RangeCheck& check, QDate today, CountedEntries& entries)
{
    if (!LoadCategory(m_state, category::Fuel, figureColumns(category::Fuel))) {
        // No fuel figure of an earlier run stays beside this run's tables.
        for (QLabel* value : m_fuelValues)
            value->clear();
        return false;
    }
    try {
        entries = countedEntries(m_state.table, category::Fuel, check.range, today);
        // The distance is the end reading less the start reading, so 1000 and 1600 give 600.
        const double distance =
            leadingNumber(m_rangeBoxes[3]->text()) - leadingNumber(m_rangeBoxes[2]->text());
        const FuelFigures figures =
            ComputeFuelStatistics(m_state.table, entries, m_units.rule, distance, check.months());
        // Only the count and the cost go into the summary here; computeRates() follows once all
        // categories are in.
        m_summary.setFigure(SummaryFigures::Entries, category::Fuel, figures.count);
        m_summary.setFigure(SummaryFigures::Total, category::Fuel, figures.cost);
        showFuelFigures(figures);
    } catch (...) {
        ReportError(QStringLiteral("Error calculating fuel statistics"), OdovaError::current(), 1);
    }
    // Also reached after a reported error in the calculation: the table itself was read, so its
    // column is not marked "not read".
    return true;
}

// Follows the same rule as fuelStep(): false only when the table could not be loaded, true even
// when the counting failed and was reported. On false the entries are left untouched.
bool Statistics::categoryStep(int category, const RangeCheck& check, QDate today, CountedEntries& entries)
{
    if (!LoadCategory(m_state, category, figureColumns(category)))
        return false;
    try {
        entries = countedEntries(m_state.table, category, check.range, today);
        m_summary.setCategoryTotals(category, entries);
    } catch (...) {
        ReportError(categoryFailure(category, m_categoryBoxes.at(std::size_t(category - 1))->text()),
                    OdovaError::current(), 1, category);
    }
    return true;
}

// The mark lives in m_summary, where summaryText() finds it and writes "not read" in place of a
// count.
void Statistics::markRead(int category, bool read)
{
    if (!read)
        m_summary.setUnread(category);
}

// An error from the bar is told to the user and goes no further, so it cannot break off the run
// that reports its progress here.
void Statistics::setMeter(int percent)
{
    try {
        m_percentFinished->setValue(percent);
    } catch (...) {
        tellUser(QStringLiteral("Error setting statistics calculation meter: ") +
                 OdovaError::current().text() + QStringLiteral(", ") + QString::number(percent));
    }
}

// Uncalculated, no table or fuel figure is shown: none would match the boxes.
void Statistics::setCalculated(bool calculated)
{
    // m_summary and m_annual are not emptied here. It is this flag that keeps the handlers for
    // ticks, kinds and scrolling from drawing them while they do not match the boxes.
    m_calculated = calculated;
    m_printButton->setEnabled(calculated);
    m_reCalcButton->setText(calculated ? QStringLiteral("&Recalculate") : QStringLiteral("&Calculate"));
    if (calculated)
        return;
    m_percentFinished->setValue(0);
    m_summaryPicture->clear();
    m_annualPicture->clear();
    for (QLabel* value : m_fuelValues)
        value->clear();
}

// Index 0 stands for category 1, the order rowColour() expects.
CategoryTicks Statistics::ticks() const
{
    CategoryTicks ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i)
        ticked.at(i) = m_categoryBoxes.at(i)->isChecked();
    return ticked;
}

int Statistics::chosenView() const
{
    return m_views->checkedId();
}

// Read back from the field on show, since a tick changed after the run has no RangeCheck at hand
// to ask.
double Statistics::totalDistance() const
{
    return leadingNumber(m_totalDistance->text());
}

void Statistics::showView(int view)
{
    try {
        // The fuel view draws no table, so it is switched to without an hourglass.
        std::optional<Hourglass> hourglass;
        if (view != FuelView)
            hourglass.emplace();
        // The view may be set from code, without a click on its button. ShowStatistics() asks the
        // button group which view is chosen, so the button has to be checked before the call
        // below.
        if (QAbstractButton* option = m_views->button(view); option && !option->isChecked())
            option->setChecked(true);
        const bool fuel = view == FuelView;
        const bool annual = view == AnnualView;
        m_fuelPanel->setVisible(fuel);
        m_categoryPanel->setVisible(!fuel);
        // What the fuel view covers leaves the focus chain with it.
        m_annualKinds->setVisible(annual);
        // The summary keeps the scroll bar in sight but disabled; only the annual history can be
        // scrolled.
        m_annualScroll->setVisible(!fuel);
        m_annualScroll->setEnabled(annual);
        m_annualPicture->setVisible(annual);
        m_summaryPicture->setVisible(view == SummaryView);
        if (!fuel)
            m_categoryPanel->setTitle(annual ? QStringLiteral("Annual History") : QStringLiteral("Summary"));
        if (fuel)
            m_fuelPanel->raise();
        // Comes last because ShowStatistics() picks the table to draw by which picture is hidden,
        // as set above.
        if (m_calculated)
            ShowStatistics();
    } catch (...) {
        ReportError(QStringLiteral("Error switching statistics displays"), OdovaError::current(), 1, view);
    }
}

// Reads no data file again: the totals are redone from the figures in memory, and the redrawing
// also gives the rows their new text colours.
void Statistics::categoryTicked()
{
    try {
        if (!m_calculated)
            return;
        Hourglass hourglass;
        m_summary.computeTotals(ticks(), totalDistance());
        ComputeAnnualHistory(m_annual, AnnualMode::TotalsOnly, ticks());
        ShowStatistics();
    } catch (...) {
        ReportError(QStringLiteral("Error setting statistics line eliminator"), OdovaError::current(), 1);
    }
}

// m_annual holds cost and quantity side by side, so a change of kind needs only a redraw.
void Statistics::annualKindChosen()
{
    try {
        if (!m_calculated)
            return;
        Hourglass hourglass;
        ShowStatistics();
    } catch (...) {
        ReportError(QStringLiteral("Error selecting annual history type"), OdovaError::current(), 1);
    }
}

void Statistics::annualScrolled(int offset)
{
    // Without calculated figures the bar is put back to 0. If that brings another call, its offset
    // is 0 and the test stops it there.
    try {
        if (m_calculated)
            ShowStatistics();
        else if (offset != 0)
            m_annualScroll->setValue(0);
    } catch (...) {
        ReportError(QStringLiteral("Error scrolling statistics annual history"), OdovaError::current(), 1,
                    offset);
    }
}

void Statistics::ShowStatistics()
{
    try {
        if (chosenView() == FuelView)
            return;
        TableLook look;
        // Scale and line height are taken from the summary picture for both tables. A line of 16
        // pixels at 15 twips per pixel makes 240 twips.
        look.twipsPerPixel = m_summaryPicture->twipsPerPixel();
        look.lineHeightTwips = m_summaryPicture->fontMetrics().height() * look.twipsPerPixel;
        look.accent = colourFromNumber(m_state.settings.number(entry::AccentColour));
        look.panelText = greyPanelColours().text;
        look.ticked = ticks();
        // Only the view's table is drawn; switching views draws the other.
        if (!m_annualPicture->isHidden()) {
            // isHidden() looks at the picture's own state only, so the chosen table is drawn even
            // while the window around it is not on screen. The size is set anew for each picture,
            // as the geometry depends on it.
            look.widthTwips = m_annualPicture->widthTwips();
            look.heightTwips = m_annualPicture->heightTwips();
            const int kind = m_costOption->isChecked() ? AnnualFigures::Cost : AnnualFigures::Quantity;
            m_annualPicture->setDrawing(annualDrawing(m_annual, look, kind, m_annualScroll->value()));
        }
        if (!m_summaryPicture->isHidden()) {
            look.widthTwips = m_summaryPicture->widthTwips();
            look.heightTwips = m_summaryPicture->heightTwips();
            m_summaryPicture->setDrawing(
                summaryDrawing(m_summary, look, m_units.currency, perDistanceHeading(m_units)));
        }
    } catch (...) {
        ReportError(QStringLiteral("Error displaying statistics"), OdovaError::current(), 1);
    }
}

} // namespace odova
