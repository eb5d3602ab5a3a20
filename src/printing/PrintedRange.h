// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <optional>

namespace odova {

class Settings;

// The dates a category printout is limited to, both included.
struct PrintedRange {
    QDate first;
    QDate last;
};

// The range of the print settings; it applies only when it is switched on
// and both ends are valid dates.
std::optional<PrintedRange> printedRange(const Settings& settings, QDate today);

} // namespace odova
