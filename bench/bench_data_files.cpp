// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Loading and saving a full Fuel table against the bare work beneath it:
// reading the same bytes, decoding them and splitting them into one string
// per item (over the strings of the split before, as a load over a table
// writes into its cells' texts, or into new strings, as a load into an empty
// table); and writing the same bytes durably (write, fsync, rename, and the
// directory's fsync).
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

constexpr qsizetype kFuelItems = 3 + qsizetype(bench::kFuelRows) * CategoryTable::StoredColumns;

// The same table loaded over itself, as a second load of a table does.
void LoadFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        LoadCategory(fixture.state, 1);
        benchmark::DoNotOptimize(fixture.state.table.rowCount());
    }
}

// The first load after the start, into an empty table; emptying it is not timed.
void LoadFuelTableIntoEmpty(benchmark::State& bench)
{
    FuelFixture fixture;
    for (auto _ : bench) {
        bench.PauseTiming();
        fixture.state.table.clear();
        bench.ResumeTiming();
        LoadCategory(fixture.state, 1);
        benchmark::DoNotOptimize(fixture.state.table.rowCount());
    }
}

void ReadSplitInPlace(benchmark::State& bench)
{
    FuelFixture fixture;
    QStringList items;
    for (auto _ : bench) {
        bench::readSplitInPlace("CAR.V-1", items);
        if (items.size() != kFuelItems) {
            bench.SkipWithError("wrong item count");
            break;
        }
        benchmark::DoNotOptimize(items.constData());
    }
}

void ReadSplitAllocating(benchmark::State& bench)
{
    FuelFixture fixture;
    QStringList items;
    for (auto _ : bench) {
        bench.PauseTiming();
        items.clear();
        bench.ResumeTiming();
        bench::readSplitAllocating("CAR.V-1", items);
        if (items.size() != kFuelItems) {
            bench.SkipWithError("wrong item count");
            break;
        }
        benchmark::DoNotOptimize(items.constData());
    }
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

// The save alternately with the durable write of the bytes it writes.
void SaveFuelTable(benchmark::State& bench)
{
    FuelFixture fixture;
    SaveCategory(fixture.state); // the bytes a save writes
    const QByteArray bytes = fixture.bytes();
    timeAlternately(
        bench,
        [&] {
            SaveCategory(fixture.state);
            return true;
        },
        [&] { return writeDurably(bytes); });
}

const bool registered = [] {
    benchmark::RegisterBenchmark("LoadFuelTable", LoadFuelTable)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadSplitInPlace", ReadSplitInPlace)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LoadFuelTableIntoEmpty", LoadFuelTableIntoEmpty)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ReadSplitAllocating", ReadSplitAllocating)->Unit(benchmark::kMicrosecond);
    registerPaired("SaveFuelTable", SaveFuelTable, 400);
    addRatio("Load a 2000-row Fuel file over a table", "LoadFuelTable", "ReadSplitInPlace", 1.1,
             "the same file read, decoded and split into one string per item, each written into the "
             "string the split before left in its place.");
    addRatio("Load it into an empty table", "LoadFuelTableIntoEmpty", "ReadSplitAllocating", 1.1,
             "the same file read, decoded and split into a new string per item.");
    addPairedRatio("Save it", "SaveFuelTable", "DurablyWriteFuelBytes", 1.3,
                   "the bytes the save writes written to a new file, synced, renamed over the old one, and "
                   "the directory synced.");
    return true;
}();

} // namespace
