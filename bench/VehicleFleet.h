// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AppState.h"
#include "vehicles/VehicleList.h"

#include <QTemporaryDir>

namespace odova::bench {

// A data directory, the current directory while alive, with a list of
// vehicles V1, V2, ..., each with a Fuel file of 500 rows and an Alerts file
// of 20 whose headers give every third vehicle an alert due and every third
// one near.
struct VehicleFleet {
    explicit VehicleFleet(int vehicles);
    ~VehicleFleet();

    QTemporaryDir dir;
    QString previous;
    VehicleList list;
    AppState state;
};

} // namespace odova::bench
