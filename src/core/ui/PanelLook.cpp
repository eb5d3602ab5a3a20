#include "core/ui/PanelLook.h"

#include <QPushButton>

namespace odova {

namespace {

QString rgb(const QColor& colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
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
    button.setStyleSheet(
        QStringLiteral(
            "QPushButton { color: %1; background-color: %2; border: 2px outset %2; padding: 1px 4px; }"
            "QPushButton:checked, QPushButton:pressed { border-style: inset; }"
            "QPushButton:disabled { color: rgb(128, 128, 128); }"
            "QPushButton:focus { outline: 1px dotted %1; }")
            .arg(rgb(colours.text), back));
}

ColourPair panelColours(const QPushButton& button)
{
    const QPalette& palette = button.palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
}

} // namespace odova
