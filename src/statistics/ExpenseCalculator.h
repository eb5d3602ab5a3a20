// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/StatisticsUnits.h"

#include <QString>

namespace odova {

// The two results of the expense calculator: fuel cost per unit of distance
// and the total fuel cost. Empty when both inputs are 0, "---" when one is.
struct CalculatorResults {
    QString costPerDistance;
    QString totalCost;
};

// From the texts of the price, efficiency and distance boxes.
CalculatorResults calculatorResults(const QString& price, const QString& efficiencyText,
                                    const QString& distance, EfficiencyRule rule);

} // namespace odova
