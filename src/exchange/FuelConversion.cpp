// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/FuelConversion.h"

#include "core/Categories.h"
#include "core/FillupTotals.h"
#include "core/Numbers.h"
#include "exchange/ImportCells.h"
#include "exchange/ImportFields.h"
#include "exchange/StoredColumns.h"
#include "exchange/UnitConversion.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace odova::exchange {

namespace {

const QString kCarriedOn =
    QStringLiteral("no odometer reading: its fuel and cost go into the next fill-up that has one");

// A price the import works out is kept to the thousandths the Fuel table
// shows, as the partial fill-ups calculator enters its average.
double shownPrice(double price)
{
    constexpr int kPriceColumn = 5;
    return roundedAsShown(price, category::Fuel, kPriceColumn);
}

// A fill-up's money and fuel in the vehicle's units: each of cost, price
// and quantity that the file leaves out follows from the other two. A cost
// of 0 is one nobody typed.
struct FillupAmounts {
    std::optional<double> cost;
    std::optional<double> price;
    std::optional<double> fuel;
};

FillupAmounts amountsOf(const FillupRecord& fillup, const UnitConversion& units)
{
    const double volumeFactor = units.volumeFactor();
    std::optional<double> cost = fillup.cost && *fillup.cost != 0 ? fillup.cost : std::nullopt;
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
        amounts.price = units.pricePerUnit(*price);
    else if (cost && amounts.fuel && *amounts.fuel != 0)
        amounts.price = shownPrice(*cost / *amounts.fuel);
    return amounts;
}

// Partial fill-ups waiting for the full one that completes them.
struct PendingPartials {
    FillupTotals totals;
    bool anyCost = false;
    bool complete = true; // every one has both cost and fuel
    bool brokenBefore = false;
    QStringList notes;
    std::vector<std::pair<const FillupRecord*, FillupAmounts>> fillups;

    void add(const FillupRecord& fillup, const FillupAmounts& amounts, bool broken)
    {
        totals.add(amounts.cost.value_or(0), amounts.fuel.value_or(0));
        anyCost = anyCost || amounts.cost;
        complete = complete && amounts.cost && amounts.fuel;
        brokenBefore = brokenBefore || broken;
        notes << fillup.notes;
        fillups.emplace_back(&fillup, amounts);
    }
};

class FuelRows {
public:
    FuelRows(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
             ConvertedImport& converted)
        : m_records(records), m_units(units), m_dates(dates), m_converted(converted)
    {
    }

    // `broken`: a fill-up before this one is not counted.
    void add(const FillupRecord& fillup, bool broken)
    {
        const FillupAmounts amounts = amountsOf(fillup, m_units);
        broken = broken || fillup.missedBefore;
        // The Fuel table keeps a fill-up's cost and price, its fuel their ratio.
        if (fillup.quantity && *fillup.quantity != 0 && !amounts.cost)
            m_converted.warnings.push_back(
                {m_records.file, fillup.line,
                 QStringLiteral(
                     "a quantity (%1) without a cost: the Fuel table keeps no quantity without one")
                     .arg(plainNumber(*fillup.quantity)),
                 category::Fuel});
        // No distance ends at a missing reading: the fuel goes on to the
        // next fill-up that has one, as a partial fill-up's does.
        if (!fillup.odometer)
            m_converted.warnings.push_back({m_records.file, fillup.line, kCarriedOn, category::Fuel});
        if (fillup.partial || !fillup.odometer) {
            m_pending.add(fillup, amounts, broken);
            return;
        }
        const double end = m_units.reading(*fillup.odometer);
        const bool derived = !m_records.startsGiven && !broken && !m_pending.brokenBefore;
        std::optional<double> start = m_records.startsGiven ? m_units.reading(fillup.start) : m_previousEnd;
        // An empty start counts as 0: the whole reading would show as the
        // distance driven.
        if (!m_records.startsGiven && !derived)
            start = end;
        const auto [cost, price] =
            m_pending.fillups.empty() ? std::pair(amounts.cost, amounts.price) : combined(fillup, amounts);
        const QString notes = m_pending.fillups.empty()
                                  ? fillup.notes
                                  : joinedTexts(QStringList(m_pending.notes) << fillup.notes);
        CandidateRow row{{m_dates.text(fillup.date), numberCell(start), numberCell(end), numberCell(cost),
                          numberCell(price), importedText(notes)},
                         m_records.file,
                         fillup.line,
                         derived};
        m_converted.rows[category::Fuel].push_back(std::move(row));
        m_previousEnd = end;
        m_pending = PendingPartials();
    }

