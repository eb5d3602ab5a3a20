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
#include "core/Operation.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"

namespace odova {

namespace {

// The summary is taken from the rows a save writes, so that a file's header
// never speaks of a row the file does not hold.
constexpr int kRowsScanned = kLastRowWritten;
// One or two blank rows are a gap inside the table; the third in succession ends the search for
// due dates.
constexpr int kBlankRunEndsTable = 3;

// Early-warning allowance of the current vehicle: hours or distance.
int readingAllowance(const Settings& settings)
{
    // Any type other than exactly "Hour", an empty one included, takes the distance allowance.
    const bool hours = settings.entry(entry::VehicleType) == QLatin1String("Hour");
    return int(roundHalfEven(settings.number(hours ? entry::WarningHours : entry::WarningDistance)));
}

// A half goes to the even neighbour: 2.5 gives 2 days, 3.5 gives 4.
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
    Operation load(QStringLiteral("Error loading alert data"));
    return load.run([&] {
        Settings& settings = state.settings;
        const QString base = settings.entry(entry::BaseName);
        // Both headers are read before any entry changes, so that a damaged
        // one leaves the summary as it was.
        // The read looks at the file before it opens it: a missing file has
        // no header, and one that is no file fails where a look of its own
        // would have.
        const auto headerOf = [&](int category, int readStep) {
            // Each file has two steps: the look at it (1 or 3) and the read (2 or 4). The step
            // starts at the look and moves on only for a failure that belongs to the read.
            load.at(readStep - 1);
            const QString file = vehicleFileName(base, category);
            try {
                return readCategoryFileHeader(file);
            } catch (const OdovaError& error) {
                // An empty header, not a failure, so that the entries of an earlier vehicle are
                // overwritten with nothing.
                if (error.number() == OdovaError::FileNotFound)
                    return CategoryHeader();
                if (error.number() != OdovaError::NotAFile)
                    load.at(readStep);
                // Thrown on to end the run before the first setEntry below.
                throw;
            }
        };
        const CategoryHeader fuel = headerOf(category::Fuel, 2);
        const CategoryHeader alerts = headerOf(category::Alerts, 4);
        settings.setEntry(entry::HighestReading, fuel.highestReading);
        settings.setEntry(entry::LowestDueReading, alerts.lowestDueReading);
        settings.setEntry(entry::EarliestDueDate, alerts.earliestDueDate);
    });
}

void FindHighestReading(AppState& state)
{
    // Column numbers mean different things in each category, so another table's cells would be
    // taken for readings.
    if (state.currentCategory != category::Fuel) {
        ReportProgramError(QStringLiteral("Category 1 not loaded prior to checking for highest mile|hour"));
        return;
    }
    int row = 0;
    Operation find(QStringLiteral("Error determining highest mile from fuel category"));
    find.at(1);
    find.naming(row);
    find.run([&] {
        // A table without written rows, or with no reading above zero, stores 0.
        double highest = 0;
        for (const int written : writtenRows(state.table)) {
            row = written;
            // Both columns are compared, so a row with only one of its readings filled in still
            // counts.
            highest = std::max({highest, state.table.cell(fuelColumn::StartReading, row).toNumber(),
                                state.table.cell(fuelColumn::EndReading, row).toNumber()});
        }
        state.settings.setEntry(entry::HighestReading, plainNumber(highest));
    });
}

void FindAlertLows(AppState& state, QDate today)
{
    if (state.currentCategory != category::Alerts) {
        ReportProgramError(
            QStringLiteral("Category 9 not loaded prior to checking for alert low mile|hour and low date"));
        return;
    }
    int row = 0;
    Operation find(QStringLiteral("Error determining alert low mile|hr and/or low date"), today);
    find.naming(row);
    find.run([&] {
        find.at(1);
        // The sentinel is held as text and as a day number, and the two change together: the
        // number is compared, the text is stored. Without a valid date the sentinel text itself is
        // stored.
        QString earliestText = QString::fromLatin1(kNoDueDate);
        qint64 earliestDay = earliestText.toLongLong();
        int blankRun = 0;
        int stopRow = 0;
        for (row = 1; row <= kRowsScanned; ++row) {
            if (state.table.isRowBlank(row, categoryColumns(category::Alerts).usedCount())) {
                // With rows 1 to 4 filled and 5 to 7 blank, the count reaches 3 at row 7, which
                // becomes stopRow.
                if (++blankRun == kBlankRunEndsTable) {
                    stopRow = row;
                    break;
                }
                continue;
            }
            // Only blank rows in direct succession add up; a filled row starts the count again.
            blankRun = 0;
            const CellValue& due = state.table.cell(alertColumn::DueDate, row);
            // Strictly earlier, so among rows due on the same day the first one's text is kept.
            if (const auto date = validDate(due, today); date && dayNumber(*date) < earliestDay) {
                earliestDay = dayNumber(*date);
                earliestText = due.toText();
                // A date text padded beyond what a header holds would make
                // the header unreadable: the same date in the files' form.
                if (earliestText.size() > longestItem(ItemKind::Date))
                    earliestText = storedDateText(*date);
            }
        }
        find.at(2);
        double lowest = kNoDueReading;
        // No run of three blanks was found, so the readings are searched through the last scanned
        // row.
        if (stopRow == 0)
            stopRow = kRowsScanned;
        // A second pass over the rows the first one covered, blank ones included, as they hold no
        // positive reading to find.
        for (row = 1; row <= stopRow; ++row) {
            const CellValue& reading = state.table.cell(alertColumn::DueReading, row);
            // Text counts only when isNumber accepts it; other text and other kinds of cell are
            // passed over before their value is compared.
            const bool numeric = reading.kind() == CellValue::Number ||
                                 (reading.kind() == CellValue::Text && isNumber(reading.toText()));
            // Zero and negative readings mean nothing is due. If no reading lies below the
            // starting 9999999, that number is stored.
            if (numeric && reading.toNumber() > 0 && reading.toNumber() < lowest)
                lowest = reading.toNumber();
        }
        // Both entries are set after both passes, so a failure while reading the table leaves the
        // earlier pair in place.
        state.settings.setEntry(entry::LowestDueReading, plainNumber(lowest));
        state.settings.setEntry(entry::EarliestDueDate, earliestText);
    });
}

ColourPair SetAlerts(AppState& state, bool alertsButtonSelected, QDate today)
{
    Settings& settings = state.settings;
    const ColourPair normal = alertsButtonSelected
                                  ? accentColours(colourFromNumber(settings.number(entry::AccentColour)))
                                  : greyPanelColours();
    // Set before the run, so that a failed run still returns usable button colours.
    ColourPair colours = normal;
    Operation set(QStringLiteral("Error setting alerts"), today);
    set.run([&] {
        set.at(1);
        // The checks run from mild to severe and later ones overwrite earlier ones: warnings set
        // "2" first, then anything due sets "1". A date that is due therefore outranks a reading
        // that only warns, and the other way round.
        QString alertState = QStringLiteral("0");
        const std::optional<QDate> dueDate = settings.date(entry::EarliestDueDate, today);
        const double highest = settings.number(entry::HighestReading);
        const double dueReading = settings.number(entry::LowestDueReading);
        set.at(2);
        // With a due date of 20 June and 14 warning days, the warning begins on 6 June.
        if (dueDate && today >= dueDate->addDays(-warningDays(settings)))
            alertState = QStringLiteral("2");
        set.at(3);
        // With 10000 due and an allowance of 500, a highest reading of 9500 warns and 10000 is
        // due. The test for a positive due reading keeps an entry of 0 from counting as reached by
        // a highest reading of 0.
        if (dueReading > 0 && highest + readingAllowance(settings) >= dueReading)
            alertState = QStringLiteral("2");
        set.at(4);
        if (dueDate && today >= *dueDate)
            alertState = QStringLiteral("1");
        set.at(5);
        if (dueReading > 0 && highest >= dueReading)
            alertState = QStringLiteral("1");
        // Stored even when it is "0", which clears the state left by an earlier table or vehicle;
        // the colours then stay the normal ones.
        settings.setEntry(entry::AlertState, alertState);
        set.at(6);
        if (alertState == QLatin1String("2"))
            colours = warningColours();
        else if (alertState == QLatin1String("1"))
            colours = dueColours();
    });
    return colours;
}

std::optional<ColourPair> AlertCellColours(AppState& state, int row, int column, QDate today)
{
    // Nothing is returned, rather than plain colours, so the caller can tell a cell without alert
    // colours from an alert cell that is not due.
    if (!state.alertHighlighting || state.currentCategory != category::Alerts)
        return std::nullopt;
    if (column != alertColumn::DueDate && column != alertColumn::DueReading)
        return std::nullopt;
    // Stays empty if the run fails before a colour is chosen.
    std::optional<ColourPair> colours;
    Operation highlight(QStringLiteral("Error setting maintenance warning table highlights"), today);
    highlight.naming(row, column);
    highlight.reportAs(MessageService::OkCancelQuestion);
    const bool shown = highlight.run([&] {
        highlight.at(1);
        const Settings& settings = state.settings;
        const CellValue& cell = state.table.cell(column, row);
        // Belongs to this cell alone: the stored alert state is neither read nor changed here.
        int alertState = 0;
        if (column == alertColumn::DueDate) {
            highlight.at(2);
            if (const auto date = validDate(cell, today)) {
                // Warning first, due second, so that a date of today or earlier ends as 1 although
                // it passes both tests.
                if (*date <= today.addDays(warningDays(settings)))
                    alertState = 2;
                if (*date <= today)
                    alertState = 1;
            }
        } else {
            highlight.at(3);
            const double due = cell.toNumber();
            const double highest = settings.number(entry::HighestReading);
            // The same limit as in SetAlerts, with the allowance moved to the other side; a cell
            // without a positive reading stays plain.
            if (due > 0 && highest >= due - readingAllowance(settings))
                alertState = 2;
            if (due > 0 && highest >= due)
                alertState = 1;
        }
        if (alertState == 1)
            colours = dueColours();
        else if (alertState == 2)
            colours = warningColours();
        else
            colours = plainCellColours();
    });
    // Cells are coloured one by one, so a lasting error could ask again for each of them. Cancel
    // switches the highlighting off and later calls return at the first check; any other answer
    // leaves it on.
    if (!shown && highlight.answer() == MessageService::Cancel)
        state.alertHighlighting = false;
    return colours;
}

} // namespace odova
