// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QColor>

class QPalette;

namespace odova {

// Whether a palette is dark: its window colour is darker than mid grey. The
// program's fixed colours below follow the application palette: under a
// light one they are the program's own, under a dark one their dark
// counterparts, so the windows sit in a dark desktop as one piece. The
// accent colour is the user's choice and stays as chosen.
bool isDarkPalette(const QPalette& palette);
bool darkDesktop(); // the application palette is dark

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
QColor EarlyWarningColour(); // dark desktop: a dimmer yellow (220, 220, 0)
QColor dueColour();          // red (255, 0, 0); dark desktop: (200, 0, 0)
QColor buttonGrey();         // (192, 192, 192); dark desktop: the palette's button colour
QColor windowGrey();         // the button grey; dark desktop: the palette's window colour

// A colour number as settings store it: red + 256 * green + 65536 * blue.
QColor colourFromNumber(double number);

// The colours of each alert state ("0" none, "1" due, "2" early warning).
ColourPair dueColours();     // white on red
ColourPair warningColours(); // black on the early-warning colour

ColourPair greyPanelColours(); // black on button grey; dark: the palette's button text on it
// Black on light yellow (255, 255, 224); dark desktop: light text on a dark
// yellow of the same hue.
ColourPair derivedColours();
ColourPair plainCellColours();           // black on white; dark: the palette's text on its base
ColourPair fileNameColours();            // white on mid grey (128), dark: on a darker grey (88)
ColourPair accentColours(QColor accent); // white on the accent colour, the user's choice on any desktop

// How far text stands out from its back: the ratio of their relative
// luminances (each + 0.05), from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// Text that stands out less than 4.5 to 1 (white on red, on mid grey) is
// drawn bold, so it still reads.
bool needsBoldText(const ColourPair& colours);

} // namespace odova
