// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/DocumentName.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace odova {

// Which of the chart options a graph offers.
struct GraphOptions {
    bool statistics = false;
    bool grid = false;
    bool thickLines = false;
    bool origin = false;
    bool operator==(const GraphOptions&) const = default;
};

struct GraphSeries {
    QString name;
    QList<double> values;
};

// One computed graph, ready to draw: its kind, series, point labels and
// titles, the top one from its name (vehicle and graph). Lines and bars
// have a value per position 1 to n in each series and a label per position
// (empty for none); a pie has one series of slices with a label and a
// legend text per slice.
struct GraphData {
    enum Kind { Line, Bar, StackedBar, Pie };

    Kind kind = Line;
    QList<GraphSeries> series;
    QStringList labels;
    QStringList legends; // pie only
    DocumentName document;
    QString bottomTitle;
    GraphOptions options;

    QString title() const { return document.title(); }
};

} // namespace odova
