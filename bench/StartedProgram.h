// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <benchmark/benchmark.h>

class QWidget;

namespace odova {
class MainProgram;
}

namespace odova::bench {

struct FuelFixture;

// Handles events until the widget has been painted once: a window shown is
// painted only once the platform has exposed it.
void waitForPaint(QWidget* widget);

// Starts the main program on the fixture's data; the benchmark is skipped
// when it does not start.
bool startProgram(benchmark::State& bench, MainProgram& program, const FuelFixture& fixture);

} // namespace odova::bench
