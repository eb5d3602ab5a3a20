// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/TitleWrap.h"

#include "graphs/ChartLook.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <cmath>

namespace odova {

namespace {

// The chart's text items add a margin round their text, and the text's
// bounding box may reach a little past its advance.
constexpr double kTextSlack = 4;
// keepBottomTitleWrapped sets this name and bottomTitleItem searches for it.
const QString kBottomTitle = QStringLiteral("BottomTitle");

// May be 0 or less while the chart has no size; wrappedLines then leaves the title on one line.
double innerWidth(const QChart& chart)
{
    const QMargins margins = chart.margins();
    return chart.size().width() - margins.left() - margins.right();
}

} // namespace

QStringList wrappedLines(const QString& title, const QFont& font, double width)
{
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The title comes back exactly as given here, while the path below turns each run of blanks
    // into a single one.
    if (width <= 0 || words.isEmpty())
        return {title};
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line takes any word, which gives an overlong word its own line and keeps empty
        // lines out. At width 100 a text of 96 still fits with the slack of 4, and one of 97
        // starts a new line.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) + kTextSlack <= width) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    return lines << line;
}

QString titleText(const QStringList& lines)
{
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    if (escaped.size() == 1)
        return escaped.first();
    return QStringLiteral("<div align=\"center\">") + escaped.join(QStringLiteral("<br>")) +
           QStringLiteral("</div>");
}

void keepTopTitleWrapped(QChart& chart, const QString& title)
{
    // Setting a title lays the chart out again, even the same title.
    const auto wrap = [&chart, title] {
        const QString text = titleText(wrappedLines(title, chart.titleFont(), innerWidth(chart)));
        // The test stops a circle: a new layout can change the geometry, which would call wrap
        // again.
        if (chart.title() != text)
            chart.setTitle(text);
    };
    // The chart is also the context object, so the connection ends with it. The direct call after
    // this handles the size the chart already has.
    QObject::connect(&chart, &QChart::geometryChanged, &chart, wrap);
    wrap();
}

void keepBottomTitleWrapped(QChart& chart, const QString& title, const QFont& font, const QColor& colour)
{
    // As a child of the chart, the item is deleted with it.
    auto* text = new QGraphicsTextItem(&chart);
    text->setObjectName(kBottomTitle);
    text->setFont(font);
    text->setDefaultTextColor(colour);
    // Read once, before place enlarges the margin. Each pass adds the text height to this value,
    // so 20 with a height of 30 stays 50 instead of growing at every resize.
    const int usualMargin = chart.margins().bottom();
    const auto place = [&chart, text, title, usualMargin] {
        // Lifts the width fixed by the last pass, which would otherwise wrap the new lines before
        // they are measured.
        text->setTextWidth(-1);
        text->setHtml(titleText(wrappedLines(title, text->font(), innerWidth(chart))));
        // As wide as its widest line, so the others centre under it.
        text->setTextWidth(text->document()->idealWidth());
        const QSizeF size = text->boundingRect().size();
        QMargins margins = chart.margins();
        margins.setBottom(usualMargin + int(std::ceil(size.height())));
        // Setting margins can change the layout and bring place back, so equal margins are left
        // alone.
        if (margins != chart.margins())
            chart.setMargins(margins);
        const QRectF area = chart.rect();
        // Half of the usual margin stays free below the text.
        text->setPos(area.center().x() - size.width() / 2, area.bottom() - usualMargin / 2.0 - size.height());
    };
    QObject::connect(&chart, &QChart::geometryChanged, &chart, place);
    place();
}

QGraphicsTextItem* bottomTitleItem(const QChart& chart)
{
    // Other kinds of child items give null from the cast and are passed over.
    for (QGraphicsItem* item : chart.childItems())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            text && text->objectName() == kBottomTitle)
            return text;
    return nullptr;
}

} // namespace odova
