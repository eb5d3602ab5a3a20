// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QPixmap>

namespace odova {

// The program's artwork, drawn in code so the program needs no image files.
// Each picture is square, `side` pixels, on a transparent ground.
QPixmap carPicture(int side);
QPixmap fuelPumpPicture(int side);

} // namespace odova
