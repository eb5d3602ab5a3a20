// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace odova {

namespace {

// Converts between twips and pixels at a screen's logical DPI, and places windows on that screen.
// The functions that take a window find its screen through screenOf and cope with there being
// none. Centring is done once by placeCentredOver, or at each later change of width by a
// CentreKeeper that filters the window's events.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultDpi = 96.0;

const QScreen* screenOf(const QWidget& window)
{
    const QScreen* shownOn = window.screen();
    // The primary screen may be null too, so callers check the result.
    return shownOn ? shownOn : QGuiApplication::primaryScreen();
}

// Moves its window by half of each change of the window's width.
class CentreKeeper : public QObject {
public:
    explicit CentreKeeper(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Resize && m_window.isVisible()) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            const int grown = resize->size().width() - resize->oldSize().width();
            // A first resize has no valid old size to compare with. Growing from 300 to 400 moves
            // the window 50 to the left, shrinking back moves it 50 to the right.
            if (resize->oldSize().isValid() && grown != 0)
                m_window.move(m_window.x() - grown / 2, m_window.y());
        }
        // The window must still handle the resize itself.
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

double twipsPerPixel(double logicalDpi)
{
    return kTwipsPerInch / logicalDpi;
}

int twipsToPixels(double twips, double logicalDpi)
{
    // At 96 DPI 100 twips are 6.67 pixels, rounded to 7, which convert back to 105 twips.
    return int(std::lround(twips / twipsPerPixel(logicalDpi)));
}

int pixelsToTwips(int pixels, double logicalDpi)
{
    return int(std::lround(pixels * twipsPerPixel(logicalDpi)));
}

double logicalDpiOf(const QWidget& window)
{
    const QScreen* shownOn = screenOf(window);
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
    // move() places the frame, so the frame's width is the one to centre.
    const int width = window.frameGeometry().width();
    window.move(area.left() + (area.width() - width) / 2, area.top() + topOffset);
}

void keepCentredAsItResizes(QWidget& window)
{
    // The window owns the keeper. Call this once a window, as a second keeper would move it again.
    window.installEventFilter(new CentreKeeper(window));
}

} // namespace odova
