// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvHeader.h"

#include <algorithm>

namespace odova::exchange {

namespace {

// Letters and digits only, without case.
QString folded(QStringView text)
{
    QString name;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            name += c;
    }
    return name.toCaseFolded();
}

struct FieldName {
    const char* name;
    CsvField field;
    VolumeUnit volume = VolumeUnit::Native;
};

constexpr FieldName kFieldNames[] = {
    {"date", CsvField::Date},
    {"fuelupdate", CsvField::Date},
    {"odometer", CsvField::Odometer},
    {"odo", CsvField::Odometer},
    {"startodometer", CsvField::StartOdometer},
    {"gallons", CsvField::Quantity, VolumeUnit::UsGallon},
    {"liters", CsvField::Quantity, VolumeUnit::Litre},
    {"litres", CsvField::Quantity, VolumeUnit::Litre},
    {"quantity", CsvField::Quantity},
    {"qty", CsvField::Quantity},
    {"fuelconsumed", CsvField::Quantity},
    {"cost", CsvField::Cost},
    {"totalcost", CsvField::Cost},
    {"totalprice", CsvField::Cost},
    {"price", CsvField::Price},
    {"notes", CsvField::Notes},
    {"note", CsvField::Notes},
    {"partial", CsvField::Partial},
    {"ispartial", CsvField::Partial},
    {"isfilltofull", CsvField::FillToFull},
    {"full", CsvField::FillToFull},
    {"fulltank", CsvField::FillToFull},
    {"missed", CsvField::Missed},
    {"missedfuelup", CsvField::Missed},
    {"missedfillup", CsvField::Missed},
    {"description", CsvField::Description},
    {"mechanic", CsvField::Mechanic},
    {"duedate", CsvField::DueDate},
    {"dueodometer", CsvField::DueOdometer},
    {"duereading", CsvField::DueOdometer},
    {"category", CsvField::Kind},
    {"type", CsvField::Kind},
};

// The word in brackets or after a slash, folded.
QString unitWord(QStringView header)
{
    qsizetype at = header.indexOf(u'(');
    if (at < 0)
        at = header.indexOf(u'/');
    return at < 0 ? QString() : folded(header.mid(at));
}

// The distance an efficiency column's name counts in.
DistanceUnit efficiencyDistance(const QString& name)
{
    if (name == QLatin1String("mpg"))
        return DistanceUnit::Mile;
    if (name == QLatin1String("l100km") || name == QLatin1String("kml"))
        return DistanceUnit::Kilometre;
    return DistanceUnit::Native;
}

bool isReading(CsvField field)
{
    return field == CsvField::Odometer || field == CsvField::StartOdometer || field == CsvField::DueOdometer;
}

} // namespace

DistanceUnit distanceUnitIn(QStringView header)
{
    const QString word = unitWord(header);
    if (word == QLatin1String("km") || word == QLatin1String("kilometers") ||
        word == QLatin1String("kilometres"))
        return DistanceUnit::Kilometre;
    if (word == QLatin1String("mi") || word == QLatin1String("miles"))
        return DistanceUnit::Mile;
    return DistanceUnit::Native;
}

VolumeUnit volumeUnitIn(QStringView header)
{
    const QString word = unitWord(header);
    if (word == QLatin1String("l") || word == QLatin1String("liters") || word == QLatin1String("litres"))
        return VolumeUnit::Litre;
    if (word == QLatin1String("gal") || word == QLatin1String("gallons") || word == QLatin1String("usgal"))
        return VolumeUnit::UsGallon;
    if (word == QLatin1String("impgal") || word == QLatin1String("ukgal"))
        return VolumeUnit::ImperialGallon;
    return VolumeUnit::Native;
}

CsvHeader::CsvHeader(const QStringList& names)
{
    m_columns.fill(-1);
    DistanceUnit byEfficiency = DistanceUnit::Native;
    for (int column = 0; column < names.size(); ++column) {
        const QString& text = names[column];
        const qsizetype open = text.indexOf(u'(');
        const QString name = folded(open < 0 ? QStringView(text) : QStringView(text).left(open));
        take(name, text, column);
        if (byEfficiency == DistanceUnit::Native)
            byEfficiency = efficiencyDistance(name);
    }
    if (m_units.distance == DistanceUnit::Native)
        m_units.distance = byEfficiency;
}

QString CsvHeader::item(const QStringList& record, CsvField field) const
{
    const int at = column(field);
    return at >= 0 && at < record.size() ? record[at] : QString();
}

void CsvHeader::take(const QString& name, const QString& header, int column)
{
    const auto* known =
        std::find_if(std::begin(kFieldNames), std::end(kFieldNames),
                     [&](const FieldName& field) { return name == QLatin1String(field.name); });
    if (known == std::end(kFieldNames) || has(known->field))
        return;
    m_columns[std::size_t(known->field)] = column;
    if (known->field == CsvField::Quantity)
        m_units.volume = known->volume != VolumeUnit::Native ? known->volume : volumeUnitIn(header);
    if (isReading(known->field) && m_units.distance == DistanceUnit::Native)
        m_units.distance = distanceUnitIn(header);
}

} // namespace odova::exchange
