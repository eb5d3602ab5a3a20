// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QList>

namespace odova {

struct GraphData;

// The lowest and highest value the value axis must show.
struct ValueAxisRange {
    double low = 0;
    double high = 0;
};

// What the graph plots, with its statistic lines when drawn: stacked bars
// by their stacks of positive and of negative values. With the origin at
// zero the range takes in 0; equal ends are widened by 1 so the axis has a
// length.
ValueAxisRange valueAxisRange(const GraphData& graph, const QList<double>& statisticValues,
                              bool originAtZero);

} // namespace odova
