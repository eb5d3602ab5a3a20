// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ReadingForecast.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace odova {

namespace {

// Estimates how fast a vehicle's readings climb from its Fuel rows, and from that the day an alert
// falls due. Fill-ups are sorted by date and reduced to a pace, which forecastDueDate extends from
// the last fill-up to the due reading. A missing pace passes through each step as an empty result
// and ends as an empty text. The functions that read the vehicle's files turn a failure into the
// same empty result. AlertForecasts keeps the texts for one pace, so setPace has to come before
// text() can return a forecast.
constexpr int kWindowDays = 90;
constexpr std::size_t kLeastFillups = 10;

struct Fillup {
    QDate date;
    double reading = 0;
};

// A fill-up's reading is its end reading, or its start reading when the
// end is not filled in yet.
std::vector<Fillup> datedFillups(const CategoryTable& fuel, QDate today)
{
    std::vector<Fillup> fillups;
    for (const int row : writtenRows(fuel)) {
        const auto date = validDate(fuel.cell(fuelColumn::Date, row), today);
        double reading = fuel.cell(fuelColumn::EndReading, row).toNumber();
        if (reading <= 0)
            reading = fuel.cell(fuelColumn::StartReading, row).toNumber();
        if (date && reading > 0)
            fillups.push_back({*date, reading});
    }
    // Rows may stand in any date order, while the search in readingPace needs them ascending.
    // Ordering one day's fill-ups by reading makes the last element the highest reading of the
    // latest day.
    std::stable_sort(fillups.begin(), fillups.end(), [](const Fillup& a, const Fillup& b) {
        return a.date < b.date || (a.date == b.date && a.reading < b.reading);
    });
    return fillups;
}

} // namespace

std::optional<ReadingPace> readingPace(const CategoryTable& fuel, QDate today)
{
    const std::vector<Fillup> fillups = datedFillups(fuel, today);
    if (fillups.size() < 2)
        return std::nullopt;
    const Fillup& last = fillups.back();
    const QDate windowStart = last.date.addDays(-kWindowDays);
    auto first = std::lower_bound(fillups.begin(), fillups.end(), windowStart,
                                  [](const Fillup& fillup, QDate date) { return fillup.date < date; });
    const auto tenBack = fillups.end() - std::ptrdiff_t(std::min(kLeastFillups, fillups.size()));
    // The earlier start wins. With 25 fill-ups inside the 90 days all 25 count; with 3 inside, the
    // span reaches back to the tenth from the end, or to the first when there are fewer than ten.
    first = std::min(first, tenBack);
    const qint64 days = first->date.daysTo(last.date);
    const double climb = last.reading - first->reading;
    // This keeps perDay above zero, which forecastDueDate relies on when it divides by it.
    if (days <= 0 || climb <= 0)
        return std::nullopt;
    return ReadingPace{last.date, last.reading, climb / double(days)};
}

std::optional<ReadingPace> vehicleReadingPace(const QString& baseName, QDate today)
{
    try {
        CategoryTable fuel;
        readCategoryFile(vehicleFileName(baseName, category::Fuel), fuel);
        return readingPace(fuel, today);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QDate> forecastDueDate(const std::optional<ReadingPace>& pace, const CellValue& dueDate,
                                     const CellValue& dueReading, QDate today)
{
    const double reading = dueReading.toNumber();
    if (!pace || reading <= 0)
        return std::nullopt;
    // Rounded up to a whole day: from 12000 at 40 per day, a due reading of 12500 is 12.5 days
    // away and counts as 13. A due reading already passed gives a negative count, so the forecast
    // can lie before the last fill-up.
    const double days = std::ceil((reading - pace->reading) / pace->perDay);
    const QDate reached = pace->to.addDays(qint64(days));
    const auto due = validDate(dueDate, today);
    // A due date that is empty or not valid leaves the day from the reading to stand alone.
    return due && *due < reached ? *due : reached;
}

std::optional<QDate> earliestForecast(const std::optional<ReadingPace>& pace, const CategoryTable& alerts,
                                      QDate today)
{
    std::optional<QDate> earliest;
    if (!pace)
        return earliest;
    for (const int row : writtenRows(alerts)) {
        const auto due = forecastDueDate(pace, alerts.cell(alertColumn::DueDate, row),
                                         alerts.cell(alertColumn::DueReading, row), today);
        if (due && (!earliest || *due < *earliest))
            earliest = due;
    }
    return earliest;
}

std::optional<QDate> vehicleEarliestForecast(const QString& baseName, QDate today)
{
    const auto pace = vehicleReadingPace(baseName, today);
    if (!pace)
        return std::nullopt;
    try {
        CategoryTable alerts;
        readCategoryFile(vehicleFileName(baseName, category::Alerts), alerts);
        return earliestForecast(pace, alerts, today);
    } catch (...) {
        return std::nullopt;
    }
}

QString forecastText(const std::optional<QDate>& date)
{
    return date ? QStringLiteral("about ") + shownDateText(*date) : QString();
}

void AlertForecasts::setPace(std::optional<ReadingPace> pace)
{
    m_pace = pace;
    // The kept texts are compared by their cells only, so a new pace would go unnoticed if they
    // stayed.
    m_kept.clear();
}

const QString& AlertForecasts::text(const CategoryTable& alerts, int row, QDate today) const
{
    static const QString none;
    if (!m_pace || row < 1 || row > CategoryTable::Rows)
        return none;
    if (m_kept.size() < std::size_t(row))
        m_kept.resize(std::size_t(row));
    Kept& kept = m_kept[std::size_t(row - 1)];
    const CellValue& dueDate = alerts.cell(alertColumn::DueDate, row);
    const CellValue& dueReading = alerts.cell(alertColumn::DueReading, row);
    // The filled flag tells an entry not yet computed from one kept for two empty cells.
    if (!kept.filled || !(kept.dueDate == dueDate) || !(kept.dueReading == dueReading))
        kept = {dueDate, dueReading, forecastText(forecastDueDate(m_pace, dueDate, dueReading, today)), true};
    // The reference points into m_kept, so it holds only until a later call grows or clears the
    // vector or replaces this row's entry.
    return kept.text;
}

} // namespace odova
