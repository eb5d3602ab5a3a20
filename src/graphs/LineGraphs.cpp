// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The line graphs: one point per entry of the Fuel table (efficiency, cost
// per distance, price) or of a category's costs.
#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/ColumnTitles.h"
#include "core/Settings.h"
#include "graphs/GraphCaptions.h"
#include "graphs/GraphKinds.h"

namespace odova::graphs {

namespace {

// Turns table rows into line graphs with one point per accepted entry. fuelEntryGraph computes
// efficiency, cost per distance or price from the Fuel table, and categoryCostGraph takes the
// costs of one category as they are. Both load the table, want at least two rows, keep those dated
// in the range, want at least two points and then hand them to lineGraph. Points fills its two
// lists together, so one index means the same entry in both. When there is no graph, the outcome
// carries a message for the user, except after a failed load.
struct Points {
    QList<double> values;
    QList<QDate> dates;
    void add(double value, QDate date)
    {
        values << value;
        dates << date;
    }
};

// The graph's title is the vehicle's name and the name of the series.
GraphData lineGraph(const GraphRequest& request, const QString& name, Points points)
{
    setProgress(request, 80);
    GraphData graph;
    graph.kind = GraphData::Line;
    graph.document = {request.settings->entry(entry::VehicleName), name};
    graph.bottomTitle = bottomTitle(request.range);
    graph.options = {true, true, true, true};
    graph.labels = yearChangeLabels(points.dates);
    // The values are moved into the series, so they cannot be read from points after this line.
    graph.series = {{name, std::move(points.values)}};
    setProgress(request, 90);
    return graph;
}

// The graph numbers mean the same as in fuelValue: 0 is efficiency, 1 is cost per distance or
// hour, and any other number is the price.
QString fuelGraphName(const Settings& settings, int graph)
{
    const GraphUnits units = graphUnits(settings);
    const QString fuel = categoryTitle(settings, category::Fuel);
    if (graph == 0) {
        // The efficiency column's own title: MPG, Km/L, L/100Km, GPH or L/Hr.
        ColumnTitles titles;
        BuildColumnTitles(settings, titles);
        return titles.slot(categoryColumns(category::Fuel).column(fuelColumn::Efficiency).titleSlot);
    }
    if (graph == 1) {
        // Hours are tested before the metric setting, so a vehicle counted in hours gets this name
        // in either unit system.
        if (units.hours)
            return fuel + QStringLiteral(" Cost Per Hour");
        return fuel + (units.metric ? QStringLiteral(" Cost Per Km") : QStringLiteral(" Cost Per Mile"));
    }
    return fuel + (units.metric ? QStringLiteral(" Cost Per Liter") : QStringLiteral(" Cost Per Gallon"));
}

// The value a Fuel entry adds to a graph, or nothing when it is skipped.
std::optional<double> fuelValue(int graph, const GraphUnits& units, double distance, double cost,
                                double price)
{
    if (graph == 0) {
        // Price and distance are divisors below, and a cost of 0 would make the quantity 0, which
        // is a divisor in the last formula.
        if (cost <= 0 || price == 0 || distance == 0)
            return std::nullopt;
        // The quantity is worked out from cost and price: 30 at 1.50 is 20. Over a distance of 400
        // that gives 20 / 400 = 0.05 for hours, 5 for litres per 100 km, and 400 / 20 = 20
        // otherwise.
        const double quantity = cost / price;
        if (units.hours)
            return quantity / distance;
        if (units.metric && units.litresPer100Km)
            return quantity / distance * 100;
        return distance / quantity;
    }
    if (graph == 1) {
        // The price plays no part here, so an entry without one still gives a point.
        if (cost <= 0 || distance == 0)
            return std::nullopt;
        return cost / distance;
    }
    if (price <= 0)
        return std::nullopt;
    return price;
}

// End reading less start reading; 0 when both are 0 or the end is not above the start.
double fuelDistance(double start, double end)
{
    // A result of 0 makes fuelValue skip the entry for efficiency and cost per distance. The price
    // graph ignores distance and can still use it.
    return end > start ? end - start : 0;
}

} // namespace

GraphOutcome fuelEntryGraph(const GraphRequest& request)
{
    const Settings& settings = *request.settings;
    const QString fuel = categoryTitle(settings, category::Fuel);
    // Asked before loading, so that a missing file gets its own message.
    if (!request.source.hasFile(category::Fuel))
        return {std::nullopt,
                QStringLiteral("No ") + fuel + QStringLiteral(" data was found for this vehicle.")};
    setProgress(request, 10);
    const CategoryTable* table = request.source.load(category::Fuel);
    // An empty outcome holds neither a graph nor a message.
    if (!table)
        return {};
    // Counts all rows whatever their dates, which spares the work below for a table that can never
    // give two points. The later check counts the points that were really kept.
    if (table->rowCount() < 2)
        return {std::nullopt,
                QStringLiteral("Less than two ") + fuel +
                    QStringLiteral(" entries were found for this graph.  At least two are necessary.")};
    setProgress(request, 30);
    const QString name = fuelGraphName(settings, request.graph);
    setProgress(request, 50);
    const GraphUnits units = graphUnits(settings);
    Points points;
    // Table rows are numbered from 1, so the last one is rowCount() itself.
    for (int row = 1; row <= table->rowCount(); ++row) {
        // Rows without a valid date and rows outside the range both come back empty and are passed
        // over.
        const std::optional<QDate> date = request.range.dateOf(table->cell(DateColumn, row));
        if (!date)
            continue;
        const double distance = fuelDistance(table->cell(fuelColumn::StartReading, row).toNumber(),
                                             table->cell(fuelColumn::EndReading, row).toNumber());
        const std::optional<double> value =
            fuelValue(request.graph, units, distance, table->cell(fuelColumn::Cost, row).toNumber(),
                      table->cell(fuelColumn::Price, row).toNumber());
        if (value)
            points.add(*value, *date);
    }
    setProgress(request, 70);
    if (points.values.size() < 2)
        return {std::nullopt,
                QStringLiteral("Less than two valid ") + fuel +
                    QStringLiteral(
                        " entries (entries which meet the minimum criteria) were found for this graph.  "
                        "At least two are necessary.")};
    return {lineGraph(request, name, std::move(points)), QString()};
}

GraphOutcome categoryCostGraph(const GraphRequest& request)
{
    const Settings& settings = *request.settings;
    // Graph numbers for category costs lie 5 above the category number: graph 7 shows category 2.
    const int category = request.graph - 5;
    const QString name = categoryTitle(settings, category);
    if (!request.source.hasFile(category))
        return {std::nullopt,
                QStringLiteral("No ") + name + QStringLiteral(" data was found for this vehicle.")};
    setProgress(request, 10);
    const CategoryTable* table = request.source.load(category);
    if (!table)
        return {};
    if (table->rowCount() < 2)
        return {std::nullopt, QStringLiteral("Less than two data entries were found for ") + name +
                                  QStringLiteral(".  At least two are necessary for this graph.")};
    setProgress(request, 30);
    setProgress(request, 50);
    // The column depends only on the category, so it is looked up once for all rows.
    const int cost = costColumn(category);
    Points points;
    // The date is the only test here. An entry with a cost of 0 becomes a point, unlike in the
    // Fuel graphs, where fuelValue drops it for efficiency and cost per distance.
    for (int row = 1; row <= table->rowCount(); ++row)
        if (const std::optional<QDate> date = request.range.dateOf(table->cell(DateColumn, row)))
            points.add(table->cell(cost, row).toNumber(), *date);
    setProgress(request, 70);
    if (points.values.size() < 2)
        return {std::nullopt,
                QStringLiteral("Less than two ") + name +
                    QStringLiteral(" entries were found within the selected date criteria for this "
                                   "graph.  At least two are necessary.")};
    return {lineGraph(request, name + QStringLiteral(" Costs"), std::move(points)), QString()};
}

} // namespace odova::graphs
