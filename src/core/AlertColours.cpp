#include "core/AlertColours.h"

#include <cmath>

namespace odova {

QColor EarlyWarningColour()
{
    return QColor(255, 255, 0);
}

QColor dueColour()
{
    return QColor(255, 0, 0);
}

QColor buttonGrey()
{
    return QColor(192, 192, 192);
}

QColor colourFromNumber(double number)
{
    const auto value = static_cast<qint64>(std::clamp(std::floor(number), 0.0, double(0xFFFFFF)));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColourPair dueColours()
{
    return {Qt::white, dueColour()};
}

ColourPair warningColours()
{
    return {Qt::black, EarlyWarningColour()};
}

} // namespace odova
