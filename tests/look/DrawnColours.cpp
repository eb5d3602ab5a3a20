// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnColours.h"

#include <QHash>
#include <cmath>

namespace odova::test {

namespace {

// Finds text and back colours by counting the pixels of a grab. drawnColours scales the area to
// device pixels, takes the commonest colour as the back, then the colour with the highest contrast
// to it as the text.
QRect devicePixels(const QRect& area, double ratio)
{
    return QRect(int(std::ceil(area.left() * ratio)), int(std::ceil(area.top() * ratio)),
                 int(std::floor(area.width() * ratio)), int(std::floor(area.height() * ratio)));
}

} // namespace

double neededContrast(bool bold)
{
    return bold ? 3.0 : 4.5;
}

QString DrawnColours::describe() const
{
    return QStringLiteral("text %1 on %2, ratio %3").arg(text.name(), back.name()).arg(ratio(), 0, 'f', 2);
}

DrawnColours drawnColours(const QImage& grab, const QRect& area)
{
    // Cutting the area to the image keeps pixel() in range; an area wholly outside counts nothing
    // and leaves both colours invalid.
    const QRect pixels = devicePixels(area, grab.devicePixelRatio()) & grab.rect();
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[grab.pixel(x, y) | 0xFF000000u];
    DrawnColours colours;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colours.back = QColor::fromRgb(it.key());
        }
    // The second pass needs the final back colour. An area of one colour reports it as both text
    // and back.
    colours.text = colours.back;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrastRatio(QColor::fromRgb(it.key()), colours.back) > colours.ratio())
            colours.text = QColor::fromRgb(it.key());
    return colours;
}

} // namespace odova::test
