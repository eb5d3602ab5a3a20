// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphComputation.h"

#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/FormatPattern.h"
#include "core/OdovaError.h"
#include "core/Regional.h"
#include "graphs/GraphKinds.h"

namespace odova {

namespace graphs {

// Turns a request into a finished graph, a refusal or a reported failure. computeGraph() checks
// the graph number, passes the request to the function for that kind and catches what it throws.
// The shared helpers are setProgress(), which allows for a request without a progress function,
// and bottomTitle(), which words the date range.
void setProgress(const GraphRequest& request, int percent)
{
    if (request.progress)
        request.progress(percent);
}

QString bottomTitle(const InRange& range)
{
    return shownDateText(range.start()) + QStringLiteral(" - ") + shownDateText(range.end());
}

} // namespace graphs

namespace {

// Groups the numbers as computeKind() does; from 6 on the category is the number less 5, so graph
// 8 names category 3.
QString errorMessage(const GraphRequest& request)
{
    const int graph = request.graph;
    if (graph <= 2)
        return QStringLiteral("Error creating ") + categoryTitle(*request.settings, category::Fuel) +
               QStringLiteral(" graph");
    if (graph == 3)
        return QStringLiteral("Error creating total expenses pie graph");
    if (graph == 4)
        return QStringLiteral("Error creating duration per year graph");
    if (graph == 5)
        return QStringLiteral("Error creating `All Per Year' graph");
    return QStringLiteral("Error creating graph of ") + categoryTitle(*request.settings, graph - 5) +
           QStringLiteral(" costs");
}

GraphOutcome computeKind(const GraphRequest& request)
{
    switch (request.graph) {
    case 0:
    case 1:
    case 2:
        return graphs::fuelEntryGraph(request);
    case 3:
        return graphs::expensePie(request);
    case 4:
        return graphs::distancePerYear(request);
    case 5:
        return graphs::costsPerYear(request);
    default:
        return graphs::categoryCostGraph(request);
    }
}

} // namespace

GraphOutcome computeGraph(const GraphRequest& request)
{
    try {
        // computeKind() sends any number outside 0 to 5 to the category costs, so the range has to
        // be checked before it.
        if (request.graph < 0 || request.graph > 13)
            throw OdovaError(OdovaError::OutOfRange);
        return computeKind(request);
    } catch (...) {
        ReportError(errorMessage(request), OdovaError::current(), 1, request.graph);
        return {};
    }
}

QStringList yearChangeLabels(const QList<QDate>& dates)
{
    QStringList labels;
    labels.reserve(dates.size());
    int previousYear = 0;
    for (const QDate& date : dates) {
        // The year is compared with the previous point only: dates in 2024, 2024 and 2025 give
        // "2024", an empty label and "2025". The empty ones keep label and point at the same
        // index.
        const bool changed = labels.isEmpty() || date.year() != previousYear;
        labels << (changed ? formatPattern(double(dayNumber(date)), QStringLiteral("yyyy")) : QString());
        previousYear = date.year();
    }
    return labels;
}

} // namespace odova
