/*
 * Converts between twips and pixels by the logical DPI of a window's screen, and places windows in
 * pixels.
 */
#include "core/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace odova {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

const QScreen* screenOf(const QWidget& window)
{
    const QScreen* shownOn = window.screen();
    return shownOn ? shownOn : QGuiApplication::primaryScreen();
}

} // namespace

double twipsPerPixel(double logicalDpi)
{
    return kTwipsPerInch / logicalDpi;
}

int twipsToPixels(double twips, double logicalDpi)
{
    // Rounds to the nearest pixel, so a round trip may shift a length: at 96 DPI 100 twips give 7
    // pixels, which give 105 twips.
    return int(std::lround(twips / twipsPerPixel(logicalDpi)));
}

int pixelsToTwips(int pixels, double logicalDpi)
{
    return int(std::lround(pixels * twipsPerPixel(logicalDpi)));
}

double logicalDpiOf(const QWidget& window)
{
    const QScreen* shownOn = screenOf(window);
    // Without any screen 96 DPI is assumed.
    return shownOn ? shownOn->logicalDotsPerInchY() : kDefaultDpi;
}

int screenTwipsToPixels(int twips, const QWidget& window)
{
    return twipsToPixels(twips, logicalDpiOf(window));
}

QRect screenRectOf(const QWidget& window)
{
    const QScreen* shownOn = screenOf(window);
    return shownOn ? shownOn->geometry() : QRect();
}

void placeCentredOver(QWidget& window, const QRect& area, int topOffset)
{
    // The frame's width counts, as move() places the frame too: a 400 pixel window over a 1000
    // pixel area starts 300 in.
    const int width = window.frameGeometry().width();
    window.move(area.left() + (area.width() - width) / 2, area.top() + topOffset);
}

} // namespace odova
