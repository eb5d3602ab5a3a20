// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace odova::test {

// A caption or label as its window draws it: the room the style gives the
// text inside the widget, the size the text needs in the widget's font, and
// the part of the widget its parents leave visible (all in window pixels).
struct DrawnCaption {
    QPointer<QWidget> widget;
    QString text;
    QRect room;
    QSize needed;
    QRect visible;
    bool bold = false;

    // Where the text is cut: its room is too small or lies partly outside
    // what the parents show; empty when the whole text shows.
    QString clipping() const;
    // The widget's class and object name with the text, for messages.
    QString describe() const;
};

// What the widget's parents, up to the window, leave of it, in window pixels.
QRect visiblePart(const QWidget& widget, const QWidget& window);

// Every caption of a button, check box, option button, group box title and
// label that is shown in the window (menus and grids aside).
QList<DrawnCaption> visibleCaptions(QWidget& window);

} // namespace odova::test
