// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvHeader.h"

namespace odova::exchange {

namespace {

// The distance an efficiency column's name counts in.
DistanceUnit efficiencyDistance(const QString& name)
{
    // The name must come folded, without its slash: "L/100Km" arrives as "l100km" and "km/L" as
    // "kml".
    if (name == QLatin1String("mpg"))
        return DistanceUnit::Mile;
    if (name == QLatin1String("l100km") || name == QLatin1String("kml"))
        return DistanceUnit::Kilometre;
    return DistanceUnit::Native;
}

// The fields whose headers may name the file's distance unit.
bool isReading(CsvField field)
{
    return field == CsvField::Odometer || field == CsvField::StartOdometer || field == CsvField::DueOdometer;
}

VolumeUnit namedVolume(const QString& header)
{
    // The whole header is folded, unit included, so a unit in brackets beats the name: "Gallons
    // (L)" becomes "gallonsl", matches neither name and is read as litres.
    const QString name = foldedName(header);
    if (name == QLatin1String("gallons"))
        return VolumeUnit::UsGallon;
    if (name == QLatin1String("liters") || name == QLatin1String("litres"))
        return VolumeUnit::Litre;
    return volumeUnitIn(header);
}

} // namespace

CsvHeader::CsvHeader(const QStringList& names)
{
    // -1 marks a field without a column; has() and item() rely on it, so it must be set before the
    // first take().
    m_columns.fill(-1);
    DistanceUnit byEfficiency = DistanceUnit::Native;
    for (int column = 0; column < names.size(); ++column) {
        const QString& text = names[column];
        if (const std::optional<CsvField> field = fieldNamed(text))
            take(*field, text, column);
        if (byEfficiency == DistanceUnit::Native)
            byEfficiency = efficiencyDistance(foldedName(text));
    }
    // An efficiency column is only a fallback: "Odometer (km)" with "MPG" stays in kilometres,
    // while a bare "Odometer" with "MPG" gives miles.
    if (m_units.distance == DistanceUnit::Native)
        m_units.distance = byEfficiency;
}

CsvHeader::CsvHeader(const QStringList& names, const std::vector<ColumnChoice>& choices)
{
    m_columns.fill(-1);
    for (std::size_t column = 0; column < choices.size(); ++column) {
        // There may be more choices than names; a column past the last name is still taken, but
        // tells no unit.
        if (choices[column])
            take(*choices[column], column < std::size_t(names.size()) ? names[qsizetype(column)] : QString(),
                 int(column));
    }
}

// A record shorter than the header gives an empty item too. The result points into the record, so
// it must not outlive it.
const QString& CsvHeader::item(const QStringList& record, CsvField field) const
{
    // The record's own text, not a copy: a record is read item by item.
    static const QString none;
    const int at = column(field);
    return at >= 0 && at < record.size() ? record[at] : none;
}

void CsvHeader::take(CsvField field, const QString& header, int column)
{
    // A second column of the same field is dropped along with its unit.
    if (has(field))
        return;
    m_columns[std::size_t(field)] = column;
    // A quantity's unit, else a price's ("Price / L").
    if ((field == CsvField::Quantity || field == CsvField::Price) && m_units.volume == VolumeUnit::Native)
        m_units.volume = namedVolume(header);
    if (isReading(field) && m_units.distance == DistanceUnit::Native)
        m_units.distance = distanceUnitIn(header);
}

} // namespace odova::exchange
