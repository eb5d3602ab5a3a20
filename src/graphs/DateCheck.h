// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>

namespace odova {

// The outcome of checking the two date boxes of the graph selection: both
// dates, or the message that refuses them.
struct DateCheck {
    QDate start;
    QDate end;
    QString refusal; // empty when the dates are accepted
};

DateCheck checkGraphDates(const QString& startText, const QString& endText, QDate today);

} // namespace odova
