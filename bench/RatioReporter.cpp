// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "RatioReporter.h"

#include <cstdio>

namespace {

bool met(const RatioReporter::Pair& pair, double ratio)
{
    return pair.atLeast ? ratio >= pair.goal : ratio <= pair.goal;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations <= 0)
            continue;
        // An aggregate's time is scaled so that this gives the time per
        // iteration too. A single repetition has no aggregates.
        const double seconds = run.real_accumulated_time / double(run.iterations);
        if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1)
            m_medianSeconds[run.run_name.str()] = seconds;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (median of the measured / median of the baseline, real time, one run):\n\n");
    std::printf("| %-34s | %-28s | %-30s | %7s | %6s | %-3s |\n", "What", "Measured", "Baseline", "Ratio",
                "Goal", "Met");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(36, '-').c_str(), std::string(30, '-').c_str(),
                std::string(32, '-').c_str(), std::string(9, '-').c_str(), std::string(8, '-').c_str(),
                std::string(5, '-').c_str());
    for (const Pair& pair : m_pairs) {
        const auto m = m_medianSeconds.find(pair.measured);
        const auto b = m_medianSeconds.find(pair.baseline);
        if (m == m_medianSeconds.end() || b == m_medianSeconds.end() || b->second <= 0)
            continue;
        const double ratio = m->second / b->second;
        std::printf("| %-34s | %-28s | %-30s | %7.2f | %s%4g | %-3s |\n", pair.what.c_str(),
                    pair.measured.c_str(), pair.baseline.c_str(), ratio,
                    pair.atLeast ? ">=" : "<=", pair.goal, met(pair, ratio) ? "yes" : "no");
    }
}

std::vector<RatioReporter::Pair>& ratioPairs()
{
    static std::vector<RatioReporter::Pair> pairs;
    return pairs;
}

void addRatio(const std::string& what, const std::string& measured, const std::string& baseline, double goal)
{
    ratioPairs().push_back({measured, baseline, what, goal, false});
}

void addRatioAtLeast(const std::string& what, const std::string& measured, const std::string& baseline,
                     double goal)
{
    ratioPairs().push_back({measured, baseline, what, goal, true});
}
