#include "exchange/ImportConversion.h"

#include "core/Categories.h"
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

constexpr int kInsurance = 4;
constexpr int kLicense = 5;
constexpr int kPurchase = 6;
constexpr int kCleaning = 7;

StoredRow costCells(const CostRecord& cost, const UnitConversion& units, DateCells& dates)
{
    const QString date = dates.text(cost.date);
    const QString reading = numberCell(units.reading(cost.reading));
    const QString description = importedText(cost.description);
    switch (cost.category) {
    case category::Maintenance:
    case category::Repairs:
        return {date,
                reading,
                description,
                importedText(cost.mechanic),
                numberCell(cost.cost),
                importedText(cost.notes)};
    case category::Alerts:
        return {date, reading, description, {}, {}, {}};
    default:
        return {date,
                importedText(cost.notes.isEmpty() ? cost.description
                                                  : joinedTexts({cost.description, cost.notes})),
                numberCell(cost.cost),
                {},
                {},
                {}};
    }
}

void convertCosts(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
                  ConvertedImport& converted)
{
    std::vector<const CostRecord*> ordered;
    for (const CostRecord& cost : records.costs)
        ordered.push_back(&cost);
    // Alerts keep the file's order: not every one has a due date.
    std::stable_sort(ordered.begin(), ordered.end(), [](const CostRecord* a, const CostRecord* b) {
        const bool alertA = a->category == category::Alerts;
        const bool alertB = b->category == category::Alerts;
        return alertA || alertB ? alertA < alertB : a->date < b->date;
    });
    std::array<std::size_t, category::Count + 1> counts{};
    for (const CostRecord* cost : ordered)
        ++counts[std::size_t(cost->category)];
    for (std::size_t table = 0; table < counts.size(); ++table)
        converted.rows[table].reserve(converted.rows[table].size() + counts[table]);
    for (const CostRecord* cost : ordered)
        converted.rows[std::size_t(cost->category)].push_back(
            {costCells(*cost, units, dates), records.file, cost->line});
}

bool containsAny(const QString& name, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return name.contains(QLatin1String(word)); });
}

} // namespace

int costCategory(QStringView name)
{
    const QString folded = name.toString().toCaseFolded();
    if (containsAny(folded, {"service", "maintenance"}))
        return category::Maintenance;
    if (containsAny(folded, {"repair"}))
        return category::Repairs;
    if (containsAny(folded, {"insurance"}))
        return kInsurance;
    if (containsAny(folded, {"registration", "tax", "licence", "license"}))
        return kLicense;
    if (containsAny(folded, {"wash", "clean"}))
        return kCleaning;
    if (containsAny(folded, {"purchase"}))
        return kPurchase;
    return category::LastExpense;
}

void convertRecords(const SourceRecords& records, const Settings& settings, DateCells& dates,
                    ConvertedImport& converted)
{
    const UnitConversion units(records.units, settings);
    converted.refused.insert(converted.refused.end(), records.refused.begin(), records.refused.end());
    converted.warnings.insert(converted.warnings.end(), records.warnings.begin(), records.warnings.end());
    convertFillups(records, units, dates, converted);
    convertCosts(records, units, dates, converted);
}

} // namespace odova::exchange
