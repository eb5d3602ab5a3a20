// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

namespace odova::test {

class TempDataDir;

// A year of records of one vehicle, "Family Car" (base name CAR, 2025):
// fill-ups every two weeks, maintenance, a repair, insurance, licence,
// cleaning and two alerts by reading, the nearer one within its early
// warning. The settings open its Fuel table at start. Returns the highest
// reading.
int writeScreenshotVehicle(const TempDataDir& dir);

} // namespace odova::test
