// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/CachedGroupBox.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace odova {

// Paints the group box by copying from a stored pixmap, which is drawn again only when something
// its look depends on has changed.
void CachedGroupBox::paintEvent(QPaintEvent* event)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const DrawnFor drawnFor{option.rect, option.state, option.text, option.palette.cacheKey(),
                            font(),      ratio,        style()};
    if (m_picture.isNull() || drawnFor != m_drawnFor) {
        m_picture = QPixmap(option.rect.size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        // A new pixmap's pixels are undefined, so whatever the style leaves unpainted must be
        // cleared first.
        m_picture.fill(Qt::transparent);
        QStylePainter painter;
        painter.begin(&m_picture, this);
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        painter.end();
        m_drawnFor = drawnFor;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    // The target is in widget units, the source in the pixmap's own pixels: at ratio 1.5 an area
    // at (10, 20) is read from (15, 30).
    painter.drawPixmap(area, m_picture, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

} // namespace odova
