#pragma once

#include <QColor>

namespace odova {

// Text and back colour of a button or cell.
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

} // namespace odova
