#pragma once

#include "exchange/CsvFields.h"

#include <QString>
#include <QStringList>
#include <array>

namespace odova::exchange {

// The columns of a file's header row by their names (fieldNamed); the
// first column of each field counts. A unit in brackets after a reading's
// or a quantity's name ("Odometer (km)", "Quantity (L)", "Price / L") tells
// the file's units, and so do "Gallons" and "Liters" and an efficiency
// column ("MPG", "L/100Km").
class CsvHeader {
public:
    explicit CsvHeader(const QStringList& names);

    bool has(CsvField field) const { return column(field) >= 0; }
    // The item of a record in that column; empty when there is none.
    QString item(const QStringList& record, CsvField field) const;
    SourceUnits units() const { return m_units; }

private:
    int column(CsvField field) const { return m_columns[std::size_t(field)]; }
    void take(CsvField field, const QString& header, int column);

    std::array<int, std::size_t(CsvField::Count)> m_columns;
    SourceUnits m_units;
};

} // namespace odova::exchange
