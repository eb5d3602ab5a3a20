// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintWindowPlacement.h"

#include "core/ui/WindowPlacement.h"

#include <QRect>
#include <QWidget>

namespace odova {

namespace {

// Centres a print window over its direct opener or over the first window in the chain of openers,
// found by following parents until none is left.
const QWidget* opener(const QWidget& window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

QRect areaOf(const QWidget* over, const QWidget& window)
{
    // Without an opener the window's screen takes its place.
    return over ? over->frameGeometry() : screenRectOf(window);
}

} // namespace

void placeOverMainWindow(QWidget& window, int topTwips)
{
    // Sized first, since centring needs the width the window will have.
    window.adjustSize();
    const QWidget* main = opener(window);
    while (main && opener(*main))
        main = opener(*main);
    placeCentredOver(window, areaOf(main, window), screenTwipsToPixels(topTwips, window));
}

void placeOverOpener(QWidget& window)
{
    window.adjustSize();
    placeCentredOver(window, areaOf(opener(window), window), 0);
}

} // namespace odova
