// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"

#include <QDate>
#include <QString>
#include <array>

namespace odova {

struct AppState;
class VehicleList;

// One alert state per list row: 0 none, 1 due, 2 early warning.
using VehicleAlertStates = std::array<int, 200>;

// Looks at every listed vehicle's alert summary with the rule of the Alerts
// button and raises the row's state where an alert fires (a row where none
// fires keeps its state). The current vehicle's entries are put back after.
void EvaluateListAlerts(AppState& state, const VehicleList& list, VehicleAlertStates& states, QDate today);

// The "Alerts" light as the window opens, after the main window's button.
ColourPair openingLightColours(const ColourPair& alertsButton);
// The light after a selection, from the alert state of entry 39.
ColourPair alertLightColours(const QString& alertState);
// A name cell of the list by its row's state.
ColourPair nameCellColours(int alertState);

} // namespace odova
