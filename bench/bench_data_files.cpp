// Loading and saving a full Fuel table against the bare file work beneath
// it: reading the same bytes, and writing them durably (write, fsync, rename).
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace odova;

namespace {

constexpr int kRows = 2000;

// A data directory holding CAR.V-1 with a full Fuel table, current while alive.
struct FuelFixture {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    AppState state;

    FuelFixture()
    {
        QDir::setCurrent(dir.path());
        state.settings.setEntry(entry::BaseName, "CAR");
        state.currentCategory = 1;
        for (int row = 1; row <= kRows; ++row) {
            state.table.setCell(
                1, row, CellValue::fromText(QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1)));
            state.table.setCell(2, row, CellValue::fromText(QString::number(10000 + row * 310)));
            state.table.setCell(3, row, CellValue::fromText(QString::number(10310 + row * 310)));
            state.table.setCell(4, row, CellValue::fromText("38.45"));
            state.table.setCell(5, row, CellValue::fromText("3.199"));
            state.table.setCell(6, row, CellValue::fromText("Shell, Main St. - full tank"));
        }
        SaveCategory(state);
    }
    ~FuelFixture() { QDir::setCurrent(previous); }

    QByteArray bytes() const
    {
        QFile file("CAR.V-1");
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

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
