// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Console output plus, at the end, the ratio table in the README's markdown
// form: the ratio of each benchmark's median time per iteration over its
// repetitions to its baseline's median, both from the same run, against the
// ratio's goal, and a sentence on how each baseline is made.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured;
        std::string baseline;
        std::string what; // the table's name for the comparison
        double goal = 0;  // the highest ratio allowed, or the lowest when atLeast
        bool atLeast = false;
        // The ratio is the measured benchmark's own: it timed its baseline
        // alternately with itself (timeAlternately).
        bool paired = false;
        std::string baselineMade; // how the baseline is made, one sentence
    };
    // The tables are printed after the console output, and written to the
    // file named too (none: empty).
    RatioReporter(std::vector<Pair> pairs, std::string tablesFile)
        : m_pairs(std::move(pairs)), m_tablesFile(std::move(tablesFile))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void addScalingTable();
    void addRatioTable();

    std::vector<Pair> m_pairs;
    std::string m_tablesFile;
    std::string m_tables;
    // Real seconds per iteration, the median over the repetitions, by
    // benchmark name.
    std::map<std::string, double> m_medianSeconds;
    // The median ratio of the pairs a paired benchmark timed, by its name.
    std::map<std::string, double> m_pairedRatio;
    // The medians of a scaling benchmark by its size argument, by its name.
    std::map<std::string, std::map<long, double>> m_scalingSeconds;
};

// Registers a pair to be reported; call before the benchmarks run.
void addRatio(const std::string& what, const std::string& measured, const std::string& baseline, double goal,
              const std::string& baselineMade);
// A ratio that must reach its goal (how many times slower a reference is).
void addRatioAtLeast(const std::string& what, const std::string& measured, const std::string& baseline,
                     double goal, const std::string& baselineMade);
// A ratio of a benchmark that times its baseline itself (timeAlternately).
void addPairedRatio(const std::string& what, const std::string& measured, const std::string& baseline,
                    double goal, const std::string& baselineMade);
std::vector<RatioReporter::Pair>& ratioPairs();

// A benchmark run at several sizes (rows, vehicles: its one argument) whose
// cost per unit between successive sizes the table shows: equal costs say
// it grows linearly.
struct Scaling {
    std::string what;
    std::string benchmark;
    std::string unit; // "row", "vehicle"
};
void addScaling(const std::string& what, const std::string& benchmark, const std::string& unit);
std::vector<Scaling>& scalings();

// Work that syncs to disk meets the disk's slow patches at random, so it is
// timed alternately with its baseline, one of each an iteration (which goes
// first alternating too): the iteration's time is the measured one's, and the
// counter "ratio" the median of the pairs' ratios. Either returning false
// ends the run with an error. Register with UseManualTime().
void timeAlternately(benchmark::State& bench, const std::function<bool()>& measured,
                     const std::function<bool()>& baseline);
// Registers a benchmark timed so, with the pairs it takes.
void registerPaired(const std::string& name, void (*run)(benchmark::State&), int pairs);
