// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "setup/ProgramArt.h"

#include <QPainter>
#include <QPainterPath>

namespace odova {

namespace {

// Pictures are drawn on a 100 by 100 grid and scaled to their size.
constexpr double kGrid = 100.0;

// A new QPixmap has undefined contents, so it is cleared to transparent before anything is drawn.
QPixmap blankPicture(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    return picture;
}

// Lets the drawing code use grid coordinates at any size. With side 80 the scale is 0.8: grid
// point 50 lands on pixel 40, and the 2.0 pen becomes 1.6 pixels wide.
void beginOnGrid(QPainter& painter, int side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / kGrid, side / kGrid);
    painter.setPen(QPen(Qt::black, 2.0));
}

// The light hub goes on second, or the dark disc would cover it. The brush stays changed for the
// caller.
void drawWheel(QPainter& painter, const QPointF& centre)
{
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(centre, 10.0, 10.0);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(centre, 4.5, 4.5);
}

} // namespace

// Paints from back to front, each shape covering what lies under it, so the wheels come last.
QPixmap carPicture(int side)
{
    QPixmap picture = blankPicture(side);
    QPainter painter(&picture);
    beginOnGrid(painter, side);

    QPainterPath body;
    body.moveTo(6, 68);
    body.lineTo(6, 54);
    body.quadTo(8, 48, 18, 46);
    body.lineTo(30, 44);
    body.lineTo(42, 30);
    body.quadTo(46, 27, 54, 27);
    body.lineTo(70, 27);
    body.quadTo(76, 27, 80, 32);
    body.lineTo(88, 44);
    body.quadTo(95, 46, 95, 54);
    body.lineTo(95, 68);
    body.closeSubpath();
    painter.setBrush(QColor(30, 90, 170));
    painter.drawPath(body);

    QPainterPath windows;
    windows.moveTo(36, 44);
    windows.lineTo(45, 33);
    windows.lineTo(58, 33);
    windows.lineTo(58, 44);
    windows.closeSubpath();
    // Starts a second outline in the same path; the gap from 58 to 62 stays body-coloured as the
    // pillar between the windows.
    windows.moveTo(62, 44);
    windows.lineTo(62, 33);
    windows.lineTo(72, 33);
    windows.lineTo(80, 44);
    windows.closeSubpath();
    painter.setBrush(QColor(190, 225, 250));
    painter.drawPath(windows);

    painter.setBrush(QColor(255, 220, 90));
    painter.drawRect(QRectF(89, 50, 5, 4)); // head lamp
    // Centred on the body's lower edge at 68, so the lower half of each wheel reaches down to 78.
    drawWheel(painter, {26, 68});
    drawWheel(painter, {76, 68});
    return picture;
}

QPixmap fuelPumpPicture(int side)
{
    QPixmap picture = blankPicture(side);
    QPainter painter(&picture);
    beginOnGrid(painter, side);

    painter.setBrush(QColor(200, 40, 40));
    painter.drawRoundedRect(QRectF(22, 12, 40, 76), 5, 5);
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRect(QRectF(16, 86, 52, 6)); // base

    painter.setBrush(QColor(235, 245, 235));
    painter.drawRect(QRectF(29, 20, 26, 18)); // display
    // Green for the two lines on the display only; the pen is black again before the hose is
    // drawn.
    painter.setPen(QPen(QColor(20, 120, 20), 2.0));
    painter.drawLine(QPointF(33, 26), QPointF(51, 26));
    painter.drawLine(QPointF(33, 32), QPointF(45, 32));

    // Hose from the pump's side down to the nozzle hung on it.
    painter.setPen(QPen(Qt::black, 3.0));
    // Qt fills an open path as if it were closed, so with a brush the hose would become a solid
    // shape.
    painter.setBrush(Qt::NoBrush);
    QPainterPath hose;
    hose.moveTo(62, 30);
    // Ends at (80, 70), inside the nozzle's rectangle, which is drawn afterwards and hides the
    // hose's end.
    hose.cubicTo(84, 30, 86, 58, 80, 70);
    painter.drawPath(hose);
    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(74, 66, 10, 14)); // nozzle
    return picture;
}

} // namespace odova
