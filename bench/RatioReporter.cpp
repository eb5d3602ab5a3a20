// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "RatioReporter.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// Gathers benchmark results as the library reports them and turns them into markdown tables at the
// end. ReportRuns files the time of each usable run by benchmark name, or by name and size for a
// scaling series, and Finalize builds both tables from those maps. The pairs come through the
// constructor, while the scalings are read from their shared list when the table is made.
// timeAlternately supplies the "ratio" counter that ReportRuns picks up for paired comparisons.
bool met(const RatioReporter::Pair& pair, double ratio)
{
    return pair.atLeast ? ratio >= pair.goal : ratio <= pair.goal;
}

// %g drops trailing zeros, so a goal of 1.50 reads "<= 1.5".
std::string goalText(const RatioReporter::Pair& pair)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s %g", pair.atLeast ? ">=" : "<=", pair.goal);
    return text;
}

std::string ratioText(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string quoted(const std::string& name)
{
    return "`" + name + "`";
}

// printf into a string.
std::string formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Longer results are cut to 1023 characters, so a table cell or a baseline's description has
    // to fit in that.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// A markdown table whose columns are as wide as their widest cell.
std::string table(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& rightAligned)
{
    // The first row is the header and sets the number of columns; every other row, and
    // rightAligned, must have as many entries.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < widths.size(); ++c)
            text += formatted(rightAligned[c] ? "| %*s " : "| %-*s ", int(widths[c]), rows[r][c].c_str());
        text += "|\n";
        if (r == 0) {
            // Two more dashes than the width, for the space on either side of a cell.
            for (const std::size_t width : widths)
                text += "|" + std::string(width + 2, '-');
            text += "|\n";
        }
    }
    return text;
}

// Sorts its own copy. An even count takes the mean of the middle two: 3, 1, 2, 10 gives 2.5. The
// list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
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
        if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "median" : run.repetitions > 1)
            continue;
        const double seconds = run.real_accumulated_time / double(run.iterations);
        // A run with an argument is a point of a scaling series. std::stol throws unless the
        // argument starts with a number, so a scaling benchmark's argument must be a plain size.
        if (!run.run_name.args.empty()) {
            m_scalingSeconds[run.run_name.function_name][std::stol(run.run_name.args)] = seconds;
            continue;
        }
        m_medianSeconds[run.run_name.function_name] = seconds;
        const auto ratio = run.counters.find("ratio");
        if (ratio != run.counters.end())
            m_pairedRatio[run.run_name.function_name] = ratio->second.value;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    // Starts afresh, since both table methods append to the same string.
    m_tables.clear();
    addScalingTable();
    addRatioTable();
    std::fputs(m_tables.c_str(), stdout);
    if (m_tablesFile.empty())
        return;
    if (std::FILE* file = std::fopen(m_tablesFile.c_str(), "w")) {
        std::fputs(m_tables.c_str(), file);
        std::fclose(file);
    }
}

void RatioReporter::addRatioTable()
{
    std::vector<std::vector<std::string>> rows{{"What", "Measured", "Baseline", "Ratio", "Goal", "Met"}};
    std::vector<const Pair*> shown;
    for (const Pair& pair : m_pairs) {
        const auto m = m_medianSeconds.find(pair.measured);
        const auto b = m_medianSeconds.find(pair.baseline);
        const auto p = m_pairedRatio.find(pair.measured);
        double ratio = 0;
        // A paired ratio needs only the measured benchmark's counter. Any other needs both medians
        // and a baseline above zero; a pair lacking them, as when a filter left one out, gets no
        // row. Medians of 3 ms and 2 ms give 1.50.
        if (pair.paired && p != m_pairedRatio.end())
            ratio = p->second;
        else if (!pair.paired && m != m_medianSeconds.end() && b != m_medianSeconds.end() && b->second > 0)
            ratio = m->second / b->second;
        else
            continue;
        rows.push_back({pair.what, quoted(pair.measured), quoted(pair.baseline), ratioText(ratio),
                        goalText(pair), met(pair, ratio) ? "yes" : "no"});
        shown.push_back(&pair);
    }
    if (shown.empty())
        return;
    m_tables += "\nRatios (measured / baseline, real time, medians of one run):\n\n";
    m_tables += table(rows, {false, false, false, true, true, false});
    m_tables += "\nHow each baseline is made:\n\n";
    std::vector<std::string> described;
    for (const Pair* pair : shown) {
        // Pairs may share a baseline, which is then described once, in the words of the first pair
        // shown.
        if (std::find(described.begin(), described.end(), pair->baseline) != described.end())
            continue;
        described.push_back(pair->baseline);
        m_tables +=
            formatted("- %s: %s%s\n", quoted(pair->baseline).c_str(), pair->baselineMade.c_str(),
                      pair->paired ? " Timed alternately with the measured work, the ratio the median of the "
                                     "pairs' ratios."
                                   : "");
    }
}

