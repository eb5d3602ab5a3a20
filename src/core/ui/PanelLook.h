// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"

class QPushButton;
class QWidget;

namespace odova {

// Gives a push button the look of a 3-D panel in exact colours: a flat face
// in the back colour with the text colour on it, bold where the two stand
// out too little, a raised bevel, inset while pressed or checked, grey text
// while disabled. The style's own gradients would tint the colours that
// carry a meaning (the alert red and yellow, the accent colour), so the
// button is drawn by a style of its own, shared by every panel button.
void setPanelColours(QPushButton& button, const ColourPair& colours);
// The colours last given to the button.
ColourPair panelColours(const QPushButton& button);

// Fills a widget that draws text on its own back (a label used as a panel,
// a menu bar, a picture) with the back colour, and gives its texts the text
// colour, disabled ones halfway to the back: so under any desktop palette
// the texts read and the disabled ones still look unavailable.
void setPanelBackground(QWidget& widget, const ColourPair& colours);

} // namespace odova
