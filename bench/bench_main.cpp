// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "RatioReporter.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Ratios compare medians over several repetitions, and the repetitions of
// all benchmarks run interleaved in a random order, so that a change in the
// machine's load during the run falls on measured and baseline alike. The
// command line may set either otherwise.
std::vector<char*> withDefaults(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    for (char* option : {repetitions, interleaving}) {
        const std::string_view flag(option, std::strchr(option, '=') - option);
        const bool given = std::any_of(arguments.begin(), arguments.end(), [&](const char* argument) {
            return std::string_view(argument).substr(0, flag.size()) == flag;
        });
        if (!given)
            arguments.push_back(option);
    }
    arguments.push_back(nullptr);
    return arguments;
}

// The file the ratio tables go to as well, from --ratio_tables=FILE, which
// is taken out of the arguments.
std::string tablesFile(std::vector<char*>& arguments)
{
    static constexpr std::string_view flag = "--ratio_tables=";
    const auto given = std::find_if(arguments.begin(), arguments.end(), [](const char* argument) {
        return argument && std::string_view(argument).substr(0, flag.size()) == flag;
    });
    if (given == arguments.end())
        return {};
    const std::string file(*given + flag.size());
    arguments.erase(given);
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    // The windows are measured on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char*> arguments = withDefaults(argc, argv);
    const std::string tables = tablesFile(arguments);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter(ratioPairs(), tables);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
