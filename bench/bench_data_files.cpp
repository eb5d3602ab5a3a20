// Loading and saving a full Fuel table against the bare file work beneath
// it: reading the same bytes, and writing them durably (write, fsync, rename).
#include "FuelFixture.h"
#include "RatioReporter.h"

#include "core/DataFiles.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace odova;

namespace {

using bench::FuelFixture;

void LoadFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        LoadCategory(fixture.state, 1);
        benchmark::DoNotOptimize(fixture.state.table.rowCount());
    }
}

void ReadFuelBytes(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        QFile file("CAR.V-1");
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
}

void SaveFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench)
        SaveCategory(fixture.state);
}

void DurablyWriteFuelBytes(benchmark::State& bench)
{
    FuelFixture fixture;
    const QByteArray bytes = fixture.bytes();
    for (auto _ : bench) {
        const int fd = ::open("CAR.V-1.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() ||
            ::fsync(fd) != 0) {
            bench.SkipWithError("write failed");
            break;
        }
        ::close(fd);
        std::rename("CAR.V-1.tmp", "CAR.V-1");
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("LoadFuelTable", LoadFuelTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadFuelBytes", ReadFuelBytes)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SaveFuelTable", SaveFuelTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DurablyWriteFuelBytes", DurablyWriteFuelBytes)
        ->Unit(benchmark::kMicrosecond);
    addRatio("LoadFuelTable", "ReadFuelBytes");
    addRatio("SaveFuelTable", "DurablyWriteFuelBytes");
    return true;
}();

} // namespace
