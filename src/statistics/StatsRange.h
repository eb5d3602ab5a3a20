// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <optional>

namespace odova {

class CellValue;

// The date range of a statistics run, read once from the range boxes.
struct StatsRange {
    QDate start;
    QDate end;
};

// The date of an entry when it counts in the range: a valid date from the
// start date to the end date, both included; nothing otherwise.
std::optional<QDate> DateInStatsRange(const CellValue& dateCell, const StatsRange& range, QDate today);

} // namespace odova
