// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/StatisticsTables.h"

#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "statistics/SummaryFigures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace odova {

namespace {

// The rows hold categories 1 to 8; years or headings go above the box and the totals below it. The
// bands and the drop are in twips and the two bands above and below are minimums, which
// tableGeometry() raises for a tall font.
constexpr int kGridRows = 8;
constexpr double kTopBand = 275;
constexpr double kBottomBand = 300;
constexpr double kRightBand = 200;
constexpr double kTextDrop = 45; // from a row's top edge to its text's top
constexpr int kSummaryColumns = 6;
constexpr int kAnnualColumns = 7;

// Dark grey, readable on dark and light accent colours alike.
const QColor kUntickedText(128, 128, 128);
const QColor kRuleColour(192, 192, 192);

// Takes a category number from 1 on; 0 or a total would fall outside the ticks, so callers choose
// the panel's colour for those lines.
QColor rowColour(const CategoryTicks& ticked, int category)
{
    return ticked.at(std::size_t(category - 1)) ? QColor(Qt::white) : kUntickedText;
}

// The box and its rules, each inset one screen pixel from the edges it runs between.
TableDrawing gridDrawing(const TableGeometry& grid, int columns, const TableLook& look)
{
    TableDrawing drawing;
    drawing.box = QRectF(QPointF(grid.left, grid.top), QPointF(grid.right, grid.bottom));
    drawing.fill = look.accent;
    // The outline is painted before the rules, so a rule that ran right up to the edge would leave
    // a grey dot on the black line.
    const double inset = look.twipsPerPixel;
    // Starts at 1 and stops before the last edge, since the outline already draws the borders: 8
    // rows need 7 rules.
    for (int row = 1; row < kGridRows; ++row) {
        const double y = grid.top + row * grid.rowHeight;
        drawing.rules.emplace_back(grid.left + inset, y, grid.right - inset, y);
    }
    for (int column = 1; column < columns; ++column) {
        const double x = grid.left + column * grid.columnWidth;
        drawing.rules.emplace_back(x, grid.top + inset, x, grid.bottom - inset);
    }
    return drawing;
}

// Here row is a figure and column a category, the reverse of the picture, where the figures run
// across. An unread category says so once, under its entries, and leaves its other figures blank
// so that no zero passes for a result.
QString summaryText(const SummaryFigures& figures, int row, int column)
{
    if (figures.isUnread(column))
        return row == SummaryFigures::Entries ? QStringLiteral("not read") : QString();
    const double value = figures.figure(row, column);
    if (row == SummaryFigures::Entries)
        return formatPattern(value, QStringLiteral("#,##0"));
    if (row == SummaryFigures::PerDistance)
        return formatPattern(value, QStringLiteral("0.000"));
    return formatPattern(value, QStringLiteral("Standard"));
}

// The box, then the rules in pixels that the filter lets through.
template <typename Filter>
void paintGridWhere(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel, Filter wanted)
{
    const double scale = 1 / twipsPerPixel;
    // A pen of width 0 is cosmetic in Qt: it draws one pixel wide whatever the painter's scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(drawing.fill);
    painter.drawRect(pixelBounds(drawing.box, twipsPerPixel));
    painter.setPen(QPen(kRuleColour, 0));
    for (const QLineF& rule : drawing.rules) {
        const QLineF line(rule.p1() * scale, rule.p2() * scale);
        if (wanted(line))
            painter.drawLine(line);
    }
}

} // namespace

