// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The statistics window's "Print..." button: the figures on show, handed to
// the statistics report.
#include "statistics/Statistics.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "printing/StatisticsReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace odova {

namespace {

// A caption as printed: access-key marks taken out.
QString printedCaption(const QString& caption)
{
    QString text = caption;
    // An escaped "&&" is set aside as \x01 first, since the next step drops each "&" that is left.
    // "Oil && &Lube" turns into "Oil \x01 &Lube", then "Oil \x01 Lube", and ends as "Oil & Lube".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

// The snapshot is put together anew on each call from the widgets and the figures in memory; no
// data file is read here.
void Statistics::printReport()
{
    PrintStatisticsReport(reportSnapshot(), m_state, this);
}

// Copies what the window holds at this moment and calculates no figure itself. Columns, categories
// and figures count from 1 in the window's tables but from 0 in the snapshot's arrays, hence the
// "- 1" in the indexes.
StatisticsSnapshot Statistics::reportSnapshot() const
{
    StatisticsSnapshot s;
    const Settings& settings = m_state.settings;
    s.vehicleName = settings.entry(entry::VehicleName);
    s.startDate = m_rangeBoxes[0]->text();
    s.endDate = m_rangeBoxes[1]->text();
    s.startReadingLabel = printedCaption(m_topLabels[2]->text());
    s.startReading = m_rangeBoxes[2]->text();
    s.endReadingLabel = printedCaption(m_topLabels[3]->text());
    s.endReading = m_rangeBoxes[3]->text();
    s.monthsLabel = printedCaption(m_totalMonthsLabel->text());
    s.months = m_totalMonths->text();
    s.distanceLabel = printedCaption(m_totalDistanceLabel->text());
    s.distance = m_totalDistance->text();
    s.currencySymbol = m_units.currency;
    // Hours are asked first, so with both flags set the unit is "Hr".
    s.distanceUnit = m_units.hours    ? QStringLiteral("Hr")
                     : m_units.metric ? QStringLiteral("Km")
                                      : QStringLiteral("Mi");

    // The same choice as in ShowStatistics(), so the report and the annual table give the same
    // kind of figure.
    const int kind = m_costOption->isChecked() ? AnnualFigures::Cost : AnnualFigures::Quantity;
    // The report takes the years scrolled into view: with an offset of 2, column 1 reads slot 3
    // and stores it at index 0.
    const int offset = m_annualScroll->value();
    s.annualCost = kind == AnnualFigures::Cost;
    for (int column = 1; column <= StatisticsSnapshot::YearColumns; ++column) {
        const int slot = column + offset;
        const std::size_t at = std::size_t(column - 1);
        // A year of 0 marks a slot that is not in use.
        s.years.at(at) = m_annual.inUse(slot) ? int(m_annual.value(slot, AnnualFigures::YearRow, kind)) : 0;
        // A category's row is one further down than its number, as the year line comes first;
        // annualDrawing() relies on the same shift.
        for (int category = 1; category <= StatisticsSnapshot::Categories; ++category)
            s.annual.at(std::size_t(category - 1)).at(at) = m_annual.value(slot, category + 1, kind);
        s.annualTotals.at(at) = m_annual.value(slot, AnnualFigures::TotalRow, kind);
    }
    for (int category = 1; category <= StatisticsSnapshot::Categories; ++category) {
        StatisticsSnapshot::Line& line = s.categories.at(std::size_t(category - 1));
        line.caption = printedCaption(m_categoryBoxes.at(std::size_t(category - 1))->text());
        // An unticked category keeps its caption and figures here and is only marked as not
        // included.
        line.included = m_categoryBoxes.at(std::size_t(category - 1))->isChecked();
        for (int figure = 1; figure <= StatisticsSnapshot::Figures; ++figure)
            line.figures.at(std::size_t(figure - 1)) = m_summary.figure(figure, category);
    }
    // These are the totals computeTotals() left for the ticked boxes, not sums made from the lines
    // above.
    for (int figure = 1; figure <= StatisticsSnapshot::Figures; ++figure)
        s.totals.at(std::size_t(figure - 1)) = m_summary.figure(figure, SummaryFigures::TotalColumn);

    s.fuelTitle = categoryTitle(settings, category::Fuel);
    // The titles are found in two steps: the column's setting gives a title slot, and the slot
    // gives the text.
    s.efficiencyTitle =
        m_state.titles.slot(m_state.columns.value(category::Fuel, 9, ColumnConfig::TitleSlot));
    s.priceTitle = m_state.titles.slot(m_state.columns.value(category::Fuel, 5, ColumnConfig::TitleSlot));
    s.fuelUnit = m_units.fuelUnit;
    s.fillupEfficiencyCaption = printedCaption(m_fuelCaptions[7]->text());
    s.fillupPriceCaption = printedCaption(m_fuelCaptions[9]->text());
    for (std::size_t value = 0; value < s.fuelValues.size(); ++value)
        s.fuelValues.at(value) = m_fuelValues.at(value)->text();
    return s;
}

} // namespace odova
