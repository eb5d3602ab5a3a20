// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QList>

namespace odova {

// The statistic lines of a line graph over its plotted values: the mean,
// the minimum and maximum, the population standard deviation (drawn at the
// mean plus and minus it) and the least-squares line through the values at
// positions 1 to n, given by its ends.
struct StatisticLines {
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
    double deviation = 0;
    double fitAtFirst = 0; // the best-fit line at position 1
    double fitAtLast = 0;  // and at position n
};

// Needs at least one value.
StatisticLines statisticLines(const QList<double>& values);

} // namespace odova