    // Partial fill-ups left at the end have no row to go into: they wait in
    // the partial fill-ups calculator for the full one, when they cost.
    void finish()
    {
        for (const auto& [fillup, amounts] : m_pending.fillups) {
            if (amounts.cost)
                m_converted.leftPartials.push_back(
                    {m_records.file, fillup->line, fillup->date, *amounts.cost, amounts.price});
            else
                m_converted.refused.push_back(
                    {m_records.file, fillup->line,
                     QStringLiteral("no full fill-up after it to go into, and no cost for the partial "
                                    "fill-ups calculator"),
                     category::Fuel});
        }
    }

private:
    std::pair<std::optional<double>, std::optional<double>> combined(const FillupRecord& fillup,
                                                                     const FillupAmounts& amounts)
    {
        PendingPartials all = m_pending;
        all.add(fillup, amounts, false);
        const std::optional<double> cost = all.anyCost ? std::optional(all.totals.cost) : std::nullopt;
        const std::optional<double> price = all.totals.pricePerUnit();
        return {cost, all.complete && price ? std::optional(shownPrice(*price)) : std::nullopt};
    }

    const SourceRecords& m_records;
    const UnitConversion& m_units;
    DateCells& m_dates;
    ConvertedImport& m_converted;
    std::optional<double> m_previousEnd;
    PendingPartials m_pending;
};

// The fill-ups that come, in time, right after a line of the file that gave
// none: whatever that line bought is not counted, so no distance reaches
// back past it. Files list their fill-ups oldest first or newest first;
// the one after the gap is the next line in the first case, the line before
// it in the other.
QSet<const FillupRecord*> afterGaps(const SourceRecords& records,
                                    const std::vector<const FillupRecord*>& ordered)
{
    QSet<const FillupRecord*> after;
    if (ordered.empty())
        return after;
    std::vector<const FillupRecord*> byLine(ordered);
    std::sort(byLine.begin(), byLine.end(),
              [](const FillupRecord* a, const FillupRecord* b) { return a->line < b->line; });
    const auto chainIndex = [&](const FillupRecord* fillup) {
        return std::find(ordered.begin(), ordered.end(), fillup) - ordered.begin();
    };
    const bool oldestFirst = chainIndex(byLine.front()) <= chainIndex(byLine.back());
    for (const LineNote& gap : records.refused) {
        if (gap.category != category::Fuel)
            continue;
        const auto next = std::lower_bound(byLine.begin(), byLine.end(), gap.line,
                                           [](const FillupRecord* f, int line) { return f->line < line; });
        if (oldestFirst && next != byLine.end())
            after.insert(*next);
        else if (!oldestFirst && next != byLine.begin())
            after.insert(*std::prev(next));
    }
    return after;
}

} // namespace

void convertFillups(const SourceRecords& records, const UnitConversion& units, DateCells& dates,
                    ConvertedImport& converted)
{
    std::vector<const FillupRecord*> ordered;
    for (const FillupRecord& fillup : records.fillups)
        ordered.push_back(&fillup);
    std::stable_sort(ordered.begin(), ordered.end(), [](const FillupRecord* a, const FillupRecord* b) {
        return a->date != b->date ? a->date < b->date : a->odometer.value_or(0) < b->odometer.value_or(0);
    });
    const QSet<const FillupRecord*> broken = afterGaps(records, ordered);
    converted.rows[category::Fuel].reserve(converted.rows[category::Fuel].size() + ordered.size());
    FuelRows rows(records, units, dates, converted);
    for (const FillupRecord* fillup : ordered)
        rows.add(*fillup, broken.contains(fillup));
    rows.finish();
}

} // namespace odova::exchange
