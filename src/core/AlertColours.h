// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QColor>

namespace odova {

// Text and back colour of a button, cell or panel. Whatever shows a fixed
// back colour shows it with its own text colour, so a desktop theme's text
// colour never lands on it.
struct ColourPair {
    QColor text;
    QColor back;
    bool operator==(const ColourPair&) const = default;
};

// The early-warning colour, shared by the main window and the vehicle list:
// a clear yellow, unlike red, grey and white, with black text readable on it.
QColor EarlyWarningColour();
QColor dueColour();  // red (255, 0, 0)
QColor buttonGrey(); // (192, 192, 192)

// A colour number as settings store it: red + 256 * green + 65536 * blue.
QColor colourFromNumber(double number);

// The colours of each alert state ("0" none, "1" due, "2" early warning).
ColourPair dueColours();     // white on red
ColourPair warningColours(); // black on the early-warning colour

ColourPair greyPanelColours();           // black on button grey
ColourPair derivedColours();             // black on light yellow (255, 255, 224)
ColourPair accentColours(QColor accent); // white on the accent colour

// How far text stands out from its back: the ratio of their relative
// luminances (each + 0.05), from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// Text that stands out less than 4.5 to 1 (white on red, on mid grey) is
// drawn bold, so it still reads.
bool needsBoldText(const ColourPair& colours);

} // namespace odova
