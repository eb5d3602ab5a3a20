// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

// The computations behind computeGraph, one per kind of graph. Each throws
// on an error; computeGraph reports it under the graph's own message.
#include "graphs/GraphComputation.h"

namespace odova::graphs {

void setProgress(const GraphRequest& request, int percent);
QString bottomTitle(const InRange& range);

GraphOutcome fuelEntryGraph(const GraphRequest& request);    // 0 to 2
GraphOutcome expensePie(const GraphRequest& request);        // 3
GraphOutcome distancePerYear(const GraphRequest& request);   // 4
GraphOutcome costsPerYear(const GraphRequest& request);      // 5
GraphOutcome categoryCostGraph(const GraphRequest& request); // 6 to 13

} // namespace odova::graphs
