// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AlertColours.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace odova::test {

// The least ratio text needs: 4.5, or 3 for bold text.
double neededContrast(bool bold);

// Text and back colour as drawn in an area of a grab: the back is the
// commonest colour, the text the colour that stands out most from it.
struct DrawnColours {
    QColor text;
    QColor back;
    double ratio() const { return contrastRatio(text, back); }
    QString describe() const;
};
// area in device-independent pixels of the grabbed widget; the image may
// be drawn at a higher device pixel ratio.
DrawnColours drawnColours(const QImage& grab, const QRect& area);

} // namespace odova::test
