// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Console output plus, at the end, a table of the ratio of each
// benchmark's median time per iteration over its repetitions to its
// baseline's median, both from the same run, against the ratio's goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured;
        std::string baseline;
        std::string what; // the table's name for the comparison
        double goal = 0;  // the highest ratio allowed, or the lowest when atLeast
        bool atLeast = false;
    };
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
void addRatio(const std::string& what, const std::string& measured, const std::string& baseline, double goal);
// A ratio that must reach its goal (how many times slower a reference is).
void addRatioAtLeast(const std::string& what, const std::string& measured, const std::string& baseline,
                     double goal);
std::vector<RatioReporter::Pair>& ratioPairs();
