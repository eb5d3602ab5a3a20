// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Alerts.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"

namespace odova {

namespace {

// The summary is taken from the rows a save writes, so that a file's header
// never speaks of a row the file does not hold.
constexpr int kRowsScanned = kLastRowWritten;
constexpr int kBlankRunEndsTable = 3;

// Early-warning allowance of the current vehicle: hours or distance.
int readingAllowance(const Settings& settings)
{
    const bool hours = settings.entry(entry::VehicleType) == QLatin1String("Hour");
    return int(roundHalfEven(settings.number(hours ? entry::WarningHours : entry::WarningDistance)));
}

int warningDays(const Settings& settings)
{
    return int(roundHalfEven(settings.number(entry::WarningDays)));
}

} // namespace

bool IsValidDate(const CellValue& value, QDate today)
{
    return validDate(value, today).has_value();
}

bool IsValidDate(const QString& text, QDate today)
{
    return validDate(text, today).has_value();
}

bool LoadAlertSummary(AppState& state)
{
    int location = 0;
    try {
        Settings& settings = state.settings;
        const QString base = settings.entry(entry::BaseName);
        // Both headers are read before any entry changes, so that a damaged
        // one leaves the summary as it was.
        // The read looks at the file before it opens it: a missing file has
        // no header, and one that is no file fails where a look of its own
        // would have.
        const auto headerOf = [&](int category, int readStep) {
            location = readStep - 1;
            try {
                return readCategoryFileHeader(vehicleFileName(base, category));
            } catch (const OdovaError& error) {
                if (error.number() == OdovaError::FileNotFound)
                    return CategoryHeader();
                if (error.number() != OdovaError::NotAFile)
                    location = readStep;
                throw;
            }
        };
        const CategoryHeader fuel = headerOf(category::Fuel, 2);
        const CategoryHeader alerts = headerOf(category::Alerts, 4);
        settings.setEntry(entry::HighestReading, fuel.highestReading);
        settings.setEntry(entry::LowestDueReading, alerts.lowestDueReading);
        settings.setEntry(entry::EarliestDueDate, alerts.earliestDueDate);
        return true;
    } catch (...) {
        ReportError(QStringLiteral("Error loading alert data"), OdovaError::current(), location);
        return false;
    }
}

void FindHighestReading(AppState& state)
{
    if (state.currentCategory != category::Fuel) {
        ReportProgramError(QStringLiteral("Category 1 not loaded prior to checking for highest mile|hour"));
        return;
    }
    int row = 0;
    try {
        double highest = 0;
        for (const int written : writtenRows(state.table)) {
            row = written;
            highest = std::max({highest, state.table.cell(fuelColumn::StartReading, row).toNumber(),
                                state.table.cell(fuelColumn::EndReading, row).toNumber()});
        }
        state.settings.setEntry(entry::HighestReading, plainNumber(highest));
    } catch (...) {
        ReportError(QStringLiteral("Error determining highest mile from fuel category"),
                    OdovaError::current(), 1, row);
    }
}

void FindAlertLows(AppState& state, QDate today)
{
    if (state.currentCategory != category::Alerts) {
        ReportProgramError(
            QStringLiteral("Category 9 not loaded prior to checking for alert low mile|hour and low date"));
        return;
    }
    int location = 0;
    int row = 0;
    try {
        location = 1;
        QString earliestText = QString::fromLatin1(kNoDueDate);
        qint64 earliestDay = earliestText.toLongLong();
        int blankRun = 0;
        int stopRow = 0;
        for (row = 1; row <= kRowsScanned; ++row) {
            if (state.table.isRowBlank(row, categoryColumns(category::Alerts).usedCount())) {
                if (++blankRun == kBlankRunEndsTable) {
                    stopRow = row;
                    break;
                }
                continue;
            }
            blankRun = 0;
            const CellValue& due = state.table.cell(alertColumn::DueDate, row);
            if (const auto date = validDate(due, today); date && dayNumber(*date) < earliestDay) {
                earliestDay = dayNumber(*date);
                earliestText = due.toText();
                // A date text padded beyond what a header holds would make
                // the header unreadable: the same date in the files' form.
                if (earliestText.size() > longestItem(ItemKind::Date))
                    earliestText = storedDateText(*date);
            }
        }
        location = 2;
        double lowest = kNoDueReading;
        if (stopRow == 0)
            stopRow = kRowsScanned;
        for (row = 1; row <= stopRow; ++row) {
            const CellValue& reading = state.table.cell(alertColumn::DueReading, row);
            const bool numeric = reading.kind() == CellValue::Number ||
                                 (reading.kind() == CellValue::Text && isNumber(reading.toText()));
            if (numeric && reading.toNumber() > 0 && reading.toNumber() < lowest)
                lowest = reading.toNumber();
        }
        state.settings.setEntry(entry::LowestDueReading, plainNumber(lowest));
        state.settings.setEntry(entry::EarliestDueDate, earliestText);
    } catch (...) {
        ReportError(QStringLiteral("Error determining alert low mile|hr and/or low date"),
                    OdovaError::current(), location, row);
    }
}

ColourPair SetAlerts(AppState& state, bool alertsButtonSelected, QDate today)
{
    Settings& settings = state.settings;
    const ColourPair normal = alertsButtonSelected
                                  ? accentColours(colourFromNumber(settings.number(entry::AccentColour)))
                                  : greyPanelColours();
    int location = 0;
    try {
        location = 1;
        QString alertState = QStringLiteral("0");
        const std::optional<QDate> dueDate = settings.date(entry::EarliestDueDate, today);
        const double highest = settings.number(entry::HighestReading);
        const double dueReading = settings.number(entry::LowestDueReading);
        location = 2;
        if (dueDate && today >= dueDate->addDays(-warningDays(settings)))
            alertState = QStringLiteral("2");
        location = 3;
        if (dueReading > 0 && highest + readingAllowance(settings) >= dueReading)
            alertState = QStringLiteral("2");
        location = 4;
        if (dueDate && today >= *dueDate)
            alertState = QStringLiteral("1");
        location = 5;
        if (dueReading > 0 && highest >= dueReading)
            alertState = QStringLiteral("1");
        settings.setEntry(entry::AlertState, alertState);
        location = 6;
        if (alertState == QLatin1String("2"))
            return warningColours();
        if (alertState == QLatin1String("1"))
            return dueColours();
    } catch (...) {
        ReportError(QStringLiteral("Error setting alerts"), OdovaError::current(), location);
    }
    return normal;
}

std::optional<ColourPair> AlertCellColours(AppState& state, int row, int column, QDate today)
{
    if (!state.alertHighlighting || state.currentCategory != category::Alerts)
        return std::nullopt;
    if (column != alertColumn::DueDate && column != alertColumn::DueReading)
        return std::nullopt;
    int location = 0;
    try {
        location = 1;
        const Settings& settings = state.settings;
        const CellValue& cell = state.table.cell(column, row);
        int alertState = 0;
        if (column == alertColumn::DueDate) {
            location = 2;
            if (const auto date = validDate(cell, today)) {
                if (*date <= today.addDays(warningDays(settings)))
                    alertState = 2;
                if (*date <= today)
                    alertState = 1;
            }
        } else {
            location = 3;
            const double due = cell.toNumber();
            const double highest = settings.number(entry::HighestReading);
            if (due > 0 && highest >= due - readingAllowance(settings))
                alertState = 2;
            if (due > 0 && highest >= due)
                alertState = 1;
        }
        if (alertState == 1)
            return dueColours();
        if (alertState == 2)
            return warningColours();
        return ColourPair{Qt::black, Qt::white};
    } catch (...) {
        const int answer =
            ReportError(QStringLiteral("Error setting maintenance warning table highlights"),
                        OdovaError::current(), location, row, column, MessageService::OkCancelQuestion);
        if (answer == MessageService::Cancel)
            state.alertHighlighting = false;
    }
    return std::nullopt;
}

} // namespace odova
