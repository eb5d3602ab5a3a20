// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/FillerRules.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/ColumnTitles.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace odova {

namespace {

// Checks what the user typed for a fill and then appends the run of rows to the current table.
// FillerTest runs the date checks, then those of the reading or cost, then those of the quantity,
// and the last rely on the first: entriesPass reads a starting date that datesPass has already
// accepted. FillTable calls FillerTest, turns the input into a FillPlan before anything is
// written, and has writeRows send the rows through the main window link. The table and its
// unsaved-changes flag are copied beforehand and put back if writing fails.
constexpr int kMaxMonths = 84;
constexpr int kMaxSpanMonths = 120;
constexpr double kMaxStep = 100000;
constexpr double kMaxTotalStep = 1000000;
constexpr double kMaxCost = 10000;
constexpr int kLastDay = 28;
constexpr int kLastYear = 9999;

bool isAlerts(const AppState& state)
{
    return state.currentCategory == category::Alerts;
}

bool refuse(const QString& text)
{
    tellUser(text);
    return false;
}

// A question with Yes and No; false when the user answers No.
bool confirm(const QString& text)
{
    // Any answer other than No counts as consent.
    return MessageService::show(text, MessageService::YesNoQuestion, programTitle()) != MessageService::No;
}

// Drops the fraction instead of rounding: 15 entries of 10 months span 14 * 10 / 12 = 11.67 years,
// which becomes 11.
QString wholeNumber(double value)
{
    return plainNumber(std::trunc(value));
}

// The checks of the starting date and the date increment.
bool datesPass(const AppState& state, const FillerInput& input, QDate today)
{
    if (input.date.isEmpty())
        return refuse(isAlerts(state)
                          ? QStringLiteral("A starting date must be entered (in order to fill in dates)")
                          : QStringLiteral("A starting date must be entered"));
    const auto date = shownDate(input.date, today);
    if (!date)
        return refuse(QStringLiteral("Starting date is not in a valid format"));
    // writeRows keeps this day for the whole run, so a day above 28 could give a date that does
    // not exist, such as 30 February.
    if (date->day() > kLastDay)
        return refuse(QStringLiteral("The day of the month of the starting date must be 28 or less (to avoid "
                                     "falling on a month, February, which might have only 28 days in it)."));
    if (!input.months.isEmpty() && !isNumber(input.months))
        return refuse(QStringLiteral("Date increment is not in a valid format"));
    if (input.months.isEmpty())
        return refuse(
            isAlerts(state)
                ? QStringLiteral("A date increment must be entered in order to fill dates into table")
                : QStringLiteral("A date increment must be entered"));
    const double months = leadingNumber(input.months);
    if (months <= 0)
        return refuse(QStringLiteral("The date increment must be 1 or greater"));
    // A large increment is a question, not a refusal, and as the last check here its answer is the
    // result: 96 months is above 84 and asks about 8 years.
    if (months > kMaxMonths)
        return confirm(QStringLiteral("Date increment is very large.  ") + plainNumber(months) +
                       QStringLiteral(" months is about ") + QString::number(roundHalfEven(months / 12)) +
                       QStringLiteral(" years.  Use it anyway?"));
    return true;
}

// Alerts: the first due reading and the step between rows.
bool readingsPass(const AppState& state, const FillerInput& input)
{
    const QString unit = unitWord(state.settings);
    const QString lower = unit.toLower();
    if (!input.mileCost.isEmpty() && !isNumber(input.mileCost))
        return refuse(QStringLiteral("Starting ") + lower + QStringLiteral(" is not in a valid format"));
    if (input.mileCost.isEmpty())
        return refuse(QStringLiteral("A starting ") + lower +
                      QStringLiteral(" must be entered in order to fill ") + lower + QStringLiteral("s"));
    const double start = leadingNumber(input.mileCost);
    if (start < 0)
        return refuse(QStringLiteral("Starting ") + lower + QStringLiteral(" must be greater than zero"));
    if (start < state.settings.number(entry::StartReading) &&
        !confirm(QStringLiteral("Starting ") + lower + QStringLiteral(" is less than the starting ") + lower +
                 QStringLiteral(" for the vehicle.  Use it anyway?")))
        return false;
    if (!input.incMile.isEmpty() && !isNumber(input.incMile))
        return refuse(unit + QStringLiteral(" increment is not in a valid format"));
    if (input.incMile.isEmpty())
        return refuse(QStringLiteral("A ") + lower +
                      QStringLiteral(" increment must be entered in order to fill ") + lower +
                      QStringLiteral("s"));
    const double step = leadingNumber(input.incMile);
    if (step < 1)
        return refuse(unit + QStringLiteral(" increment must be at least 1"));
    if (step > kMaxStep)
        return confirm(unit + QStringLiteral(" increment is VERY large (") + input.incMile +
                       QLatin1Char(' ') + lower + QStringLiteral("s).  Use it anyway?"));
    return true;
}

bool costPasses(const AppState& state, const FillerInput& input)
{
    if (!input.mileCost.isEmpty() && !isNumber(input.mileCost))
        return refuse(QStringLiteral("Cost is not in a valid format"));
    const double cost = leadingNumber(input.mileCost);
    if (cost > kMaxCost)
        return confirm(QStringLiteral("Cost per entry is very large (") + currencySymbol(state.settings) +
                       formatPattern(cost, QStringLiteral("#,###,###.00")) +
                       QStringLiteral(").  Use it anyway?"));
    return true;
}

// The number of entries, the room left in the table and the span filled.
bool entriesPass(const AppState& state, int rowsOffered, const FillerInput& input, QDate today)
{
    if (!input.quantity.isEmpty() && !isNumber(input.quantity))
        return refuse(QStringLiteral("Number of entries is not in a valid format"));
    if (input.quantity.isEmpty())
        return refuse(QStringLiteral("Number of entries must be specified"));
    const double entries = leadingNumber(input.quantity);
    if (entries < 1)
        return refuse(QStringLiteral("\"Number of entries\" must be at least one"));
    // Rows after those a save keeps would be lost at the next save.
    const int available = std::min(rowsOffered, kRowsKeptBySave) - lastRowInUse(state.table);
    // The room runs from the last used row to the lower of the two limits. With 2500 rows offered
    // and row 1990 last in use, 1998 - 1990 leaves 8, so 9 entries are refused.
    if (available < entries)
        return refuse(QStringLiteral("Number of rows available in table (") + QString::number(available) +
                      QStringLiteral(") is less than the number of entries requested (") +
                      plainNumber(entries) + QStringLiteral(")."));
    const bool fillsDates = !input.date.isEmpty();
    const double months = fillsDates ? leadingNumber(input.months) : 0;
    if (fillsDates) {
        // The dereference relies on datesPass having accepted the same text with the same today.
        const QDate first = *shownDate(input.date, today);
        // Months are counted through from year 0, so the last date is a single sum. November 2020
        // with 4 entries 3 months apart gives 2020 * 12 + 10 + 9 = 24259, and 24259 / 12 lies
        // within 2021. Working in doubles keeps a huge number of entries from overflowing an int.
        const double lastMonth =
            first.year() * 12.0 + first.month() - 1 + months * (roundHalfEven(entries) - 1);
        if (lastMonth / 12 >= kLastYear + 1)
            return refuse(QStringLiteral("The last date would fall after ") +
                          shownDateText(QDate(kLastYear, 12, 31)));
    }
    // The product counts one step more than the dates span, so the figure shown uses entries - 1:
    // 12 entries of 12 months give 144 and ask about 11 years.
    if (entries * months > kMaxSpanMonths &&
        !confirm(plainNumber(entries) + QStringLiteral(" entries, incremented ") + plainNumber(months) +
                 QStringLiteral(" months each, is a span of about ") +
                 wholeNumber((entries - 1) * months / 12) + QStringLiteral(" years.  Use it anyway?")))
        return false;
    const double step = leadingNumber(input.incMile);
    // Steps below the limit in readingsPass can still add up: 20 entries of 60000 make 1200000 and
    // are asked about.
    if (isAlerts(state) && entries * step > kMaxTotalStep) {
        const QString lower = unitWord(state.settings).toLower();
        return confirm(input.quantity + QStringLiteral(" entries, incremented ") +
                       formatPattern(step, QStringLiteral("#,###,##0.0")) + QLatin1Char(' ') + lower +
                       QStringLiteral("s each, is a total of ") +
                       formatPattern(std::trunc(entries * step), QStringLiteral("#,###,##0.0")) +
                       QLatin1Char(' ') + lower + QStringLiteral("s.  Use it anyway?"));
    }
    return true;
}

// The quantity is not looked at, so a number of entries alone counts as nothing to fill.
bool allEmpty(const FillerInput& input)
{
    return input.description.isEmpty() && input.date.isEmpty() && input.months.isEmpty() &&
           input.mileCost.isEmpty() && input.incMile.isEmpty();
}

// The run of rows to write, worked out before the first one is written.
struct FillPlan {
    int firstRow = 0;
    int entries = 0;
    std::optional<QDate> date;
    int months = 0;
    // Being optional, it keeps a starting reading of 0 apart from no readings at all.
    std::optional<double> reading;
    double step = 0;
    QString cost;
    QString description;
};

// Reads the boxes without checking them, so it must run after FillerTest has accepted the same
// input and the same day.
FillPlan planFill(const AppState& state, const FillerInput& input, QDate today)
{
    FillPlan plan;
    plan.firstRow = lastRowInUse(state.table) + 1;
    // Rounding cannot go past the room found by entriesPass: the available count is whole, and the
    // number typed is not above it.
    plan.entries = int(roundHalfEven(leadingNumber(input.quantity)));
    plan.description = input.description;
    if (!input.date.isEmpty()) {
        plan.date = shownDate(input.date, today);
        plan.months = int(roundHalfEven(leadingNumber(input.months)));
    }
    if (isAlerts(state)) {
        if (!input.mileCost.isEmpty())
            plan.reading = leadingNumber(input.mileCost);
        plan.step = leadingNumber(input.incMile);
    } else if (!input.mileCost.isEmpty()) {
        plan.cost = formatPattern(leadingNumber(input.mileCost), QStringLiteral("#######0.00"));
    }
    return plan;
}

// Takes the plan by value because the reading in it is stepped from row to row; the caller's copy
// keeps the first row and entry count needed afterwards.
void writeRows(const AppState& state, MainWindowLink& link, FillPlan plan)
{
    const bool alerts = isAlerts(state);
    int month = plan.date ? plan.date->month() : 0;
    int year = plan.date ? plan.date->year() : 0;
    for (int row = plan.firstRow; row < plan.firstRow + plan.entries; ++row) {
        link.setCurrentRow(row);
        if (plan.date) {
            // The day stays; dates run on by whole months.
            link.writeCell(row, DateColumn, CellValue::fromDate(QDate(year, month, plan.date->day())));
            // The month may run past 12 and is folded back into 1 to 12. From November, 3 months
            // on gives 14: (14 - 1) / 12 adds one year and (14 - 1) % 12 + 1 is 2, February. The
            // year must be worked out before the month is folded.
            month += plan.months;
            year += (month - 1) / 12;
            month = (month - 1) % 12 + 1;
        }
        if (alerts && plan.reading) {
            link.writeCell(row, alertColumn::DueReading,
                           CellValue::fromText(formatPattern(*plan.reading, QStringLiteral("#######0.0"))));
            *plan.reading += plan.step;
        }
        if (alerts) {
            link.writeCell(row, alertColumn::Description, CellValue::fromText(plan.description));
        } else {
            link.writeCell(row, expenseColumn::Description, CellValue::fromText(plan.description));
            link.writeCell(row, expenseColumn::Cost, CellValue::fromText(plan.cost));
        }
    }
}

} // namespace

