// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

class Settings;

// The units the current vehicle is measured in, from the settings.
struct GraphUnits {
    bool hours = false;          // entry 20 is "Hour"
    bool metric = false;         // entry 81 is 1
    bool litresPer100Km = false; // entry 80 is 1
};
GraphUnits graphUnits(const Settings& settings);

// The caption of each of the fourteen graphs in the selection window.
QString graphCaption(const Settings& settings, int graph);

} // namespace odova
