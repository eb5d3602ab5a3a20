// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "vehicles/VehicleSelection.h"

#include "core/Regional.h"
#include "core/Settings.h"
#include "vehicles/VehicleList.h"
#include "vehicles/VehicleListRules.h"

namespace odova {

namespace {

// The entries of one vehicle, from its first (the file name) on.
void setVehicleEntries(Settings& settings, int first, const VehicleList& list, int row, QDate today)
{
    // Kept as entered so that text which is no valid date can be stored unchanged below.
    const QString& date = list.cell(row, VehicleList::StartDate);
    settings.setEntry(first, list.cell(row, VehicleList::FileName));
    settings.setEntry(first + 1, list.cell(row, VehicleList::Name));
    settings.setEntry(first + 2, list.cell(row, VehicleList::StartReading));
    const auto valid = validDate(date, today);
    // A valid date goes in as the files' form of it; anything else, an empty cell included, is
    // stored as it stands.
    settings.setEntry(first + 3, valid ? storedDateText(*valid) : date);
    settings.setEntry(first + 4, storedType(list.cell(row, VehicleList::Type)));
}

// Must match the entries written by setVehicleEntries, offsets 0 to 4, or the copy back would miss
// some or overrun.
constexpr int kVehicleEntries = 5;

} // namespace

bool isSelectable(const VehicleList& list, int row)
{
    // Only emptiness is tested, so a cell holding a single space counts as filled.
    return !list.cell(row, VehicleList::Name).isEmpty() && !list.cell(row, VehicleList::Type).isEmpty() &&
           !list.cell(row, VehicleList::FileName).isEmpty();
}

QString selectionRefusedText()
{
    return QStringLiteral("A vehicle name, vehicle type, and file name must be entered before selecting (at "
                          "least one of these is missing).");
}

void storeSelectedVehicle(Settings& settings, const VehicleList& list, int row, QDate today)
{
    setVehicleEntries(settings, entry::LastBaseName, list, row, today);
    // Has to follow the line above: it copies the entries just written, and run earlier it would
    // copy the previous vehicle's.
    restoreCurrentVehicle(settings);
    // Relies on the summary entries being consecutive; the last one is included.
    for (int summary = entry::HighestReading; summary <= entry::EarliestDueDate; ++summary)
        settings.setEntry(summary, QString());
}

void setCurrentVehicleFromRow(Settings& settings, const VehicleList& list, int row, QDate today)
{
    // The selected vehicle's own entries stay untouched, which is what lets restoreCurrentVehicle
    // undo this.
    setVehicleEntries(settings, entry::BaseName, list, row, today);
}

void restoreCurrentVehicle(Settings& settings)
{
    for (int offset = 0; offset < kVehicleEntries; ++offset)
        settings.setEntry(entry::BaseName + offset, settings.entry(entry::LastBaseName + offset));
}

} // namespace odova
