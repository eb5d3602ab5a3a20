// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/ExpenseCalculator.h"

#include "core/FormatPattern.h"
#include "core/Numbers.h"

namespace odova {

namespace {

const QString kPartial = QStringLiteral("---");

// Empty for two zeros, "---" for one, else nothing: the result can be figured.
std::optional<QString> missingInput(double a, double b)
{
    if (a == 0 && b == 0)
        return QString();
    if (a == 0 || b == 0)
        return kPartial;
    return std::nullopt;
}

// Consumption figures multiply and distance figures divide. A price of 1.50 at 8 litres per 100 km
// costs 1.50 * 8 / 100 = 0.12 per km; a price of 3 at 30 per fuel unit costs 0.10.
double costPerDistance(double price, double efficiency, EfficiencyRule rule)
{
    switch (rule) {
    case EfficiencyRule::FuelPerHour:
        return price * efficiency;
    case EfficiencyRule::LitresPer100Km:
        return price * efficiency / 100;
    case EfficiencyRule::DistancePerFuelUnit:
        break;
    }
    return price / efficiency;
}

} // namespace

CalculatorResults calculatorResults(const QString& price, const QString& efficiencyText,
                                    const QString& distance, EfficiencyRule rule)
{
    const double p = leadingNumber(price);
    const double f = leadingNumber(efficiencyText);
    const double t = leadingNumber(distance);
    CalculatorResults results;
    // Stays 0 when an input is missing; the total uses it only if the cost text reads as nonzero.
    double rate = 0;
    if (const std::optional<QString> missing = missingInput(p, f)) {
        results.costPerDistance = *missing;
    } else {
        rate = costPerDistance(p, f, rule);
        results.costPerDistance = formatPattern(rate, QStringLiteral("########0.000"));
    }
    // The total takes the rate as figured, not as rounded for its label.
    if (const std::optional<QString> missing = missingInput(leadingNumber(results.costPerDistance), t))
        results.totalCost = *missing;
    else
        results.totalCost = formatPattern(t * rate, QStringLiteral("########0.00"));
    return results;
}

} // namespace odova
