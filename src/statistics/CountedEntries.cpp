#include "statistics/CountedEntries.h"

#include "core/Categories.h"
#include "core/CategoryTable.h"
#include "statistics/StatsRange.h"

namespace odova {

CountedEntries countedEntries(const CategoryTable& table, int category, const StatsRange& range, QDate today)
{
    CountedEntries entries;
    const int cost = costColumn(category);
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (const std::optional<QDate> date = DateInStatsRange(table.cell(1, row), range, today))
            entries.push_back({row, date->year(), table.cell(cost, row).toNumber()});
    }
    return entries;
}

} // namespace odova
