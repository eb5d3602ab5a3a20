// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "graphs/GraphData.h"
#include "graphs/InRange.h"

#include <functional>
#include <optional>

namespace odova {

class CategoryTable;
class Settings;

// Where a graph takes its category tables from.
struct GraphSource {
    std::function<bool(int category)> hasFile;
    // The table of the category; nullptr after a reported load failure.
    std::function<const CategoryTable*(int category)> load;
};

struct GraphRequest {
    int graph = 0; // 0 to 13
    const Settings* settings = nullptr;
    InRange range;
    GraphSource source;
    std::function<void(int percent)> progress; // may be empty
};

// A computed graph, or the message that refuses it; neither when it failed
// with an error already reported.
struct GraphOutcome {
    std::optional<GraphData> graph;
    QString refusal;
};

GraphOutcome computeGraph(const GraphRequest& request);

// "yyyy" labels at the first point and at every point whose year differs
// from the previous point's; the other points get none.
QStringList yearChangeLabels(const QList<QDate>& dates);

} // namespace odova
