// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "statistics/AnnualFigures.h"
#include "statistics/CountedEntries.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;
class QRegion;

namespace odova {

class SummaryFigures;

// One text of a drawn table, in twips of its picture: the text's top and
// either its left end, its centre or its right end.
struct DrawnText {
    enum Anchor { Left, Centre, Right };
    QString text;
    double x = 0;
    double top = 0;
    Anchor anchor = Left;
    QColor colour;

    bool operator==(const DrawnText&) const = default;
};

// A table as it is drawn: the box in the accent colour with its outline,
// the light grey rules and the texts, all in twips.
struct TableDrawing {
    QRectF box;
    QColor fill;
    std::vector<QLineF> rules;
    std::vector<DrawnText> texts;
};

// The grid of a drawn table inside a picture, in whole twips: rows 8 high,
// the given number of columns wide. The bands above and below the grid are
// at least as high as a line of text needs.
struct TableGeometry {
    double left = 1;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double rowHeight = 0;
    double columnWidth = 0;
    double margin = 0; // a fifth of the column width
};
TableGeometry tableGeometry(double widthTwips, double heightTwips, int columns, double lineHeightTwips);

// What both tables are drawn with besides their figures.
struct TableLook {
    double widthTwips = 0;
    double heightTwips = 0;
    double lineHeightTwips = 0;
    double twipsPerPixel = 15;
    QColor accent;
    QColor panelText = Qt::black; // headings and totals, outside the box on the picture's back
    CategoryTicks ticked{};
};

// The summary table: headings over six figure columns, one row per category
// and the total row below the grid. The per-distance heading ends in
// "/Hr", "/Km" or "/Mi" (given as distanceHeading).
TableDrawing summaryDrawing(const SummaryFigures& figures, const TableLook& look, const QString& currency,
                            const QString& distanceHeading);

// Seven year columns of the annual history from slot offset + 1 on: the
// year line above the grid, categories 1 to 8 in it and the total below.
TableDrawing annualDrawing(const AnnualFigures& figures, const TableLook& look, int kind, int offset);

// Where a drawn text lies, in twips, measured with the picture's font.
QRectF textBounds(const DrawnText& text, const QFontMetricsF& metrics, double twipsPerPixel);
// The same for a text whose advance and line height in pixels are known.
QRectF textBounds(const DrawnText& text, double widthPixels, double heightPixels, double twipsPerPixel);
// Where a drawn text lies in pixels, given its bounds in twips.
QRectF pixelBounds(const QRectF& twips, double twipsPerPixel);

// Paints a drawing on a painter that works in pixels.
void paintTable(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel);
// The box and the rules alone, all of them or those reaching into an area
// in pixels; then one text at its bounds in pixels.
void paintGrid(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel);
void paintGrid(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel, const QRegion& area);
void paintText(QPainter& painter, const DrawnText& text, const QRectF& pixelBounds, double ascent);

} // namespace odova
