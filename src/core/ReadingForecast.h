// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "core/CellValue.h"

namespace odova {

class CategoryTable;

// How fast a vehicle's readings climb, from its own fill-ups: miles,
// kilometres or hours per day, and its last fill-up (`to`, `reading`)
// where a forecast starts.
struct ReadingPace {
    QDate to;
    double reading = 0;
    double perDay = 0;
};

// The pace over the fill-ups of the last 90 days of entries, or over the
// last ten fill-ups when those days hold fewer. Nothing from fewer than two
// fill-ups, from fill-ups of one day, or when the readings do not climb.
// Today places a date typed without a year.
std::optional<ReadingPace> readingPace(const CategoryTable& fuel, QDate today);

// The pace from a vehicle's Fuel file (base name + ".V-1"); nothing when
// the file is missing or cannot be read: a forecast only informs, and the
// Fuel table reports its own file's faults when it is shown.
std::optional<ReadingPace> vehicleReadingPace(const QString& baseName, QDate today);

// The day an alert is expected to fall due: the day its due reading is
// reached at the pace, or its due date when that comes first. Nothing for
// an alert without a due reading or without a pace to reach it.
std::optional<QDate> forecastDueDate(const std::optional<ReadingPace>& pace, const CellValue& dueDate,
                                     const CellValue& dueReading, QDate today);

// The earliest forecast of a vehicle's Alerts table, for its list's light.
std::optional<QDate> earliestForecast(const std::optional<ReadingPace>& pace, const CategoryTable& alerts,
                                      QDate today);
// The same from the vehicle's own files.
std::optional<QDate> vehicleEarliestForecast(const QString& baseName, QDate today);

// The forecast as the Alerts table and the vehicle list show it:
// "about 3/14/2027" in the user's date order, empty without one.
QString forecastText(const std::optional<QDate>& date);

// The forecast texts of an Alerts table at one pace. A text is kept with
// the cells it came from, so a repaint formats no date again and an edited
// row gets its new forecast.
class AlertForecasts {
public:
    void setPace(std::optional<ReadingPace> pace);
    const std::optional<ReadingPace>& pace() const { return m_pace; }
    const QString& text(const CategoryTable& alerts, int row, QDate today) const;

private:
    struct Kept {
        CellValue dueDate;
        CellValue dueReading;
        QString text;
        bool filled = false;
    };
    std::optional<ReadingPace> m_pace;
    mutable std::vector<Kept> m_kept;
};

} // namespace odova
