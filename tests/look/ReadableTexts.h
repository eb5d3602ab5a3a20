// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QStringList>

class QWidget;

namespace odova::test {

// What a look at every text a window draws found: how many texts were
// looked at, and each one whose text colour does not stand out enough from
// the colour behind it, with its colours.
struct TextsSeen {
    int looked = 0;
    QStringList unreadable;
};

// Grabs the window and looks at the captions and labels, the filled-in
// text boxes, the menu bar, the cells and headers of its grids and the
// texts of its statistics pictures. Disabled controls are left out: they
// are drawn faint on purpose. A grid cell with a back colour of its own
// must also have a text colour of its own.
TextsSeen lookAtTexts(QWidget& window);

} // namespace odova::test
