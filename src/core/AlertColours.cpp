// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"

#include <algorithm>
#include <cmath>

namespace odova {

namespace {

constexpr double kReadableContrast = 4.5;

double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

} // namespace

QColor EarlyWarningColour()
{
    return QColor(255, 255, 0);
}

QColor dueColour()
{
    return QColor(255, 0, 0);
}

QColor buttonGrey()
{
    return QColor(192, 192, 192);
}

QColor colourFromNumber(double number)
{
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
    return {Qt::black, buttonGrey()};
}

ColourPair derivedColours()
{
    return {Qt::black, QColor(255, 255, 224)};
}

ColourPair accentColours(QColor accent)
{
    return {Qt::white, accent};
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

bool needsBoldText(const ColourPair& colours)
{
    return contrastRatio(colours.text, colours.back) < kReadableContrast;
}

} // namespace odova
