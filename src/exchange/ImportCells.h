// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace odova::exchange {

// How converted values become the cells of new rows, as the grid stores
// typed cells.

// Dates in the data files' form; each day's text is made once for all the
// files of an import.
class DateCells {
public:
    QString text(QDate date);

private:
    QHash<qint64, QString> m_texts; // by Julian day
};

// Plain number text; empty for nothing, and for a value beyond the double
// range (a price over a fuel near 0).
QString numberCell(std::optional<double> value);

// The texts that are more than blanks, joined by "; ".
QString joinedTexts(const QStringList& texts);

} // namespace odova::exchange
