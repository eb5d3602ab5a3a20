// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "StartedProgram.h"

#include "FuelFixture.h"

#include "main_window/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace odova::bench {

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }
};

} // namespace

// Returns only after a paint event, so the widget must be shown beforehand.
void waitForPaint(QWidget* widget)
{
    PaintCounter counter;
    widget->installEventFilter(&counter);
    while (counter.paints == 0)
        QApplication::processEvents();
    widget->removeEventFilter(&counter);
}

bool startProgram(benchmark::State& bench, MainProgram& program, const FuelFixture& fixture)
{
    // The window is asked for only after a successful start. On false the caller still has to
    // return, as SkipWithError does not leave the benchmark function.
    if (program.StartMainProgram(fixture.startArguments()) && program.window())
        return true;
    bench.SkipWithError("the program did not start");
    return false;
}

} // namespace odova::bench
