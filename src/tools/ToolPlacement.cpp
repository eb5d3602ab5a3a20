// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "tools/ToolPlacement.h"

#include "core/MainWindowLink.h"
#include "core/ui/WindowPlacement.h"

#include <QWidget>

namespace odova {

namespace {
constexpr int kTopTwips = 1500;
}

void placeToolWindow(QWidget& window, MainWindowLink& mainWindow)
{
    window.adjustSize();
    const QWidget* over = mainWindow.widget();
    placeCentredOver(window, over ? over->frameGeometry() : screenRectOf(window),
                     screenTwipsToPixels(kTopTwips, window));
    if (window.x() < 0)
        window.move(0, window.y());
}

} // namespace odova
