#include "RatioReporter.h"

#include <cstdio>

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
    std::printf("\nRatios (median of the measured / median of the baseline, real time):\n");
    for (const auto& [measured, baseline] : m_pairs) {
        const auto m = m_medianSeconds.find(measured);
        const auto b = m_medianSeconds.find(baseline);
        if (m == m_medianSeconds.end() || b == m_medianSeconds.end() || b->second <= 0)
            continue;
        std::printf("  %-24s / %-24s = %6.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
    }
}

std::vector<RatioReporter::Pair>& ratioPairs()
{
    static std::vector<RatioReporter::Pair> pairs;
    return pairs;
}

void addRatio(const std::string& measured, const std::string& baseline)
{
    ratioPairs().emplace_back(measured, baseline);
}
