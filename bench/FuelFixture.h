#pragma once

#include "core/AppState.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

namespace odova::bench {

constexpr int kFuelRows = 2000;

// The texts of one Fuel row: the six stored cells, then the three derived.
QStringList fuelRowTexts(int row);

// A data directory holding the full Fuel table of vehicle CAR in CAR.V-1,
// the current directory while alive; the state has the table loaded.
struct FuelFixture {
    FuelFixture();
    ~FuelFixture();
    QByteArray bytes() const;

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

} // namespace odova::bench
