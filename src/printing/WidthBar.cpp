// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/WidthBar.h"

#include "core/AlertColours.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/WindowPlacement.h"

#include <QMouseEvent>
#include <QPainter>

namespace odova {

namespace {

// Draws a bar that shows column widths to scale, with a title and a percentage in each column. The
// owner passes all three lists together to setColumns, which keeps copies and schedules a repaint.
// Painting asks dividerX for each position, so the dividers follow the bar's current width when it
// is resized. Text offsets are held in twips and converted for the screen at each use.
constexpr int kTextTopTwips = 30;
constexpr int kTextIndentTwips = 20;
// Wide enough that a 7 % column holds a title such as "L/100Km".
constexpr int kBarWidthInCharacters = 110;

} // namespace

WidthBar::WidthBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WhiteBar"));
    // Black on white as a page, or a dark desktop's text on its box colour.
    const ColourPair page = plainCellColours();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, page.back);
    colours.setColor(QPalette::WindowText, page.text);
    setPalette(colours);
    // A plain child widget does not paint its Window colour unless told to; Qt now fills it before
    // paintEvent runs.
    setAutoFillBackground(true);
}

void WidthBar::setColumns(const std::vector<int>& widths, const QStringList& titles,
                          const QStringList& percents)
{
    m_widths = widths;
    m_titles = titles;
    m_percents = percents;
    update();
}

// Adds up the widths left of the divider, so divider 0 is the left edge. With widths 70 and 130 on
// a bar 500 pixels wide, divider 2 lies at 500 * 200 / 1000 = 100.
int WidthBar::dividerX(int divider) const
{
    int total = 0;
    for (int column = 0; column < divider && column < int(m_widths.size()); ++column)
        total += m_widths[std::size_t(column)];
    // Dividing once, after the sum, keeps rounding losses from adding up column by column; the
    // 64-bit product cannot overflow first.
    return int(qint64(width()) * total / 1000);
}

QSize WidthBar::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int top = screenTwipsToPixels(kTextTopTwips, *this);
    return {metrics.averageCharWidth() * kBarWidthInCharacters, top * 2 + metrics.height() * 2};
}

void WidthBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int top = screenTwipsToPixels(kTextTopTwips, *this);
    const int indent = screenTwipsToPixels(kTextIndentTwips, *this);
    const int lineHeight = fontMetrics().height();
    for (int column = 0; column < int(m_titles.size()); ++column) {
        const int left = dividerX(column);
        if (column > 0)
            painter.drawLine(left, 0, left, height());
        const int x = left + indent;
        painter.drawText(x, top + fontMetrics().ascent(), m_titles[column]);
        // value() gives an empty string when there are fewer percentages than titles, where an
        // index would be out of range.
        painter.drawText(x, top + lineHeight + fontMetrics().ascent(), m_percents.value(column));
    }
}

void WidthBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !(event->modifiers() & Qt::ShiftModifier))
        return QWidget::mousePressEvent(event);
    try {
        const QFont shown = font();
        tellUser(shown.family() + QStringLiteral(", ") + QString::number(shown.pointSizeF()) +
                 QStringLiteral(", bold = ") +
                 (shown.bold() ? QStringLiteral("True") : QStringLiteral("False")));
    } catch (...) {
        ReportError(QStringLiteral("Error displaying printed column adjustment font information"),
                    OdovaError::current(), 1);
    }
}

} // namespace odova
