// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/ChartLook.h"

#include <array>

namespace odova {

namespace {

constexpr int kThinLine = 1;
constexpr int kThickLine = 3;

const std::array<QColor, 8>& colours()
{
    static const std::array<QColor, 8> palette{QColor(0, 0, 192),   QColor(192, 0, 0),   QColor(0, 128, 0),
                                               QColor(255, 192, 0), QColor(128, 0, 128), QColor(0, 160, 160),
                                               QColor(160, 96, 0),  QColor(64, 64, 64)};
    return palette;
}

// Patterns told apart without colour, the first solid.
constexpr std::array<Qt::BrushStyle, 8> kPatterns{Qt::SolidPattern, Qt::Dense5Pattern,   Qt::BDiagPattern,
                                                  Qt::HorPattern,   Qt::CrossPattern,    Qt::FDiagPattern,
                                                  Qt::VerPattern,   Qt::DiagCrossPattern};

// The lines of a line graph: the graph's own solid, then each statistic line
// in a colour and a dash pattern of its own, in pen widths. The patterns
// are short, so that the legend's short pieces of line show them too.
struct LineStyle {
    QColor colour;
    QList<qreal> dashes; // none: solid
};

const std::array<LineStyle, 5>& lineStyles()
{
    static const std::array<LineStyle, 5> styles{{
        {QColor(0, 0, 192), {}},             // the graph: blue
        {QColor(200, 0, 0), {6, 3}},         // mean: red, long dashes
        {QColor(220, 110, 0), {1, 2}},       // minimum and maximum: orange dots
        {QColor(176, 0, 176), {6, 2, 1, 2}}, // standard deviation: magenta dash-dot
        {QColor(0, 128, 0), {3, 2}},         // best fit: green short dashes
    }};
    return styles;
}

} // namespace

ChartLook ChartLook::onScreen(bool darkDesktop)
{
    ChartLook look;
    if (darkDesktop) {
        look.background = darkGreyBackground();
        look.lightTexts = true;
    }
    return look;
}

ChartLook ChartLook::onWhite(bool inBlackAndWhite) const
{
    ChartLook look = *this;
    look.blackAndWhite = inBlackAndWhite;
    look.background = white();
    look.lightTexts = false;
    return look;
}

QFont titleFont(const ChartPreferences& preferences, double normalPointSize)
{
    QFont font;
    switch (preferences.fontFamily) {
    case ChartPreferences::Swiss:
        font.setFamily(QStringLiteral("sans-serif"));
        font.setStyleHint(QFont::SansSerif);
        break;
    case ChartPreferences::Modern:
        font.setFamily(QStringLiteral("monospace"));
        font.setStyleHint(QFont::Monospace);
        break;
    // Takes Roman and also any number outside the enum.
    default:
        font.setFamily(QStringLiteral("serif"));
        font.setStyleHint(QFont::Serif);
        break;
    }
    // At 150 percent a normal size of 14 becomes 21 points.
    font.setPointSizeF(normalPointSize * preferences.fontSize / 100.0);
    font.setBold(true);
    return font;
}

QPen linePen(const ChartLook& look, int index, bool thick)
{
    const LineStyle& style = lineStyles()[std::size_t(index) % lineStyles().size()];
    QPen pen(look.blackAndWhite ? QColor(Qt::black) : style.colour);
    pen.setWidth(thick ? kThickLine : kThinLine);
    if (!style.dashes.isEmpty()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(style.dashes);
    }
    return pen;
}

QBrush areaBrush(const ChartLook& look, int index)
{
    if (look.blackAndWhite)
        return QBrush(Qt::black, kPatterns[index % kPatterns.size()]);
    return QBrush(colours()[index % colours().size()]);
}

QPen areaOutline(const ChartLook& look)
{
    return QPen(look.blackAndWhite ? QColor(Qt::black) : QColor(32, 32, 32), 1);
}

QColor textColour(const ChartLook& look)
{
    return look.lightTexts ? QColor(224, 224, 224) : QColor(Qt::black);
}

QPen axisPen(const ChartLook& look)
{
    return QPen(look.lightTexts ? QColor(200, 200, 200) : QColor(Qt::black), 1);
}

QPen gridPen(const ChartLook& look)
{
    if (look.lightTexts)
        return QPen(QColor(150, 150, 150), 1, Qt::DotLine);
    return QPen(look.blackAndWhite ? QColor(128, 128, 128) : QColor(96, 96, 96), 1, Qt::DotLine);
}

} // namespace odova
