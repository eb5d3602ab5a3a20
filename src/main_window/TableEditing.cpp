// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/TableEditing.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/ColumnTitles.h"
#include "core/DataFiles.h"
#include "core/ErrorReport.h"
#include "core/KeyRules.h"
#include "core/MessageService.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/ReadingDoubts.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"
#include "main_window/GridActions.h"

namespace odova {

namespace {

// Takes a cell edit of the main grid from keystroke to stored value. FilterKey sees each typed
// character first and either passes on a code, perhaps a changed one, or does the work itself
// through GridActions and returns 0. Finished text goes through ValidateCell, which turns it into
// a CellValue; KeepDoubtfulReading can then question a reading, and StoreCell writes the value
// into state.table. What a column accepts comes from its ColumnDescription for
// state.currentCategory, so keystroke and finished text are judged by the same sign rule. Edits
// made by shortcut set state.unsavedChanges here.
constexpr int kAsterisk = 42;
constexpr int kDoubleQuote = 34;
constexpr int kApostrophe = 39;
constexpr int kBlank = 32;
constexpr int kMinus = 45;
constexpr int kBackspace = 8;

bool isX(int code)
{
    return code == 'x' || code == 'X';
}

const ColumnDescription& describedColumn(int category, int column)
{
    return categoryColumns(category).column(column);
}

// The number columns the user types into: the derived ones are computed.
bool isNumberColumn(int category, int column)
{
    const ColumnDescription& described = describedColumn(category, column);
    return described.kind == ColumnConfig::NumberValue && !described.isDerived();
}

bool minusAllowed(int category, int column)
{
    return describedColumn(category, column).sign != SignRule::Refused;
}

// Keys a number column takes: control keys, "-", ".", digits and ":".
int numberKey(int category, int column, int code)
{
    // Converted before the range test, since a comma (44) would be refused there. The converted
    // code, not the typed one, is what gets returned.
    code = typedDecimalMark(code);
    // Leaves the codes below 32, then 45, 46 and 48 to 58: "5" (53) passes, "/" (47) and "a" (97)
    // become 0.
    if (code > 58 || (code >= 32 && code <= 44) || code == 47)
        return 0;
    if (code == kMinus && !minusAllowed(category, column))
        return 0;
    return code;
}

// The shortcuts that act only while moving between cells; true when the key
// was used up.
bool movingShortcut(AppState& state, GridActions& grid, int code, QDate today)
{
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    if (code == kAsterisk) {
        // The marker changes while the question is open and goes back to 0 after either answer.
        // The key is used up even when the user says No.
        grid.setMarkerStyle(2);
        if (MessageService::show(QStringLiteral("Delete highlighted cell contents?"),
                                 MessageService::YesNoExclamation,
                                 QStringLiteral("Warning")) == MessageService::Yes) {
            // The stored cell is emptied even when it shows something else
            // (a date cell holding text that is no date shows empty).
            grid.clearCell();
            state.unsavedChanges = true;
        }
        grid.setMarkerStyle(0);
        return true;
    }
    // Row 1 has no cell above to copy. There, or past the stored columns, the quote is not used up
    // and FilterKey passes it on as an apostrophe.
    if (code == kDoubleQuote && row > 1 && column <= CategoryTable::StoredColumns) {
        // A date is offered in the user's form, as the grid shows it.
        const QString above = state.table.cell(column, row - 1).toText();
        grid.putCellText(column == DateColumn ? shownFromStored(above, today) : above, false);
        state.unsavedChanges = true;
        return true;
    }
    // The blank opens the cell for editing and is itself swallowed, so the edit does not begin
    // with a space.
    if (code == kBlank) {
        grid.startEditing();
        return true;
    }
    // Control keys such as Enter (13) change no text and leave the flag alone; Backspace (8) is
    // the exception below 32.
    if (code >= kBlank || code == kBackspace)
        state.unsavedChanges = true;
    return false;
}

// The tests for "x" come before the number filter, which would refuse it as a code above 58. Each
// shortcut returns 0 so that the letter does not land in the cell after the value was put there.
int filterColumnKey(AppState& state, GridActions& grid, int code, QDate today)
{
    const int category = state.currentCategory;
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    if (column == DateColumn) {
        if (!isX(code))
            return filterDateKey(code);
        grid.putCellText(shownDateText(today), true);
        state.unsavedChanges = true;
        return 0;
    }
    if (category == category::Fuel && column == fuelColumn::StartReading && isX(code)) {
        // The reading is offered in an open edit, which the user may change.
        grid.startEditing();
        // A fill-up starts where the one before ended: row 5 is offered the end reading of row 4,
        // and row 1, with none before it, the start reading from the settings.
        grid.putCellText(row == 1 ? state.settings.entry(entry::StartReading)
                                  : state.table.cell(fuelColumn::EndReading, row - 1).toText(),
                         false);
        state.unsavedChanges = true;
        return 0;
    }
    const bool readingColumn =
        category != category::Fuel && describedColumn(category, column).content == ColumnContent::Reading;
    // Without a highest reading above zero there is nothing to offer, and "x" is treated like any
    // other key of the column.
    if (readingColumn && isX(code) && state.settings.number(entry::HighestReading) > 0) {
        grid.putCellText(state.settings.entry(entry::HighestReading), true);
        state.unsavedChanges = true;
        return 0;
    }
    if (isNumberColumn(category, column))
        return numberKey(category, column, code);
    return code;
}

// A set UnitSystem flag means metric wording, here and in negativePriceMessage.
QString negativeReadingMessage(const Settings& settings)
{
    return settings.flag(entry::UnitSystem)
               ? QStringLiteral(
                     "Negative Km or hours not allowed (nor possible, at least in any realistic way).")
               : QStringLiteral(
                     "Negative mileages or hours not allowed (nor possible, at least in any realistic way).");
}

QString negativePriceMessage(const Settings& settings)
{
    const QString unit = settings.flag(entry::UnitSystem) ? QStringLiteral("/L.") : QStringLiteral("/Gal.");
    return QStringLiteral("Negative ") + currencySymbol(settings) + unit + QStringLiteral(" not allowed");
}

// The number checks of one cell; false when the value is refused.
bool numberAccepted(const AppState& state, int column, const QString& text)
{
    // The whole text must be a number before leadingNumber reads a value from it.
    if (!isNumber(text)) {
        tellUser(QStringLiteral("Invalid number format"));
        return false;
    }
    const double value = leadingNumber(text);
    // Zero passes for every sign rule; the switch below matters from values such as -5 downwards.
    if (value >= 0)
        return true;
    const Settings& settings = state.settings;
    const ColumnDescription& described = describedColumn(state.currentCategory, column);
    switch (described.sign) {
    case SignRule::Any:
        return true;
    // A notice, not a refusal: the negative cost is still accepted.
    case SignRule::Adjustment:
        tellUser(QStringLiteral(
                     "Negative costs ARE allowed, but Odova will assume that this row is a cost adjustment "
                     "(like a rebate) rather than an actual fill of ") +
                 categoryTitle(settings, category::Fuel).toLower() + QLatin1Char('.'));
        return true;
    case SignRule::Refused:
        break;
    }
    tellUser(described.content == ColumnContent::Reading ? negativeReadingMessage(settings)
                                                         : negativePriceMessage(settings));
    return false;
}

// The median distance per fill-up of the vehicle's Fuel file; nothing when
// it cannot be read, as the question only helps.
std::optional<double> vehicleMedianDistance(const Settings& settings)
{
    try {
        CategoryTable fuel;
        // The Fuel table is read from its file into a local table, because state.table holds the
        // Maintenance or Repairs rows at this point.
        readCategoryFile(vehicleFileName(settings.entry(entry::BaseName), category::Fuel), fuel);
        return medianFillupDistance(fuel, CategoryTable::Rows + 1);
    } catch (...) {
        return std::nullopt;
    }
}

// A Fuel reading is judged against the other cells of the table on screen. A Maintenance or
// Repairs reading is compared with the highest known reading and the usual distance between
// fill-ups. Other categories raise no doubt.
std::optional<QString> readingDoubt(const AppState& state, int row, int column, double value)
{
    const int category = state.currentCategory;
    if (category == category::Fuel)
        return fuelReadingDoubt(state.table, row, column, value);
    if ((category == category::Maintenance || category == category::Repairs) && column == workColumn::Reading)
        return workReadingDoubt(value, state.settings.number(entry::HighestReading),
                                vehicleMedianDistance(state.settings));
    return std::nullopt;
}

} // namespace

int FilterKey(AppState& state, GridActions& grid, int keyCode, bool editing, QDate today)
{
    try {
        // While a cell is being edited, "*" and the blank are ordinary characters, so the moving
        // shortcuts are skipped.
        if (!editing && movingShortcut(state, grid, keyCode, today))
            return 0;
        if (keyCode == kDoubleQuote)
            return kApostrophe;
        return filterColumnKey(state, grid, keyCode, today);
    } catch (...) {
        ReportError(QStringLiteral("Error with table input filter"), OdovaError::current(), 1,
                    state.currentCategory, keyCode);
        // After a failure the key goes on as typed, so an error in the filter does not block
        // typing.
        return keyCode;
    }
}

CellValue ValidateCell(const AppState& state, int row, int column, const QString& text, QDate today)
{
    try {
        // Clearing a cell is no error and gives no message. The caller gets the same empty value
        // for cleared and for refused text.
        if (text.isEmpty())
            return CellValue();
        if (column == DateColumn) {
            const auto date = shownDate(text, today);
            if (!date) {
                tellUser(QStringLiteral("Invalid date entry"));
                return CellValue();
            }
            return CellValue::fromDate(*date);
        }
        if (isNumberColumn(state.currentCategory, column) && !numberAccepted(state, column, text))
            return CellValue();
        // A number is stored as the text the user typed; the check above decides on it but does
        // not rewrite it.
        return CellValue::fromText(text);
    } catch (...) {
        ReportError(QStringLiteral("Error testing format of input"), OdovaError::current(), 1, row, column);
        return CellValue();
    }
}

bool KeepDoubtfulReading(const AppState& state, int row, int column, const CellValue& value)
{
    const QString text = value.toText();
    if (!isNumber(text))
        return true;
    const auto doubt = readingDoubt(state, row, column, leadingNumber(text));
    // Without a doubt no question is shown and the value is kept; with one, any answer other than
    // Yes rejects it.
    return !doubt ||
           MessageService::show(*doubt, MessageService::YesNoQuestion, programTitle()) == MessageService::Yes;
}

void StoreCell(AppState& state, int row, int column, const CellValue& value)
{
    // Once set by Cancel below, the flag makes later calls return at once, so one fault does not
    // bring up a message for each cell.
    if (state.displayStopped)
        return;
    try {
        // setCell takes the column first, the reverse of this function's own order.
        state.table.setCell(column, row, value);
    } catch (...) {
        const int answer =
            ReportError(QStringLiteral("Error saving table data to memory"), OdovaError::current(), 1, row,
                        column, MessageService::OkCancelQuestion);
        if (answer == MessageService::Cancel)
            state.displayStopped = true;
    }
}

void deleteTableRow(CategoryTable& table, int row)
{
    // Going downwards matters: each row is copied up before it is overwritten itself. Deleting row
    // 3 copies 4 to 3, then 5 to 4. For the last row the loop does nothing and the blanking below
    // does the work.
    for (int r = row; r < CategoryTable::Rows; ++r)
        for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
            table.setCell(column, r, table.cell(column, r + 1));
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column)
        table.setCell(column, CategoryTable::Rows, CellValue());
}

} // namespace odova
