#pragma once

#include "core/AlertColours.h"

#include <QString>
#include <functional>

class QWidget;

namespace odova {

// What the windows opened from the main window may ask of it while open.
struct MainWindowLink {
    QWidget* window = nullptr; // to place other windows over
    std::function<void(const QString& caption)> setCaption;
    // The current colours of the "Alerts" category button.
    std::function<ColourPair()> alertsButtonColours;
    // Runs SetAlerts for the current vehicle and colours the "Alerts" button.
    std::function<void()> updateAlertsButton;
    // Gives the grid's visible columns the titles and formats of the column
    // layout again and redraws it (after a change of units).
    std::function<void()> refreshGridTitles;
};

} // namespace odova
