// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/DerivedColumns.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/FuelDerivation.h"
#include "core/Numbers.h"
#include "core/ReadingForecast.h"
#include "core/Regional.h"

namespace odova {

namespace {

// A derived value as the grid shows it: empty, "---" or its number text.
QString shownText(const DerivedValue& derived)
{
    // Only the Value state goes on to the number; in the other two states derived.value is not
    // read.
    switch (derived.state) {
    case DerivedValue::Empty:
        return QString();
    case DerivedValue::NoResult:
        return kNoResult;
    case DerivedValue::Value:
        break;
    }
    return plainNumber(derived.value);
}

} // namespace

std::optional<QString> CellText(const AppState& state, int row, int column, QDate today)
{
    const CategoryTable& table = state.table;
    // Tested before the stored columns: column 4 of Alerts lies within 2 to 6, so the next test
    // would otherwise return its stored text instead of the forecast.
    if (state.currentCategory == category::Alerts && column == alertColumn::DueAbout)
        return state.alertForecasts.text(table, row, today);
    if (column > DateColumn && column <= CategoryTable::StoredColumns)
        return table.cell(column, row).toText();
    if (column == DateColumn) {
        // Text that is no valid date shows as an empty cell, though the table still holds it.
        const auto date = validDate(table.cell(DateColumn, row), today);
        return date ? shownDateText(*date) : QString();
    }
    // Columns 7 to 9 come this far. No value differs from an empty text: column 8 gives nullopt in
    // another category, but an empty string for a Fuel row whose quantity is Empty.
    if (state.currentCategory != category::Fuel)
        return std::nullopt;
    switch (column) {
    case fuelColumn::Distance:
        return shownText(fuelDistance(table, row));
    case fuelColumn::Quantity:
        return shownText(fuelQuantity(table, row));
    case fuelColumn::Efficiency:
        return shownText(deriveFuelRow(state.settings, table, row).efficiency);
    default:
        return std::nullopt;
    }
}

} // namespace odova
