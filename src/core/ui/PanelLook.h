#pragma once

#include "core/AlertColours.h"

class QPushButton;

namespace odova {

// Gives a push button the look of a 3-D panel in exact colours: a flat face
// in the back colour with the text colour on it, a raised bevel, inset while
// pressed or checked, grey text while disabled. The style's own gradients
// would tint the colours that carry a meaning (the alert red and yellow, the
// accent colour), so the button is drawn from a style sheet of its own.
void setPanelColours(QPushButton& button, const ColourPair& colours);
// The colours last given to the button.
ColourPair panelColours(const QPushButton& button);

} // namespace odova
