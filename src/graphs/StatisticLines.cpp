// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/StatisticLines.h"

#include <algorithm>
#include <cmath>

namespace odova {

// Takes the extremes and the mean first, then measures each value's offset from the mean for the
// deviation and the fitted line. An empty list would dereference the end iterator.
StatisticLines statisticLines(const QList<double>& values)
{
    StatisticLines lines;
    const double n = double(values.size());
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    lines.minimum = *lowest;
    lines.maximum = *highest;
    double sum = 0;
    for (const double value : values)
        sum += value;
    lines.mean = sum / n;
    // Positions run 1 to n, so their mean is (n + 1) / 2.
    const double meanPosition = (n + 1) / 2;
    double squares = 0;
    double products = 0;
    double positionSquares = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double offset = values[i] - lines.mean;
        const double positionOffset = double(i + 1) - meanPosition;
        squares += offset * offset;
        products += positionOffset * offset;
        positionSquares += positionOffset * positionOffset;
    }
    lines.deviation = std::sqrt(squares / n);
    // For 1, 2, 6 the mean is 3, products is 5 and positionSquares is 2, so the slope is 2.5 and
    // the line runs from 0.5 to 5.5. A single value has no spread of positions and gets a flat
    // line.
    const double slope = positionSquares > 0 ? products / positionSquares : 0;
    lines.fitAtFirst = lines.mean + slope * (1 - meanPosition);
    lines.fitAtLast = lines.mean + slope * (n - meanPosition);
    return lines;
}

} // namespace odova
