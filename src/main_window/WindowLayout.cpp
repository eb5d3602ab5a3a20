// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/WindowLayout.h"

namespace odova {

// Computes the main window's rectangles from its inner size and measured text and button heights,
// without touching a widget. Buttons are placed left to right, and the last of each row takes the
// pixels lost to integer division.
WindowLayout ArrangeWindow(int width, int height, int alertsCaptionWidth, int categoryButtonHeight,
                           int bottomButtonHeight)
{
    WindowLayout layout;
    // The Alerts button gets the room of its caption; the others share the rest.
    const int alertsRoom = alertsCaptionWidth + 8;
    // The 10 is eight gaps and two margins. Width 800 with alertsRoom 50 gives 92 each; Alerts
    // starts at 745 and gets 54.
    const int categoryWidth = (width - 10 - alertsRoom) / 8;
    int left = 1;
    for (int i = 0; i < 8; ++i) {
        layout.categoryButtons[i] = QRect(left, 1, categoryWidth, categoryButtonHeight);
        left += categoryWidth + 1;
    }
    layout.categoryButtons[8] = QRect(left, 1, width - left - 1, categoryButtonHeight);

    const int bottomWidth = (width - 6) / 5;
    const int bottomTop = height - bottomButtonHeight - 1;
    left = 1;
    for (int i = 0; i < 4; ++i) {
        layout.bottomButtons[i] = QRect(left, bottomTop, bottomWidth, bottomButtonHeight);
        left += bottomWidth + 1;
    }
    layout.bottomButtons[4] = QRect(left, bottomTop, width - left - 1, bottomButtonHeight);

    layout.topBar = QRect(0, 0, width + 1, categoryButtonHeight + 3);
    layout.bottomBar = QRect(0, bottomTop - 1, width, bottomButtonHeight + 2);
    const int gridTop = layout.topBar.height() - 1;
    // Starts on the top bar's last pixel row and ends exactly where the bottom bar begins.
    layout.grid = QRect(0, gridTop, width, height - layout.topBar.height() - layout.bottomBar.height() + 1);
    return layout;
}

} // namespace odova
