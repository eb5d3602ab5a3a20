#include "core/ui/PanelLook.h"

#include <QPushButton>

namespace odova {

namespace {

QString rgb(const QColor& colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QColor halfway(const QColor& from, const QColor& to)
{
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2,
                  (from.blue() + to.blue()) / 2);
}

} // namespace

void setPanelColours(QPushButton& button, const ColourPair& colours)
{
    // The palette keeps the colours for panelColours(); the style sheet draws them.
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, colours.back);
    palette.setColor(QPalette::Window, colours.back);
    palette.setColor(QPalette::ButtonText, colours.text);
    button.setPalette(palette);
    const QString back = rgb(colours.back);
    const QString weight = needsBoldText(colours) ? QStringLiteral("bold") : QStringLiteral("normal");
    button.setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; background-color: %2; border: 2px outset %2; padding: 1px 2px;"
            " font-weight: %3; }"
            "QPushButton:checked, QPushButton:pressed { border-style: inset; }"
            "QPushButton:disabled { color: rgb(128, 128, 128); }"
            "QPushButton:focus { outline: 1px dotted %1; }")
            .arg(rgb(colours.text), back, weight));
}

ColourPair panelColours(const QPushButton& button)
{
    const QPalette& palette = button.palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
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
