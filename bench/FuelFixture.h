// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AppState.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace odova::bench {

constexpr int kFuelRows = 2000;

// A data directory holding a Fuel table of 2000 rows (or as many as given)
// for vehicle CAR in CAR.V-1, the current directory while alive; the state
// has the table loaded. Its settings file makes the program start with that
// vehicle's Fuel table.
struct FuelFixture {
    explicit FuelFixture(int rows = kFuelRows);
    ~FuelFixture();
    QByteArray bytes() const;
    // The command line that starts the main program in this directory.
    QStringList startArguments() const;

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

} // namespace odova::bench
