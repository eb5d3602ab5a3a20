#include "exchange/ImportConversion.h"

#include "core/Categories.h"
#include "core/FillupTotals.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "core/Settings.h"
#include "exchange/ImportFields.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace odova::exchange {

namespace {

constexpr double kKilometresPerMile = 1.609344;
constexpr int kInsurance = 4;
constexpr int kLicense = 5;
constexpr int kPurchase = 6;
constexpr int kCleaning = 7;

double litresPer(VolumeUnit unit)
{
    switch (unit) {
    case VolumeUnit::UsGallon:
        return 3.785411784;
    case VolumeUnit::ImperialGallon:
        return 4.54609;
    default:
        return 1;
    }
}

// From a file's units to the vehicle's.
class UnitConversion {
public:
    UnitConversion(const SourceUnits& from, const Settings& settings) : m_from(from)
    {
        const bool hours = settings.entry(entry::VehicleType) == QLatin1String("Hour");
        const bool metric = settings.isOn(entry::UnitSystem);
        m_distance = hours ? DistanceUnit::Native : metric ? DistanceUnit::Kilometre : DistanceUnit::Mile;
        m_volume = metric ? VolumeUnit::Litre : VolumeUnit::UsGallon;
    }

    double reading(double value) const
    {
        if (m_from.distance == DistanceUnit::Native || m_distance == DistanceUnit::Native ||
            m_from.distance == m_distance)
            return value;
        return m_distance == DistanceUnit::Kilometre ? value * kKilometresPerMile
                                                     : value / kKilometresPerMile;
    }
    std::optional<double> reading(std::optional<double> value) const
    {
        return value ? std::optional(reading(*value)) : std::nullopt;
    }
    // How many of the vehicle's fuel units one of the file's is.
    double volumeFactor() const
    {
        return m_from.volume == VolumeUnit::Native ? 1 : litresPer(m_from.volume) / litresPer(m_volume);
    }

private:
    SourceUnits m_from;
    DistanceUnit m_distance;
    VolumeUnit m_volume;
};

// A value beyond the double range (a price over a fuel near 0) is left out.
QString numberCell(std::optional<double> value)
{
    return value && std::isfinite(*value) ? plainNumber(*value) : QString();
}

// The texts that are more than blanks, joined by "; ".
QString joined(const QStringList& texts)
{
    QString text;
    for (const QString& piece : texts) {
        if (piece.trimmed().isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1String("; ");
        text += piece;
    }
    return text;
}

// A fill-up's money and fuel in the vehicle's units: each of cost, price
// and quantity that the file leaves out follows from the other two.
struct FillupAmounts {
    std::optional<double> cost;
    std::optional<double> price;
    std::optional<double> fuel;
};

FillupAmounts amountsOf(const FillupRecord& fillup, double volumeFactor)
{
    std::optional<double> cost = fillup.cost;
    std::optional<double> quantity = fillup.quantity;
    const std::optional<double> price = fillup.price;
    if (!cost && quantity && price)
        cost = *quantity * *price;
    if (!quantity && cost && price && *price != 0)
        quantity = *cost / *price;
    FillupAmounts amounts{cost, std::nullopt, std::nullopt};
    if (quantity)
        amounts.fuel = *quantity * volumeFactor;
    if (price)
        amounts.price = *price / volumeFactor;
    else if (cost && amounts.fuel && *amounts.fuel != 0)
        amounts.price = *cost / *amounts.fuel;
    return amounts;
}

// Partial fill-ups waiting for the full one that completes them.
struct PendingPartials {
    FillupTotals totals;
    bool anyCost = false;
    bool complete = true; // every one has both cost and fuel
    bool missedBefore = false;
    QStringList notes;
    std::vector<int> lines;

    void add(const FillupRecord& fillup, const FillupAmounts& amounts)
    {
        totals.add(amounts.cost.value_or(0), amounts.fuel.value_or(0));
        anyCost = anyCost || amounts.cost;
        complete = complete && amounts.cost && amounts.fuel;
        missedBefore = missedBefore || fillup.missedBefore;
        notes << fillup.notes;
        lines.push_back(fillup.line);
    }
};

class FuelRows {
public:
    FuelRows(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
             ConvertedImport& converted)
        : m_records(records), m_units(units), m_dates(dates), m_converted(converted)
    {
    }

    void add(const FillupRecord& fillup)
    {
        const FillupAmounts amounts = amountsOf(fillup, m_units.volumeFactor());
        if (fillup.partial) {
            m_pending.add(fillup, amounts);
            return;
        }
        const double end = m_units.reading(fillup.odometer);
        std::optional<double> start = m_records.startsGiven ? m_units.reading(fillup.start) : m_previousEnd;
        // Without the reading of the fill-up before (the first one, or after a
        // missed one) the start is the end itself: an empty start counts as 0,
        // and the whole reading would show as the distance driven.
        if (!m_records.startsGiven && (!start || fillup.missedBefore || m_pending.missedBefore))
            start = end;
        const auto [cost, price] =
            m_pending.lines.empty() ? std::pair(amounts.cost, amounts.price) : combined(fillup, amounts);
        const QString notes =
            m_pending.lines.empty() ? fillup.notes : joined(QStringList(m_pending.notes) << fillup.notes);
        CandidateRow row{{m_dates.text(fillup.date), numberCell(start), numberCell(end), numberCell(cost),
                          numberCell(price), importedText(notes)},
                         m_records.file,
                         fillup.line,
                         !m_records.startsGiven};
        m_converted.rows[category::Fuel].push_back(std::move(row));
        m_previousEnd = end;
        m_pending = PendingPartials();
    }

    // Partial fill-ups left at the end have no row to go into.
    void finish()
    {
        for (const int line : m_pending.lines)
            m_converted.refused.push_back({m_records.file, line,
                                           QStringLiteral("a partial fill-up with no full one after it"),
                                           category::Fuel});
    }

private:
    std::pair<std::optional<double>, std::optional<double>> combined(const FillupRecord& fillup,
                                                                     const FillupAmounts& amounts)
    {
        PendingPartials all = m_pending;
        all.add(fillup, amounts);
        const std::optional<double> cost = all.anyCost ? std::optional(all.totals.cost) : std::nullopt;
        return {cost, all.complete ? all.totals.pricePerUnit() : std::nullopt};
    }

    const SourceRecords& m_records;
    const UnitConversion& m_units;
    DateCells& m_dates;
    ConvertedImport& m_converted;
    std::optional<double> m_previousEnd;
    PendingPartials m_pending;
};

void convertFillups(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
                    ConvertedImport& converted)
{
    std::vector<const FillupRecord*> ordered;
    for (const FillupRecord& fillup : records.fillups)
        ordered.push_back(&fillup);
    std::stable_sort(ordered.begin(), ordered.end(), [](const FillupRecord* a, const FillupRecord* b) {
        return a->date != b->date ? a->date < b->date : a->odometer < b->odometer;
    });
    converted.rows[category::Fuel].reserve(converted.rows[category::Fuel].size() + ordered.size());
    FuelRows rows(records, units, dates, converted);
    for (const FillupRecord* fillup : ordered)
        rows.add(*fillup);
    rows.finish();
}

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
        return {
            date,
            importedText(cost.notes.isEmpty() ? cost.description : joined({cost.description, cost.notes})),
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

QString DateCells::text(QDate date)
{
    if (!date.isValid())
        return QString();
    const auto known = m_texts.constFind(date.toJulianDay());
    if (known != m_texts.cend())
        return *known;
    return *m_texts.insert(date.toJulianDay(), storedDateText(date));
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