// For 9000 by 4500 twips, 6 columns and a line of 240, top is 275, right 8800 and bottom 4500 -
// 300 = 4200. A row is 3925 / 8 = 490.625, rounded to 491; a column is 8799 / 6 = 1466.5, which
// goes to the even 1466; the margin is 293.
TableGeometry tableGeometry(double widthTwips, double heightTwips, int columns, double lineHeightTwips)
{
    TableGeometry grid;
    grid.top = std::max(kTopBand, std::ceil(lineHeightTwips));
    grid.right = widthTwips - kRightBand;
    // The total row's text lies below the grid; its rows, each rounded by at
    // most half a twip, may reach a little past it.
    grid.bottom = heightTwips - std::max(kBottomBand, std::ceil(kTextDrop + lineHeightTwips) + kGridRows / 2);
    // Rounding lets the rows drift from the box: 8 * 491 is 3928 where 3925 are free, 3 twips too
    // many and within the 4 allowed for above.
    grid.rowHeight = double(roundHalfEven((grid.bottom - grid.top) / kGridRows));
    grid.columnWidth = double(roundHalfEven((grid.right - grid.left) / columns));
    grid.margin = double(roundHalfEven(grid.columnWidth / 5));
    return grid;
}

TableDrawing summaryDrawing(const SummaryFigures& figures, const TableLook& look, const QString& currency,
                            const QString& distanceHeading)
{
    const TableGeometry grid =
        tableGeometry(look.widthTwips, look.heightTwips, kSummaryColumns, look.lineHeightTwips);
    TableDrawing drawing = gridDrawing(grid, kSummaryColumns, look);
    const QString average = QStringLiteral("Avg.") + currency;
    const QStringList headings{QStringLiteral("Entries"),       QStringLiteral("Total ") + currency,
                               average + QStringLiteral("/Yr"), average + QStringLiteral("/Mo"),
                               average + QStringLiteral("/Wk"), average + distanceHeading};
    // Headings sit at the picture's top edge, centred on their column: with columns of 1466 the
    // first centre is 1 + 733 = 734.
    for (int column = 1; column <= kSummaryColumns; ++column)
        drawing.texts.push_back({headings.at(column - 1), grid.left + (column - 0.5) * grid.columnWidth, 0,
                                 DrawnText::Centre, look.panelText});
    // Empty texts are added too, so the summary has the same number of texts in the same order
    // each time. StatisticsPicture relies on this to compare old and new texts by index and
    // repaint only those that differ.
    for (int row = 1; row <= SummaryFigures::Rows; ++row) {
        // The figures end half a margin before the column's right edge: 1 + 1466 - 146.5 = 1320.5
        // for the first column.
        const double right = grid.left + row * grid.columnWidth - grid.margin / 2;
        for (int category = 1; category <= SummaryFigures::Columns; ++category) {
            const QColor colour =
                category == SummaryFigures::TotalColumn ? look.panelText : rowColour(look.ticked, category);
            drawing.texts.push_back({summaryText(figures, row, category), right,
                                     grid.top + (category - 1) * grid.rowHeight + kTextDrop, DrawnText::Right,
                                     colour});
        }
    }
    return drawing;
}

