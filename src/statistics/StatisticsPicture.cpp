// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/StatisticsPicture.h"

#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace odova {

namespace {

// Measured texts kept at most; the annual history's scrolling brings new ones.
constexpr qsizetype kMaxAdvances = 4096;

} // namespace

StatisticsPicture::StatisticsPicture(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The tables' headings and totals take the grey panel's text colour, so
    // the picture is a grey panel, the desktop's button colour on a dark one.
    setPanelBackground(*this, greyPanelColours());
}

void StatisticsPicture::setDrawing(TableDrawing drawing)
{
    // A hidden picture takes the full path, so its texts are not measured until their bounds are
    // needed.
    if (isVisible() && sameGrid(drawing)) {
        updateChangedTexts(drawing);
    } else {
        m_bounds.clear();
        update();
    }
    // Stored last, because both the grid comparison and updateChangedTexts still read the old
    // drawing.
    m_drawing = std::move(drawing);
}

void StatisticsPicture::clear()
{
    m_drawing.reset();
    m_bounds.clear();
    update();
}

double StatisticsPicture::twipsPerPixel() const
{
    return odova::twipsPerPixel(logicalDpiOf(*this));
}

double StatisticsPicture::widthTwips() const
{
    return width() * twipsPerPixel();
}

double StatisticsPicture::heightTwips() const
{
    return height() * twipsPerPixel();
}

bool StatisticsPicture::sameGrid(const TableDrawing& drawing) const
{
    // Equal text counts let updateChangedTexts compare old and new texts by index.
    return m_drawing && m_drawing->box == drawing.box && m_drawing->fill == drawing.fill &&
           m_drawing->rules == drawing.rules && m_drawing->texts.size() == drawing.texts.size();
}

// Both where a changed text was and where it goes are repainted.
void StatisticsPicture::updateChangedTexts(const TableDrawing& drawing)
{
    // Copied, not referenced: measuredBounds may empty m_bounds when the scale has changed.
    const std::vector<QRectF> before = currentBounds();
    std::vector<QRectF> after = measuredBounds(drawing);
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
        if (drawing.texts[i] == m_drawing->texts[i])
            continue;
        update(paintedArea(before[i]));
        update(paintedArea(after[i]));
    }
    m_bounds = std::move(after);
}

std::vector<QRectF> StatisticsPicture::measuredBounds(const TableDrawing& drawing)
{
    const double tpp = twipsPerPixel();
    // The stored scale starts at 0, so the first measuring also passes through here.
    if (tpp != m_measuredTwipsPerPixel)
        forgetMeasures();
    m_measuredTwipsPerPixel = tpp;
    const double height = QFontMetricsF(font()).height();
    m_reach = height / 2;
    std::vector<QRectF> bounds;
    bounds.reserve(drawing.texts.size());
    for (const DrawnText& text : drawing.texts)
        bounds.push_back(pixelBounds(textBounds(text, advanceOf(text.text), height, tpp), tpp));
    return bounds;
}

const std::vector<QRectF>& StatisticsPicture::currentBounds()
{
    if (m_bounds.empty() && m_drawing)
        m_bounds = measuredBounds(*m_drawing);
    return m_bounds;
}

// Italic and accented glyphs may reach a little past the advance and the line.
QRect StatisticsPicture::paintedArea(const QRectF& bounds) const
{
    // With a 16-pixel line m_reach is 8, so bounds from x 20 to 60 are repainted from 12 to 68.
    // Rounding goes outwards to whole pixels.
    return bounds.adjusted(-m_reach, -1, m_reach, 1).toAlignedRect();
}

double StatisticsPicture::advanceOf(const QString& text)
{
    if (const auto found = m_advances.constFind(text); found != m_advances.cend())
        return *found;
    // A full cache is emptied at once; texts still in use are simply measured again.
    if (m_advances.size() >= kMaxAdvances)
        m_advances.clear();
    const double advance = QFontMetricsF(font()).horizontalAdvance(text);
    m_advances.insert(text, advance);
    return advance;
}

void StatisticsPicture::forgetMeasures()
{
    m_advances.clear();
    m_bounds.clear();
}

void StatisticsPicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetMeasures();
    QWidget::changeEvent(event);
}

// Only the texts that reach into the area to repaint are drawn.
void StatisticsPicture::paintEvent(QPaintEvent* event)
{
    if (!m_drawing)
        return;
    // Fetched before the loop, as this also sets m_reach, which paintedArea needs.
    const std::vector<QRectF>& bounds = currentBounds();
    QPainter painter(this);
    painter.setFont(font());
    const double ascent = QFontMetricsF(font()).ascent();
    paintGrid(painter, *m_drawing, twipsPerPixel(), event->region());
    for (std::size_t i = 0; i < m_drawing->texts.size(); ++i) {
        if (event->region().intersects(paintedArea(bounds[i])))
            paintText(painter, m_drawing->texts[i], bounds[i], ascent);
    }
}

} // namespace odova
