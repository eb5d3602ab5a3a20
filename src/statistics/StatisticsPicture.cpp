#include "statistics/StatisticsPicture.h"

#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"

#include <QPainter>

namespace odova {

StatisticsPicture::StatisticsPicture(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The tables' headings and totals are black, so the picture is grey
    // under any desktop palette.
    setPanelBackground(*this, greyPanelColours());
}

void StatisticsPicture::setDrawing(TableDrawing drawing)
{
    m_drawing = std::move(drawing);
    update();
}

void StatisticsPicture::clear()
{
    m_drawing.reset();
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

void StatisticsPicture::paintEvent(QPaintEvent*)
{
    if (!m_drawing)
        return;
    QPainter painter(this);
    painter.setFont(font());
    paintTable(painter, *m_drawing, twipsPerPixel());
}

} // namespace odova
