#include "main_window/DerivedColumns.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/FuelDerivation.h"
#include "core/Numbers.h"
#include "core/Regional.h"

namespace odova {

namespace {

// A derived value as the grid shows it: empty, "---" or its number text.
QString shownText(const DerivedValue& derived)
{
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
    if (column >= 2 && column <= CategoryTable::StoredColumns)
        return table.cell(column, row).toText();
    if (column == 1) {
        const auto date = validDate(table.cell(1, row), today);
        return date ? shownDateText(*date) : QString();
    }
    if (state.currentCategory != category::Fuel)
        return std::nullopt;
    switch (column) {
    case 7:
        return shownText(fuelDistance(table, row));
    case 8:
        return shownText(fuelQuantity(table, row));
    case 9:
        return shownText(deriveFuelRow(state.settings, table, row).efficiency);
    default:
        return std::nullopt;
    }
}

} // namespace odova
