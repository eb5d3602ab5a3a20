// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AppState.h"
#include "testsupport/TempDataDir.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace odova::test {

// Writes category file "CAR.V-n" in the current directory: an empty
// header and the rows, each padded to six items.
void writeVehicleFile(int category, const QList<QStringList>& rows);

// A vehicle "CAR" ("My Car", miles, US units) in a temporary data
// directory, with category files written row by row; settings entries may
// be given to change the vehicle.
struct VehicleFiles {
    explicit VehicleFiles(const QMap<int, QString>& entries = {});

    void write(int category, const QList<QStringList>& rows) const { writeVehicleFile(category, rows); }
    void remove(int category) const;

    TempDataDir dir;
    AppState state;
};

} // namespace odova::test
