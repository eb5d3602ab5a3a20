// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ReadingDoubts.h"

#include "core/CategoryColumns.h"
#include "core/CategoryTable.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace odova {

namespace {

// Decides whether a typed reading looks mistyped and words the question to ask about it. The start
// and end readings of earlier Fuel rows give a median distance, and a distance beyond five times
// that median raises a doubt. An end reading below its own start raises one whatever the median.
// An empty result means there is nothing to ask, which includes having too little to judge by.
constexpr int kMinimumFillups = 5;
constexpr double kDistanceFactor = 5;

// A reading as the question shows it: grouped thousands, decimals only
// where it has some.
QString shownReading(double value)
{
    return formatPattern(value,
                         value == std::floor(value) ? QStringLiteral("#,##0") : QStringLiteral("#,##0.0#"));
}

std::optional<double> readingAt(const CategoryTable& fuel, int column, int row)
{
    const QString text = fuel.cell(column, row).toText();
    if (!isNumber(text))
        return std::nullopt;
    return leadingNumber(text);
}

std::optional<QString> distanceDoubt(double distance, std::optional<double> median)
{
    // Exactly five times the median still passes: with a median of 300, a distance of 1500 raises
    // no question and 1501 does. A median of zero or less can come from rows whose end lies below
    // their start, and gives no usable limit.
    if (!median || *median <= 0 || distance <= kDistanceFactor * *median)
        return std::nullopt;
    return QStringLiteral(
               "The distance %1 of this row is more than five times the usual %2 per fill-up. Keep it?")
        .arg(shownReading(distance), shownReading(*median));
}

} // namespace

std::optional<double> medianFillupDistance(const CategoryTable& fuel, int row)
{
    std::vector<double> distances;
    // Rows count from 1, and the row being typed is left out so that it cannot shift the median it
    // is judged by.
    for (int r = 1; r < row; ++r) {
        const auto start = readingAt(fuel, fuelColumn::StartReading, r);
        const auto end = readingAt(fuel, fuelColumn::EndReading, r);
        if (start && end)
            distances.push_back(*end - *start);
    }
    if (int(distances.size()) < kMinimumFillups)
        return std::nullopt;
    const auto middle = distances.begin() + distances.size() / 2;
    // Only the middle element needs its sorted place. For 300, 280, 310, 290, 320 and 305 it is
    // 305; the largest value before it is 300, so the even count gives 302.5.
    std::nth_element(distances.begin(), middle, distances.end());
    if (distances.size() % 2)
        return *middle;
    const double below = *std::max_element(distances.begin(), middle);
    return (below + *middle) / 2;
}

std::optional<QString> fuelReadingDoubt(const CategoryTable& fuel, int row, int column, double value)
{
    if (column != fuelColumn::StartReading && column != fuelColumn::EndReading)
        return std::nullopt;
    const bool isEnd = column == fuelColumn::EndReading;
    // The typed value stands in for its own cell, and only the other reading comes from the table.
    const auto start = isEnd ? readingAt(fuel, fuelColumn::StartReading, row) : std::optional<double>(value);
    const auto end = isEnd ? std::optional<double>(value) : readingAt(fuel, fuelColumn::EndReading, row);
    if (!start || !end)
        return std::nullopt;
    if (isEnd && value < *start)
        return QStringLiteral("%1 is below the start reading %2 of this row. Keep it?")
            .arg(shownReading(value), shownReading(*start));
    return distanceDoubt(*end - *start, medianFillupDistance(fuel, row));
}

std::optional<QString> workReadingDoubt(double value, double highestFuelReading,
                                        std::optional<double> medianDistance)
{
    if (highestFuelReading <= 0 || !medianDistance || *medianDistance <= 0)
        return std::nullopt;
    if (value - highestFuelReading <= kDistanceFactor * *medianDistance)
        return std::nullopt;
    return QStringLiteral("%1 is above the highest Fuel reading %2 by more than five times the usual %3 "
                          "per fill-up. Keep it?")
        .arg(shownReading(value), shownReading(highestFuelReading), shownReading(*medianDistance));
}

} // namespace odova
