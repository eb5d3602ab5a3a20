#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
            m_secondsPerIteration[run.run_name.str()].push_back(run.real_accumulated_time /
                                                                double(run.iterations));
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (median of the measured / median of the baseline, real time):\n");
    for (const auto& [measured, baseline] : m_pairs) {
        const auto m = m_secondsPerIteration.find(measured);
        const auto b = m_secondsPerIteration.find(baseline);
        if (m == m_secondsPerIteration.end() || b == m_secondsPerIteration.end())
            continue;
        const double base = median(b->second);
        if (base <= 0)
            continue;
        std::printf("  %-24s / %-28s = %6.2f  (%zu and %zu repetitions)\n", measured.c_str(),
                    baseline.c_str(), median(m->second) / base, m->second.size(), b->second.size());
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