// Searches upwards from the bottom, so blank rows between used ones are not offered for filling. A
// table with no used row gives 0, which makes row 1 the first to fill.
int lastRowInUse(const CategoryTable& table)
{
    for (int row = CategoryTable::Rows; row >= 1; --row)
        if (!table.isRowBlank(row))
            return row;
    return 0;
}

QString unitWord(const Settings& settings)
{
    if (settings.entry(entry::VehicleType) == QLatin1String("Hour"))
        return QStringLiteral("Hour");
    return settings.flag(entry::UnitSystem) ? QStringLiteral("Km") : QStringLiteral("Mile");
}

// Stops at the first check that refuses or is answered No. Nothing in the table changes here, so
// it serves both a trial and the start of a real fill.
bool FillerTest(const AppState& state, int rowsOffered, const FillerInput& input, bool testMode, QDate today)
{
    try {
        if (allEmpty(input))
            return refuse(QStringLiteral("Nothing to fill into table"));
        // Alerts may be filled without dates.
        const bool fillsDates = !isAlerts(state) || !input.date.isEmpty() || !input.months.isEmpty();
        if (fillsDates && !datesPass(state, input, today))
            return false;
        if (isAlerts(state)) {
            // Filling in either box asks for both: readingsPass refuses an increment without a
            // start and a start without an increment.
            const bool fillsReadings = !input.mileCost.isEmpty() || !input.incMile.isEmpty();
            if (fillsReadings && !readingsPass(state, input))
                return false;
        } else if (!costPasses(state, input)) {
            return false;
        }
        if (!entriesPass(state, rowsOffered, input, today))
            return false;
        if (testMode)
            tellUser(QStringLiteral("Test O.K."));
        return true;
    } catch (...) {
        ReportError(QStringLiteral("Error testing filler data"), OdovaError::current(), 1);
        return false;
    }
}

