#include "RatioReporter.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Medians need several repetitions: five unless the command line says.
std::vector<char*> withDefaultRepetitions(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> arguments(argv, argv + argc);
    const bool given = std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return std::strncmp(argument, "--benchmark_repetitions", 23) == 0;
    });
    if (!given)
        arguments.push_back(repetitions);
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    // The windows are measured on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<char*> arguments = withDefaultRepetitions(argc, argv);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter(ratioPairs());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
