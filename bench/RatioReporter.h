#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output plus, at the end, the ratio of each benchmark's median
// time per iteration over its repetitions to its baseline's median, both
// from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // name of the measured benchmark, name of its baseline
    using Pair = std::pair<std::string, std::string>;
    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Pair> m_pairs;
    // Real seconds per iteration, the median over the repetitions, by
    // benchmark name.
    std::map<std::string, double> m_medianSeconds;
};

// Registers a pair to be reported; call before the benchmarks run.
void addRatio(const std::string& measured, const std::string& baseline);
std::vector<RatioReporter::Pair>& ratioPairs();
