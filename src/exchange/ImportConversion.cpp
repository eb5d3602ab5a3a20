// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportConversion.h"

#include "core/Categories.h"
#include "exchange/CsvFields.h"
#include "exchange/FuelConversion.h"
#include "exchange/ImportCells.h"
#include "exchange/ImportFields.h"
#include "exchange/UnitConversion.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace odova::exchange {

namespace {

// Lays a cost out in its table's column order, with the unused columns at the end left empty. The
// table is passed in because the user's choice may differ from cost.category.
StoredRow costCells(const CostRecord& cost, int table, const UnitConversion& units, DateCells& dates)
{
    const QString date = dates.text(cost.date);
    const QString reading = numberCell(units.reading(cost.reading));
    const QString description = importedText(cost.description);
    switch (table) {
    case category::Maintenance:
    case category::Repairs:
        return {date,
                reading,
                description,
                importedText(cost.mechanic),
                numberCell(cost.cost),
                importedText(cost.notes)};
    case category::Alerts:
        // Any mechanic, cost or notes are left out of the row.
        return {date, reading, description, {}, {}, {}};
    default:
        // These rows have no column for notes, so they join the description: "Parking" with the
        // notes "Airport" becomes "Parking; Airport". A reading is not kept.
        return {date,
                importedText(cost.notes.isEmpty() ? cost.description
                                                  : joinedTexts({cost.description, cost.notes})),
                numberCell(cost.cost),
                {},
                {},
                {}};
    }
}

// The table a cost goes to: the one the user chose for its type, else the
// file's own; each type is listed once with its rows.
int chosenTable(const CostRecord& cost, const CostTypeTables& chosen, ConvertedImport& converted)
{
    // A cost without a type is not listed in costTypes, and no choice can move it.
    if (cost.kind.trimmed().isEmpty())
        return cost.category;
    const QString key = costTypeKey(cost.kind);
    const int table = chosen.value(key, cost.category);
    const auto known = std::find_if(converted.costTypes.begin(), converted.costTypes.end(),
                                    [&](const CostType& type) { return type.key == key; });
    // The first cost of a type sets the listed name and tables; later ones only raise the count.
    // Spellings that fold to the same key share one entry, also across calls that fill the same
    // converted.
    if (known != converted.costTypes.end())
        ++known->rows;
    else
        converted.costTypes.push_back({key, cost.kind.trimmed(), cost.category, table, 1});
    return table;
}

// Points into records.costs, which must stay unchanged while these are in use. Sorting then moves
// small pairs and not whole records.
struct TabledCost {
    const CostRecord* cost;
    int table;
};

void convertCosts(const SourceRecords& records, const UnitConversion& units, const CostTypeTables& chosen,
                  DateCells& dates, ConvertedImport& converted)
{
    std::vector<TabledCost> ordered;
    // Done before the sort, so new types are listed in the order the file first uses them.
    for (const CostRecord& cost : records.costs)
        ordered.push_back({&cost, chosenTable(cost, chosen, converted)});
    // Alerts keep the file's order: not every one has a due date.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TabledCost& a, const TabledCost& b) {
        // Alerts sort after all other costs, and two alerts compare as equal, so the stable sort
        // leaves them in file order. Other costs go by date, with those of the same day in file
        // order.
        const bool alertA = a.table == category::Alerts;
        const bool alertB = b.table == category::Alerts;
        return alertA || alertB ? alertA < alertB : a.cost->date < b.cost->date;
    });
    // Counting first lets each table's rows be reserved in one go, on top of those already there.
    std::array<std::size_t, category::Count + 1> counts{};
    for (const TabledCost& cost : ordered)
        ++counts[std::size_t(cost.table)];
    for (std::size_t table = 0; table < counts.size(); ++table)
        converted.rows[table].reserve(converted.rows[table].size() + counts[table]);
    for (const TabledCost& cost : ordered)
        converted.rows[std::size_t(cost.table)].push_back(
            {costCells(*cost.cost, cost.table, units, dates), records.file, cost.cost->line});
}

} // namespace

// chosenTable looks the user's choices up by this key, so the keys of a CostTypeTables have to be
// made the same way.
QString costTypeKey(QStringView kind)
{
    return foldedName(kind);
}

// Adds to converted and clears nothing, so several files can be gathered by calling it for each
// with the same converted and dates. The unit conversion is made anew each time because the units
// belong to the file.
void convertRecords(const SourceRecords& records, const Settings& settings, const CostTypeTables& chosen,
                    DateCells& dates, ConvertedImport& converted)
{
    const UnitConversion units(records.units, settings);
    converted.refused.insert(converted.refused.end(), records.refused.begin(), records.refused.end());
    converted.warnings.insert(converted.warnings.end(), records.warnings.begin(), records.warnings.end());
    convertFillups(records, units, dates, converted);
    convertCosts(records, units, chosen, dates, converted);
}

} // namespace odova::exchange
