/*
 * Sizes a tool window, places it over the main window, or over the screen without one, and
 * corrects its left edge.
 */
#include "tools/ToolPlacement.h"

#include "core/ui/MainWindowLink.h"
#include "core/ui/WindowPlacement.h"

#include <QWidget>

namespace odova {

namespace {
constexpr int kTopTwips = 1500;
}

void placeToolWindow(QWidget& window, const MainWindowLink& link)
{
    // The size must be settled before centring.
    window.adjustSize();
    const QRect over = link.window ? link.window->frameGeometry() : screenRectOf(window);
    placeCentredOver(window, over, screenTwipsToPixels(kTopTwips, window));
    if (window.x() < 0)
        window.move(0, window.y());
}

} // namespace odova
