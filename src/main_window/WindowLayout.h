// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QRect>
#include <array>

namespace odova {

// Where the main window's parts go for an inner size of width by height
// pixels: nine category buttons above, the grid, five command buttons below.
struct WindowLayout {
    std::array<QRect, 9> categoryButtons;
    std::array<QRect, 5> bottomButtons;
    QRect topBar;
    QRect bottomBar;
    QRect grid;
};

// alertsCaptionWidth: the text width of "Alerts" in the window's font.
WindowLayout ArrangeWindow(int width, int height, int alertsCaptionWidth, int categoryButtonHeight,
                           int bottomButtonHeight);

} // namespace odova
