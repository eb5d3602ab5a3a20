#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.iterations > 0)
            m_secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (measured / baseline, real time):\n");
    for (const auto& [measured, baseline] : m_pairs) {
        const auto m = m_secondsPerIteration.find(measured);
        const auto b = m_secondsPerIteration.find(baseline);
        if (m == m_secondsPerIteration.end() || b == m_secondsPerIteration.end() || b->second <= 0)
            continue;
        std::printf("  %-40s / %-40s = %6.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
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
