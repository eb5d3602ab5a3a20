// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace odova {

namespace {

// Picks the program's text and back colours and judges how readable they are. The
// palette-dependent functions ask for the application palette at each call and keep nothing, so a
// changed desktop palette takes effect the next time colours are fetched. Pairs are put together
// from the single colours, while the contrast functions work on whatever colours they are given.
constexpr double kReadableContrast = 4.5;

// Undoes the sRGB encoding of a channel from 0 to 1: a straight line near black, a power curve
// above it. Half intensity, 0.5, becomes about 0.21.
double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1.
double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

// Text on the dark counterparts of the fixed light colours.
const QColor kLightText(230, 230, 220);

QColor desktopColour(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

} // namespace

bool isDarkPalette(const QPalette& palette)
{
    // Lightness runs from 0 to 255: a window grey of 127 counts as dark, one of 128 as light.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

bool darkDesktop()
{
    return isDarkPalette(QGuiApplication::palette());
}

QColor EarlyWarningColour()
{
    return darkDesktop() ? QColor(220, 220, 0) : QColor(255, 255, 0);
}

QColor dueColour()
{
    return darkDesktop() ? QColor(200, 0, 0) : QColor(255, 0, 0);
}

QColor buttonGrey()
{
    return darkDesktop() ? desktopColour(QPalette::Button) : QColor(192, 192, 192);
}

QColor windowGrey()
{
    return darkDesktop() ? desktopColour(QPalette::Window) : buttonGrey();
}

QColor colourFromNumber(double number)
{
    // Limited before the cast, because converting a double too large for the integer type is
    // undefined. Negative numbers thus become black and those above 0xFFFFFF white; 255 is pure
    // red, as red is the lowest byte.
    const auto value = static_cast<qint64>(std::clamp(std::floor(number), 0.0, double(0xFFFFFF)));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColourPair dueColours()
{
    return {Qt::white, dueColour()};
}

ColourPair warningColours()
{
    return {Qt::black, EarlyWarningColour()};
}

ColourPair greyPanelColours()
{
    return {darkDesktop() ? desktopColour(QPalette::ButtonText) : QColor(Qt::black), buttonGrey()};
}

ColourPair derivedColours()
{
    if (darkDesktop())
        return {kLightText, QColor(72, 72, 38)};
    return {Qt::black, QColor(255, 255, 224)};
}

ColourPair plainCellColours()
{
    if (darkDesktop())
        return {desktopColour(QPalette::Text), desktopColour(QPalette::Base)};
    return {Qt::black, Qt::white};
}

ColourPair fileNameColours()
{
    return {Qt::white, darkDesktop() ? QColor(88, 88, 88) : QColor(128, 128, 128)};
}

ColourPair accentColours(QColor accent)
{
    return {Qt::white, accent};
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    // The larger value is divided by the smaller, so the order of the arguments does not matter.
    return a > b ? a / b : b / a;
}

bool needsBoldText(const ColourPair& colours)
{
    // White on (255, 0, 0) gives 1.05 / 0.2626, about 4.0, and is bold; white on the dark
    // desktop's (200, 0, 0) gives about 6.1 and is not.
    return contrastRatio(colours.text, colours.back) < kReadableContrast;
}

} // namespace odova
