// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "main_window/MainWindowFixture.h"
#include "testsupport/ModalRecorder.h"

#include <QPalette>
#include <QStringList>
#include <memory>

class QDialog;

namespace odova::test {

// A main window over vehicle CAR with two fill-ups, so the derived Fuel
// cells show figures, and an alert due today, so the Alerts button and the
// alert cells take the alert colours; and the windows opened from it.
struct LookFixture {
    LookFixture();
    ~LookFixture();

    // "main window Fuel", "main window Alerts", "vehicle list", "setup",
    // "statistics summary", "statistics annual", "statistics fuel": shown,
    // laid out and painted, as the user opens it.
    QWidget& open(const QString& which);
    static QStringList windows();

    MainWindowFixture main;
    ModalRecorder modals;
    std::unique_ptr<QDialog> dialog;
};

// A dark desktop theme: light text on dark windows (#2d2d2d), boxes
// (#1e1e1e) and buttons (#353535).
QPalette darkPalette();

// Gives the application a palette for the scope's life, then the one before.
struct PaletteScope {
    explicit PaletteScope(const QPalette& palette);
    ~PaletteScope();
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

    QPalette before;
};

// Saves a grab of the window as NAME.png in the folder that the environment
// variable ODOVA_LOOK_GRABS names, so the look can be inspected; nothing
// when it is not set.
void keepGrab(const QImage& grab, const QString& name);

} // namespace odova::test
