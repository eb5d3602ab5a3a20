// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/VehicleAlerts.h"

#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/SafeBaseName.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleSelection.h"

namespace odova {

namespace {

// The summary of the vehicle named by entry 16; a vehicle without a usable
// file name has no data files and so no summary.
void loadSummary(AppState& state)
{
    if (isSafeBaseName(state.settings.entry(entry::BaseName))) {
        LoadAlertSummary(state);
        return;
    }
    // Relies on the summary entries being numbered consecutively from HighestReading to
    // EarliestDueDate.
    for (int summary = entry::HighestReading; summary <= entry::EarliestDueDate; ++summary)
        state.settings.setEntry(summary, QString());
}

} // namespace

void EvaluateListAlerts(AppState& state, const VehicleList& list, VehicleAlertStates& states, QDate today)
{
    Settings& settings = state.settings;
    // SetAlerts gives the rule; its answer for the current vehicle is kept.
    const QString currentState = settings.entry(entry::AlertState);
    for (int row = 1; row <= VehicleList::Rows; ++row) {
        setCurrentVehicleFromRow(settings, list, row, today);
        if (!isSafeBaseName(settings.entry(entry::BaseName)))
            continue;
        // A vehicle whose header cannot be read (reported) shows no alert
        // rather than the summary of the vehicle before it.
        if (!LoadAlertSummary(state))
            continue;
        SetAlerts(state, false, today);
        const QString fired = settings.entry(entry::AlertState);
        if (fired == QLatin1String("1") || fired == QLatin1String("2"))
            states.at(std::size_t(row - 1)) = fired.toInt();
    }
    restoreCurrentVehicle(settings);
    settings.setEntry(entry::AlertState, currentState);
    loadSummary(state);
}

ColourPair openingLightColours(const ColourPair& alertsButton)
{
    if (alertsButton.back == dueColour())
        return dueColours();
    if (alertsButton.back == EarlyWarningColour())
        return warningColours();
    return greyPanelColours();
}

ColourPair alertLightColours(const QString& alertState)
{
    if (alertState == QLatin1String("2"))
        return warningColours();
    if (alertState == QLatin1String("1"))
        return dueColours();
    return greyPanelColours();
}

ColourPair nameCellColours(int alertState)
{
    if (alertState == 2)
        return warningColours();
    if (alertState == 1)
        return dueColours();
    return plainCellColours();
}

} // namespace odova
