#include "main_window/DerivedColumns.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/Categories.h"
#include "core/Numbers.h"
#include "core/Regional.h"

namespace odova {

namespace {

QString distanceText(const CategoryTable& table, int row)
{
    const double start = table.cell(2, row).toNumber();
    const double end = table.cell(3, row).toNumber();
    if (end <= 0 && start <= 0)
        return QString();
    if (end <= start)
        return kNoResult;
    return plainNumber(end - start);
}

QString quantityText(const CategoryTable& table, int row)
{
    const double cost = table.cell(4, row).toNumber();
    const double price = table.cell(5, row).toNumber();
    if (cost <= 0 && price <= 0)
        return QString();
    if (cost <= 0 || price <= 0)
        return kNoResult;
    return plainNumber(cost / price);
}

QString efficiencyText(const Settings& settings, const CategoryTable& table, int row)
{
    const double distance = leadingNumber(distanceText(table, row));
    const double quantity = leadingNumber(quantityText(table, row));
    if (distance == 0 && quantity == 0)
        return QString();
    if (distance == 0 || quantity == 0)
        return kNoResult;
    if (settings.entry(entry::VehicleType) == QLatin1String("Hour"))
        return plainNumber(quantity / distance);
    if (settings.isOn(entry::UnitSystem) && settings.isOn(entry::MetricEfficiency))
        return plainNumber(quantity / distance * 100);
    return plainNumber(distance / quantity);
}

} // namespace

std::optional<QString> CellText(const AppState& state, int row, int column, QDate today)
{
    const CategoryTable& table = state.table;
    if (column >= 2 && column <= CategoryTable::StoredColumns)
        return table.cell(column, row).toText();
    if (column == 1) {
        const auto date = validDate(table.cell(1, row), today);
        return date ? RegionalSettings::current().dateText(*date) : QString();
    }
    if (state.currentCategory != category::Fuel)
        return std::nullopt;
    switch (column) {
    case 7:
        return distanceText(table, row);
    case 8:
        return quantityText(table, row);
    case 9:
        return efficiencyText(state.settings, table, row);
    default:
        return std::nullopt;
    }
}

} // namespace odova