TableDrawing annualDrawing(const AnnualFigures& figures, const TableLook& look, int kind, int offset)
{
    const TableGeometry grid =
        tableGeometry(look.widthTwips, look.heightTwips, kAnnualColumns, look.lineHeightTwips);
    TableDrawing drawing = gridDrawing(grid, kAnnualColumns, look);
    // Row 2, the first category, takes the first place in the grid, so the year line falls one row
    // height above it. With a top of 275 and rows of 491 that would be 275 - 491 + 45 = -171,
    // which is held at 0.
    for (int row = 1; row <= AnnualFigures::Rows; ++row) {
        const bool category = row != AnnualFigures::YearRow && row != AnnualFigures::TotalRow;
        const QColor colour = category ? rowColour(look.ticked, row - 1) : look.panelText;
        // The year line would start above a tall picture's top.
        const double top = std::max(0.0, grid.top + (row - 2) * grid.rowHeight + kTextDrop);
        for (int column = 1; column <= kAnnualColumns; ++column) {
            // With an offset of 3 the columns show slots 4 to 10. A slot past the end or not in
            // use adds no text, so the number of texts can change with scrolling;
            // StatisticsPicture then repaints the whole picture. The range is tested first, so
            // inUse() is not asked about a slot past the last.
            const int slot = column + offset;
            if (slot > AnnualFigures::Slots || !figures.inUse(slot))
                continue;
            const double value = figures.value(slot, row, kind);
            const double right = grid.left + column * grid.columnWidth;
            // Years are centred in their column and lose any fraction; amounts are aligned right,
            // quantities further in than costs. With a margin of 251, a cost ends about 84 twips
            // before the edge and a quantity 376.5.
            if (row == AnnualFigures::YearRow)
                drawing.texts.push_back({QString::number(qint64(value)), right - grid.columnWidth / 2, top,
                                         DrawnText::Centre, colour});
            else if (kind == AnnualFigures::Cost)
                drawing.texts.push_back({formatPattern(value, QStringLiteral("###,##0.00")),
                                         right - grid.margin / 3, top, DrawnText::Right, colour});
            else
                drawing.texts.push_back({formatPattern(value, QStringLiteral("#,##0")),
                                         right - grid.margin * 1.5, top, DrawnText::Right, colour});
        }
    }
    return drawing;
}

// Measures the text on each call, as paintTable() needs; StatisticsPicture passes its remembered
// widths to the other overload.
QRectF textBounds(const DrawnText& text, const QFontMetricsF& metrics, double twipsPerPixel)
{
    return textBounds(text, metrics.horizontalAdvance(text.text), metrics.height(), twipsPerPixel);
}

// The anchor decides which point of the text x is: a right-aligned text at 1320.5 that is 30
// pixels wide, 450 twips at 15 per pixel, starts at 870.5.
QRectF textBounds(const DrawnText& text, double widthPixels, double heightPixels, double twipsPerPixel)
{
    const double width = widthPixels * twipsPerPixel;
    const double height = heightPixels * twipsPerPixel;
    double left = text.x;
    if (text.anchor == DrawnText::Centre)
        left -= width / 2;
    else if (text.anchor == DrawnText::Right)
        left -= width;
    return QRectF(left, text.top, width, height);
}

// The result keeps its fractions; callers that need whole pixels round it themselves.
QRectF pixelBounds(const QRectF& twips, double twipsPerPixel)
{
    const double scale = 1 / twipsPerPixel;
    return QRectF(twips.topLeft() * scale, twips.size() * scale);
}

void paintGrid(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel)
{
    paintGridWhere(painter, drawing, twipsPerPixel, [](const QLineF&) { return true; });
}

void paintGrid(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel, const QRegion& area)
{
    // A one-pixel line covers at most the pixels around its ends' box.
    paintGridWhere(painter, drawing, twipsPerPixel, [&area](const QLineF& line) {
        // A level or upright rule makes a box without height or width, which would meet no area;
        // widening it by a pixel on each side gives it one. The filter is for rules only, the box
        // is drawn in any case.
        return area.intersects(
            QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

void paintText(QPainter& painter, const DrawnText& text, const QRectF& pixelBounds, double ascent)
{
    painter.setPen(text.colour);
    // drawText() with a point takes the baseline, not the top, so the ascent is added.
    painter.drawText(QPointF(pixelBounds.left(), pixelBounds.top() + ascent), text.text);
}

void paintTable(QPainter& painter, const TableDrawing& drawing, double twipsPerPixel)
{
    // Painting changes the pen and the brush; saving and restoring gives the caller its painter
    // back as it was. The texts are measured with the font the caller has set on it.
    painter.save();
    paintGrid(painter, drawing, twipsPerPixel);
    const QFontMetricsF metrics(painter.font());
    for (const DrawnText& text : drawing.texts)
        paintText(painter, text, pixelBounds(textBounds(text, metrics, twipsPerPixel), twipsPerPixel),
                  metrics.ascent());
    painter.restore();
}

} // namespace odova
