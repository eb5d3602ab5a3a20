// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/AccentMeter.h"

#include "core/AlertColours.h"

#include <QPainter>
#include <cmath>

namespace odova {

AccentMeter::AccentMeter(QWidget* parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("PercentFinished"));
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    // Every pixel is drawn here: a step repaints the meter alone, not the
    // window beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AccentMeter::setAccent(const QColor& accent)
{
    m_accent = accent;
    update();
}

void AccentMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect trough = rect();
    painter.fillRect(trough, plainCellColours().back);
    painter.setPen(Qt::gray);
    painter.drawRect(trough.adjusted(0, 0, -1, -1));
    const int span = maximum() - minimum();
    if (span <= 0)
        return;
    const QRect inside = trough.adjusted(1, 1, -1, -1);
    const double done = double(value() - minimum()) / span;
    const int width = int(std::lround(inside.width() * std::clamp(done, 0.0, 1.0)));
    painter.fillRect(QRect(inside.topLeft(), QSize(width, inside.height())), m_accent);
}

} // namespace odova
