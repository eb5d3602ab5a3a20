// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova {

// How charts are drawn, kept between runs in the graph defaults file.
struct ChartPreferences {
    enum FontFamily { Roman = 0, Swiss = 1, Modern = 2 };
    enum Grid { NoGrid = 0, Horizontal = 1, Vertical = 2 };
    enum Statistics { Mean = 1, MinMax = 2, StandardDeviation = 4, BestFit = 8 };
    enum Origin { OriginAtZero = 0, FittedToData = 1 };

    int fontFamily = Roman;
    int fontSize = 100; // title size in percent of the normal size, 50 to 500
    int grid = NoGrid;  // a sum of Grid values
    int thickLines = 0; // 0 or 1
    int origin = OriginAtZero;
    int statistics = 0; // a sum of Statistics values

    bool operator==(const ChartPreferences&) const = default;
};

} // namespace odova
