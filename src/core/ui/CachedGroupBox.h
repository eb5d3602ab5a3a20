// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QStyle>

namespace odova {

// A group box that draws its frame and title once into a picture and copies
// the part asked for from it. A child drawn again (a box ticked) has the
// group box beneath it drawn again too: with the style loading its frame
// picture and laying out the title each time, that took longer than the
// child itself.
class CachedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the picture was drawn for; any change draws it again.
    struct DrawnFor {
        QRect rect;
        QStyle::State state;
        QString text;
        qint64 palette = 0;
        QFont font;
        qreal ratio = 0;
        const QStyle* style = nullptr;
        bool operator==(const DrawnFor&) const = default;
    };

    QPixmap m_picture;
    DrawnFor m_drawnFor;
};

} // namespace odova
