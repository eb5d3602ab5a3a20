// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Loading and saving a full Fuel table against the bare work beneath it:
// reading the same bytes, decoding them and splitting them into one string
// per item; and writing the same bytes durably (write, fsync, rename, and
// the directory's fsync).
#include "FuelFixture.h"
#include "ItemSplit.h"
#include "RatioReporter.h"

#include "core/DataFiles.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace odova;

namespace {

using bench::FuelFixture;
using bench::readAndSplit;

void LoadFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        LoadCategory(fixture.state, 1);
        benchmark::DoNotOptimize(fixture.state.table.rowCount());
    }
}

void ReadAndSplitFuelFile(benchmark::State& bench)
{
    FuelFixture fixture;
    const qsizetype expected = 3 + qsizetype(bench::kFuelRows) * CategoryTable::StoredColumns;
    QStringList items;
    for (auto _ : bench) {
        readAndSplit("CAR.V-1", items);
        if (items.size() != expected) {
            bench.SkipWithError("wrong item count");
            break;
        }
        benchmark::DoNotOptimize(items.constData());
    }
}

void SaveFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench)
        SaveCategory(fixture.state);
}

// The durable steps a save must take, and no more: the bytes written and
// synced, the file renamed over the old one, and the directory synced so
// that the rename is on disk too.
bool writeDurably(const QByteArray& bytes)
{
    const int fd = ::open("CAR.V-1.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename("CAR.V-1.tmp", "CAR.V-1") != 0)
        return false;
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY);
    if (directory < 0)
        return false;
    const bool synced = ::fsync(directory) == 0;
    ::close(directory);
    return synced;
}

void DurablyWriteFuelBytes(benchmark::State& bench)
{
    FuelFixture fixture;
    SaveCategory(fixture.state); // the bytes a save writes
    const QByteArray bytes = fixture.bytes();
    for (auto _ : bench) {
        if (!writeDurably(bytes)) {
            bench.SkipWithError("write failed");
            break;
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("LoadFuelTable", LoadFuelTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadAndSplitFuelFile", ReadAndSplitFuelFile)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SaveFuelTable", SaveFuelTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DurablyWriteFuelBytes", DurablyWriteFuelBytes)
        ->Unit(benchmark::kMicrosecond);
    addRatio("Load a 2000-row Fuel file", "LoadFuelTable", "ReadAndSplitFuelFile", 1.2);
    addRatio("Save it", "SaveFuelTable", "DurablyWriteFuelBytes", 1.5);
    return true;
}();

} // namespace
