// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <optional>

namespace odova {

class CellValue;

// The date range of one graph, both ends included. Its two dates are read
// once, and so is today, for the whole graph.
class InRange {
public:
    InRange() = default;
    InRange(QDate start, QDate end, QDate today);

    // The date a cell holds when it is a valid date inside the range.
    std::optional<QDate> dateOf(const CellValue& cell) const;

    QDate start() const { return m_start; }
    QDate end() const { return m_end; }

private:
    QDate m_start;
    QDate m_end;
    QDate m_today;
    qint64 m_startDay = 0;
    qint64 m_endDay = -1;
};

} // namespace odova
