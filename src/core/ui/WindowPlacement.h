// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

class QRect;
class QWidget;

namespace odova {

// Screen lengths in twips: 1440 twips an inch, so 15 twips a pixel at 96 DPI.
// The screen's logical DPI decides, as the windows' fonts scale with it.
double twipsPerPixel(double logicalDpi);
int twipsToPixels(double twips, double logicalDpi);
int pixelsToTwips(int pixels, double logicalDpi);

// The logical DPI of the screen the window is on (or would open on).
double logicalDpiOf(const QWidget& window);
int screenTwipsToPixels(int twips, const QWidget& window);

// The whole screen the window is on (or would open on).
QRect screenRectOf(const QWidget& window);

// Moves a top-level window so that it is centred horizontally over `area`
// with its top `topOffset` pixels below the top of `area`.
void placeCentredOver(QWidget& window, const QRect& area, int topOffset);

// Once shown, a window that changes its width (its layout following a
// longer text) keeps its horizontal centre where it was, instead of growing
// to the right.
void keepCentredAsItResizes(QWidget& window);

} // namespace odova
