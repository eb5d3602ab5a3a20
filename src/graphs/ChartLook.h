// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "graphs/ChartPreferences.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

namespace odova {

// How a chart is drawn this time: in colour or in black and white, on
// which background, and with dark or light texts and lines.
struct ChartLook {
    bool blackAndWhite = false;
    QColor background = lightGreyBackground();
    bool lightTexts = false; // on the dark background of a dark desktop

    static QColor lightGreyBackground() { return QColor(192, 192, 192); }
    static QColor darkGreyBackground() { return QColor(48, 48, 48); }
    static QColor white() { return QColor(255, 255, 255); }
    // The look on screen: light grey, or dark grey with light texts and
    // lines on a dark desktop; the series keep their colours on both.
    static ChartLook onScreen(bool darkDesktop);
    // Copies and printouts are on white with dark texts, as paper is.
    ChartLook onWhite(bool blackAndWhite) const;
    // Black and white is drawn on white, so it prints and copies cleanly.
    QColor backgroundColour() const { return blackAndWhite ? white() : background; }
};

// The title font: the family chosen (Roman serif, Swiss sans serif, Modern
// fixed pitch) at the normal size scaled by the size percent.
QFont titleFont(const ChartPreferences& preferences, double normalPointSize);

// The pen of line series `index`: 0 the graph's own line, solid, then its
// statistic lines, 1 mean, 2 minimum and maximum, 3 standard deviation and
// 4 best fit, each in its own colour and dash pattern, so that they stay
// apart in black and white too. The brush of bar set or slice `index`.
QPen linePen(const ChartLook& look, int index, bool thick);
QBrush areaBrush(const ChartLook& look, int index);
QPen areaOutline(const ChartLook& look);

QColor textColour(const ChartLook& look);
QPen axisPen(const ChartLook& look);
QPen gridPen(const ChartLook& look);

} // namespace odova
