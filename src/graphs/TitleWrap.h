// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QChart;
class QColor;
QT_END_NAMESPACE
class QFont;
class QGraphicsTextItem;

namespace odova {

// The lines a title takes in a font within a width: broken at blanks, as
// many words on each line as fit; a word wider than the width has a line
// of its own. No width (a chart not laid out yet) keeps one line.
QStringList wrappedLines(const QString& title, const QFont& font, double width);
// The lines as the chart's text items show them: rich text, each line as
// typed, centred under the one before.
QString titleText(const QStringList& lines);

// The chart's own title, wrapped to the chart's width again whenever its
// size changes (on screen, copied or on the printed page), in the chart's
// title font.
void keepTopTitleWrapped(QChart& chart, const QString& title);
// The bottom title: a text item "BottomTitle" under the chart, in the font
// given, wrapped and centred in the same way, with room made for its lines
// (an axis title would be cut to the space Qt gives an axis).
void keepBottomTitleWrapped(QChart& chart, const QString& title, const QFont& font, const QColor& colour);
// The chart's bottom title item; none before keepBottomTitleWrapped.
QGraphicsTextItem* bottomTitleItem(const QChart& chart);

} // namespace odova
