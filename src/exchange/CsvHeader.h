// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvFields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace odova::exchange {

// The columns of a file's header row by their names (fieldNamed); the
// first column of each field counts. A unit in brackets after a reading's
// or a quantity's name ("Odometer (km)", "Quantity (L)", "Price / L") tells
// the file's units, and so do "Gallons" and "Liters" and an efficiency
// column ("MPG", "L/100Km").
class CsvHeader {
public:
    explicit CsvHeader(const QStringList& names);
    // The columns as the user chose them, one choice a column; the units
    // still as the names tell them.
    CsvHeader(const QStringList& names, const std::vector<ColumnChoice>& choices);

    // Whether the names tell a date column (or a due date's): else the
    // file's columns are the user's to choose.
    bool knowsDates() const { return has(CsvField::Date) || has(CsvField::DueDate); }

    bool has(CsvField field) const { return column(field) >= 0; }
    // The item of a record in that column; empty when there is none.
    const QString& item(const QStringList& record, CsvField field) const;
    SourceUnits units() const { return m_units; }

private:
    int column(CsvField field) const { return m_columns[std::size_t(field)]; }
    void take(CsvField field, const QString& header, int column);

    std::array<int, std::size_t(CsvField::Count)> m_columns;
    SourceUnits m_units;
};

} // namespace odova::exchange
