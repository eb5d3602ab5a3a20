// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// How the load, the save and the alert check of the vehicle list grow with
// the rows of a table and the vehicles of the list: each timed at several
// sizes, the table giving the cost of each row or vehicle added. The save is
// timed up to the bytes it writes: the disk's syncs, which the save's ratio
// times, would hide what a row adds.
#include "FuelFixture.h"
#include "RatioReporter.h"
#include "VehicleFleet.h"

#include "core/DataFiles.h"
#include "core/RecordWriter.h"
#include "core/TextCodec.h"
#include "vehicles/VehicleAlerts.h"

#include <QDate>

using namespace odova;

namespace {

void ScaleLoad(benchmark::State& bench)
{
    bench::FuelFixture fixture(int(bench.range(0)));
    for (auto _ : bench)
        LoadCategory(fixture.state, 1);
}

void ScaleSave(benchmark::State& bench)
{
    bench::FuelFixture fixture(int(bench.range(0)));
    int row = 0;
    int column = 0;
    for (auto _ : bench) {
        RecordWriter writer;
        writeCategoryRecords(writer, fixture.state.settings, fixture.state.table, row, column);
        benchmark::DoNotOptimize(encodeFileText(writer.contents()).constData());
    }
}

void ScaleAlerts(benchmark::State& bench)
{
    bench::VehicleFleet fleet(int(bench.range(0)));
    const QDate today = QDate::currentDate();
    for (auto _ : bench) {
        VehicleAlertStates states{};
        EvaluateListAlerts(fleet.state, fleet.list, states, today);
        benchmark::DoNotOptimize(states.data());
    }
}

const bool registered = [] {
    for (auto* run : {ScaleLoad, ScaleSave}) {
        benchmark::RegisterBenchmark(run == ScaleLoad ? "ScaleLoad" : "ScaleSave", run)
            ->Arg(100)
            ->Arg(500)
            ->Arg(1000)
            ->Arg(2000)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("ScaleAlerts", ScaleAlerts)
        ->Arg(1)
        ->Arg(10)
        ->Arg(50)
        ->Arg(100)
        ->Arg(200)
        ->Unit(benchmark::kMicrosecond);
    addScaling("Load a Fuel table", "ScaleLoad", "row");
    addScaling("Save it, up to its bytes", "ScaleSave", "row");
    addScaling("Alert states of the vehicle list", "ScaleAlerts", "vehicle");
    return true;
}();

} // namespace