// Works in two stages with separate handling: a failure while checking or planning has nothing to
// undo, while one during writing restores the copies taken in between.
bool FillTable(AppState& state, const FillerInput& input, QDate today)
{
    MainWindowLink& link = *state.mainWindow;
    FillPlan plan;
    try {
        if (!FillerTest(state, link.rowsOffered(), input, false, today))
            return false;
        plan = planFill(state, input, today);
    } catch (...) {
        ReportError(QStringLiteral("Error preparing filler data"), OdovaError::current(), 1, 0, 0, 0,
                    QStringLiteral("Data not entered"));
        return false;
    }
    // Both copies must be taken before the first write, as they are what the failure path puts
    // back.
    const CategoryTable before = state.table;
    const bool wasChanged = state.unsavedChanges;
    try {
        const Hourglass hourglass;
        link.setCurrentRow(plan.firstRow);
        letWindowRepaint();
        writeRows(state, link, plan);
        link.redrawGrid();
        letWindowRepaint();
        // With 12 rows in use and 5 entries, the first row is 13 and the count becomes 13 - 1 + 5
        // = 17.
        state.table.setRowCount(plan.firstRow - 1 + plan.entries);
        state.unsavedChanges = true;
    } catch (...) {
        // The failure is captured before the restoring calls, and it is reported only after the
        // old table is back and the grid has been told to redraw.
        const OdovaError error = OdovaError::current();
        // Only this run is given up: the rows typed before it stay.
        state.table = before;
        state.unsavedChanges = wasChanged;
        link.redrawGrid();
        ReportError(QStringLiteral("Error filling data into table"), error, 2, plan.firstRow, plan.entries, 0,
                    QStringLiteral("Will restore previous data..."));
        return false;
    }
    tellUser(QStringLiteral("Data filled into the table"));
    return true;
}

} // namespace odova
