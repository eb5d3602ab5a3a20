// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/PanelLook.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>

namespace odova {

namespace {

// The bevel and the padding inside it take four pixels at each side and
// three above and below: the room that layouts give a caption beyond its
// text.
constexpr int kBevel = 2;
constexpr QMargins kContentMargins(4, 3, 4, 3);

QColor halfway(const QColor& from, const QColor& to)
{
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

class PanelProxyStyle : public QProxyStyle {
public:
    // The whole button is drawn here: the application style's own button
    // would draw its gradient face and its own focus frame.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        drawBevel(*button, *painter);
        QStyleOptionButton label = *button;
        label.rect = button->rect.marginsRemoved(kContentMargins);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button->state & State_HasFocus)
            drawFocusFrame(*button, *painter);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_PushButton)
            return size.grownBy(kContentMargins);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // A flat face with light top and left edges and dark bottom and right
    // ones, swapped while the button is down. The edges are halfway to white
    // and to black, so they show on a black or white face too.
    static void drawBevel(const QStyleOption& option, QPainter& painter)
    {
        const QColor face = option.palette.color(QPalette::Button);
        const bool down = option.state & (State_Sunken | State_On);
        const QColor light = halfway(face, Qt::white);
        const QColor dark = halfway(face, Qt::black);
        const QColor& topLeft = down ? dark : light;
        const QColor& bottomRight = down ? light : dark;
        const QRect rect = option.rect;
        painter.fillRect(rect, face);
        for (int i = 0; i < kBevel; ++i) {
            const QRect ring = rect.adjusted(i, i, -i, -i);
            painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), topLeft);
            painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), topLeft);
            painter.fillRect(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), bottomRight);
            painter.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), bottomRight);
        }
    }

    // A dotted frame in the text colour just inside the bevel.
    static void drawFocusFrame(const QStyleOption& option, QPainter& painter)
    {
        painter.save();
        painter.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(option.rect.adjusted(kBevel + 1, kBevel + 1, -kBevel - 2, -kBevel - 2));
        painter.restore();
    }
};

// The style of panel buttons: the application's style, but the button is a
// flat face in its palette's Button colour with a two-pixel bevel, its
// caption in ButtonText and, while it has the focus, a dotted frame in the
// same colour. Drawn directly rather than from a style sheet per button,
// which would cost every window start its parsing and rule matching. One
// instance serves every button; the application owns it.
QStyle* panelStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new PanelProxyStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void setPanelColours(QPushButton& button, const ColourPair& colours)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, colours.back);
    palette.setColor(QPalette::Window, colours.back);
    palette.setColor(QPalette::ButtonText, colours.text);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button.setPalette(palette);
    QFont font = button.font();
    font.setBold(needsBoldText(colours));
    button.setFont(font);
    if (button.style() != panelStyle())
        button.setStyle(panelStyle());
}

ColourPair panelColours(const QPushButton& button)
{
    const QPalette& palette = button.palette();
    return {palette.color(QPalette::Active, QPalette::ButtonText),
            palette.color(QPalette::Active, QPalette::Button)};
}

void setPanelBackground(QWidget& widget, const ColourPair& colours)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colours.back);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colours.text);
        palette.setColor(QPalette::Inactive, role, colours.text);
        palette.setColor(QPalette::Disabled, role, halfway(colours.text, colours.back));
    }
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace odova