void RatioReporter::addScalingTable()
{
    std::vector<std::vector<std::string>> rows{
        {"Scaling", "Sizes", "Cost per unit between successive sizes", "Most / least"}};
    for (const Scaling& scaling : scalings()) {
        // A slope needs two sizes, so a series with fewer is left out.
        const auto series = m_scalingSeconds.find(scaling.benchmark);
        if (series == m_scalingSeconds.end() || series->second.size() < 2)
            continue;
        std::string sizes = scaling.unit + "s";
        std::string costs;
        std::vector<double> slopes;
        for (auto at = series->second.begin(); std::next(at) != series->second.end(); ++at) {
            const auto next = std::next(at);
            // The map is ordered by size, so the divisor is positive. Taking differences cancels
            // any fixed cost: 2 ms at 1000 rows and 8 ms at 3000 give 6 ms over 2000 rows, or 3 us
            // a row.
            slopes.push_back((next->second - at->second) / double(next->first - at->first));
            char text[64];
            std::snprintf(text, sizeof text, "%s%.3g us", costs.empty() ? "" : ", ", slopes.back() * 1e6);
            costs += text;
        }
        for (const auto& [size, seconds] : series->second)
            sizes += " " + std::to_string(size);
        const auto [least, most] = std::minmax_element(slopes.begin(), slopes.end());
        // Noise can make a larger size time no slower, giving a slope of zero or less; a dash then
        // stands in for the quotient. Slopes of 3 and 4 us give 1.33.
        rows.push_back({scaling.what + " (" + quoted(scaling.benchmark) + ")", sizes,
                        costs + " a " + scaling.unit, *least > 0 ? ratioText(*most / *least) : "-"});
    }
    if (rows.size() == 1)
        return;
    m_tables += "\nScaling (medians of one run):\n\n";
    m_tables += table(rows, {false, false, false, true});
}

// The list is made on first use, so static initializers in any source file can add to it whatever
// their order.
std::vector<Scaling>& scalings()
{
    static std::vector<Scaling> all;
    return all;
}

void addScaling(const std::string& what, const std::string& benchmark, const std::string& unit)
{
    scalings().push_back({what, benchmark, unit});
}

std::vector<RatioReporter::Pair>& ratioPairs()
{
    static std::vector<RatioReporter::Pair> pairs;
    return pairs;
}

void addRatio(const std::string& what, const std::string& measured, const std::string& baseline, double goal,
              const std::string& baselineMade)
{
    // The values follow the order of Pair's fields, not of the parameters: measured and baseline
    // come before what. All are strings, so a mix-up would still compile.
    ratioPairs().push_back({measured, baseline, what, goal, false, false, baselineMade});
}

void addRatioAtLeast(const std::string& what, const std::string& measured, const std::string& baseline,
                     double goal, const std::string& baselineMade)
{
    ratioPairs().push_back({measured, baseline, what, goal, true, false, baselineMade});
}

// The ratio is looked up under the measured name alone; the baseline's name is only shown.
void addPairedRatio(const std::string& what, const std::string& measured, const std::string& baseline,
                    double goal, const std::string& baselineMade)
{
    ratioPairs().push_back({measured, baseline, what, goal, false, true, baselineMade});
}

void timeAlternately(benchmark::State& bench, const std::function<bool()>& measured,
                     const std::function<bool()>& baseline)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [](const std::function<bool()>& work, double& seconds) {
        const Clock::time_point start = Clock::now();
        const bool done = work();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return done;
    };
    std::vector<double> ratios;
    std::vector<double> baselineSeconds;
    bool measuredFirst = true;
    for (auto _ : bench) {
        double m = 0;
        double b = 0;
        // When the first of the two fails, && keeps the second from running.
        const bool done = measuredFirst ? timed(measured, m) && timed(baseline, b)
                                        : timed(baseline, b) && timed(measured, m);
        if (!done || b <= 0) {
            bench.SkipWithError("the measured work or its baseline failed");
            return;
        }
        measuredFirst = !measuredFirst;
        bench.SetIterationTime(m);
        // Dividing within each pair cancels a slow patch that hits both halves: 12 ms over 6 ms
        // and 4 ms over 2 ms both give 2.
        ratios.push_back(m / b);
        baselineSeconds.push_back(b);
    }
    bench.counters["ratio"] = median(ratios);
    bench.counters["baseline_ms"] = median(baselineSeconds) * 1e3;
}

// Each iteration times one pair, so the fixed iteration count is the number of pairs. With a
// single repetition there are no aggregates, and ReportRuns takes the run itself.
void registerPaired(const std::string& name, void (*run)(benchmark::State&), int pairs)
{
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Iterations(pairs)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}
