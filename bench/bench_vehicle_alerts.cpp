// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The alert state of every vehicle of a full list of 200, as the vehicle
// list shows it, against reading the first record of each vehicle's Fuel
// and Alerts files bare.
#include "RatioReporter.h"
#include "VehicleFleet.h"

#include "core/SafeBaseName.h"
#include "vehicles/VehicleAlerts.h"

#include <QDate>
#include <QFile>

using namespace odova;

namespace {

void VehicleListAlerts(benchmark::State& bench)
{
    bench::VehicleFleet fleet(VehicleList::Rows);
    const QDate today = QDate::currentDate();
    for (auto _ : bench) {
        VehicleAlertStates states{};
        EvaluateListAlerts(fleet.state, fleet.list, states, today);
        if (states[0] != 2 || states[1] != 0 || states[2] != 1) {
            bench.SkipWithError("wrong alert states");
            break;
        }
    }
}

// The count of the items of a file's first line, read from the file's
// first kilobyte without a buffer's worth more.
int headerItems(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    const QByteArray start = file.read(1024);
    const qsizetype end = start.indexOf('\n');
    const QByteArrayView record = QByteArrayView(start).first(end < 0 ? start.size() : end).trimmed();
    return record.isEmpty() ? 0 : int(record.count(',')) + 1;
}

void ReadHeaderLines(benchmark::State& bench)
{
    bench::VehicleFleet fleet(VehicleList::Rows);
    for (auto _ : bench) {
        int items = 0;
        for (int row = 1; row <= VehicleList::Rows; ++row) {
            const QString& base = fleet.list.cell(row, VehicleList::FileName);
            items += headerItems(vehicleFileName(base, 1)) + headerItems(vehicleFileName(base, 9));
        }
        if (items != 6 * VehicleList::Rows) {
            bench.SkipWithError("wrong item count");
            break;
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("VehicleListAlerts", VehicleListAlerts)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadHeaderLines", ReadHeaderLines)->Unit(benchmark::kMillisecond);
    addRatio("Alert states of 200 listed vehicles", "VehicleListAlerts", "ReadHeaderLines", 1.5,
             "the first line of each of the 200 vehicles' Fuel and Alerts files read and split into its "
             "three items.");
    return true;
}();

} // namespace
