// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFixtures.h"

namespace odova::test {

namespace {

// Written by FuelioBackup::bytes() when a test gives no category. The default typeId of a
// FuelioCost, "1", therefore names "Service".
const QList<std::pair<QString, QString>> kFuelioCategories{
    {"1", "Service"}, {"2", "Maintenance"}, {"3", "Insurance"}, {"4", "Registration"}, {"5", "Parking"},
    {"6", "Wash"},    {"7", "Tolls"},       {"8", "Tickets"},   {"9", "Tuning"}};

// Fuelio's section lines are quoted like any other item, so this gives "## Log" with its quotes
// and a line end, while drivvoSection() writes its line bare.
QByteArray sectionLine(const char* name)
{
    return quotedLine({QString::fromLatin1(name)});
}

// Each item in the column the header names; the first of equal names.
QByteArray placedLine(const QStringList& header, const DrivvoRow& row)
{
    // One empty string per column, so a column the row does not name is still written as "" and
    // the later items keep their places.
    QStringList items(header.size());
    for (auto item = row.begin(); item != row.end(); ++item) {
        const qsizetype at = header.indexOf(item.key());
        // A misspelt name, or an English name under the Russian header, stops the run here;
        // otherwise the item would be lost and the test would read a file that lacks it.
        if (at < 0)
            qFatal("no column %s", qPrintable(item.key()));
        items[at] = item.value();
    }
    return quotedLine(items);
}

// Without rows the section is left out altogether, its section line and header included, so a test
// cannot get a header with nothing under it.
QByteArray drivvoSection(const char* line, const QStringList& header, const QList<DrivvoRow>& rows)
{
    if (rows.isEmpty())
        return QByteArray();
    QByteArray bytes = QByteArray(line) + "\r\n" + quotedLine(header);
    for (const DrivvoRow& row : rows)
        bytes += placedLine(header, row);
    return bytes;
}

} // namespace

// Quotes inside an item are doubled, so 5" pipe becomes "5"" pipe". The replacement works on a
// copy because replace() changes its string in place. An item may hold the separator, as it stands
// between quotes.
QByteArray quotedLine(const QStringList& items, QChar separator)
{
    QStringList quoted;
    for (const QString& item : items)
        quoted << u'"' + QString(item).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(separator).toUtf8() + "\r\n";
}

// The marker itself is kept: "abcabc" cut after "b" gives "ab". If the marker does not occur, the
// bytes come back whole, so a mistyped marker yields a file that is not cut.
QByteArray cutAfter(const QByteArray& bytes, const QByteArray& marker)
{
    const qsizetype at = bytes.indexOf(marker);
    return at < 0 ? bytes : bytes.first(at + marker.size());
}

// Sets all three values at once, so a later call replaces an earlier one. Like the other setters
// it returns the object itself, so calls can be chained.
FuelioBackup& FuelioBackup::vehicle(const QString& distUnit, const QString& fuelUnit,
                                    const QString& dateFormat)
{
    m_distUnit = distUnit;
    m_fuelUnit = fuelUnit;
    m_dateFormat = dateFormat;
    return *this;
}

FuelioBackup& FuelioBackup::fillup(const FuelioFillup& fillup)
{
    m_fillups << fillup;
    return *this;
}

// The first category given replaces the whole starting list instead of adding to it. A test that
// needs some of those as well must give them itself.
FuelioBackup& FuelioBackup::category(const QString& id, const QString& name)
{
    m_categories.append({id, name});
    return *this;
}

FuelioBackup& FuelioBackup::cost(const FuelioCost& cost)
{
    m_costs << cost;
    return *this;
}

// Writes all four sections with their headers even when no fill-up or cost was given. Amounts are
// written as the test gave them; the units change only the unit codes and the column names, never
// the numbers.
QByteArray FuelioBackup::bytes() const
{
    const bool miles = m_distUnit == u'1';
    // US and imperial gallons share the name "gal" in the header, so only the FuelUnit item of the
    // vehicle section tells them apart.
    const QString fuel = m_fuelUnit == u'0' ? "litres" : "gal";
    QByteArray bytes = sectionLine("## Vehicle") +
                       quotedLine({"Name", "Description", "DistUnit", "FuelUnit", "ConsumptionUnit",
                                   "ImportCSVDateFormat", "VIN", "Insurance", "Plate", "Make", "Model",
                                   "Year", "TankCount", "Tank1Type", "Tank2Type", "Active"}) +
                       quotedLine({"Van", "", m_distUnit, m_fuelUnit, "0", m_dateFormat, "", "", "", "Ford",
                                   "Transit", "2019", "1", "100", "0", "1"});
    bytes += sectionLine("## Log") +
             quotedLine({"Data", miles ? "Odo (mi)" : "Odo (km)", "Fuel (" + fuel + ")", "Full",
                         "Price (optional)", miles ? "mpg (optional)" : "l/100km (optional)",
                         "latitude (optional)", "longitude (optional)", "City (optional)", "Notes (optional)",
                         "Missed", "TankNumber", "FuelType", "VolumePrice", "StationID (optional)",
                         "ExcludeDistance", "UniqueId", "TankCalc"});
    // One counter serves fill-ups and costs, so no UniqueId occurs twice. It is raised before use:
    // two fill-ups get 101 and 102, and the first cost gets 103.
    int id = 100;
    // The items must stay in the order of the header above, as nothing checks them against it. The
    // consumption column holds a plain "0", not a value worked out from the fill-up.
    for (const FuelioFillup& f : m_fillups)
        bytes += quotedLine({f.date, f.odo, f.fuel, f.full, f.price, "0", "", "", "", f.notes, f.missed, "1",
                             "100", f.volumePrice, "0", "0.0", QString::number(++id), "0.0"});
    bytes += sectionLine("## CostCategories") + quotedLine({"CostTypeID", "Name", "priority", "color"});
    for (const auto& [typeId, name] : m_categories.isEmpty() ? kFuelioCategories : m_categories)
        bytes += quotedLine({typeId, name, "0", ""});
    bytes +=
        sectionLine("## Costs") + quotedLine({"CostTitle", "Date", "Odo", "CostTypeID", "Notes", "Cost",
                                              "flag", "idR", "read", "RemindOdo", "RemindDate", "isTemplate",
                                              "RepeatOdo", "RepeatMonths", "isIncome", "UniqueId"});
    for (const FuelioCost& c : m_costs)
        bytes += quotedLine({c.title, c.date, c.odo, c.typeId, c.notes, c.cost, "0", "0", "0", c.remindOdo,
                             c.remindDate, c.isTemplate, "0", "0", c.isIncome, QString::number(++id)});
    return bytes;
}

// The row is only stored here. Its column names are checked in bytes(), so a wrong one stops the
// run there and not at this call.
DrivvoExport& DrivvoExport::refuelling(const DrivvoRow& row)
{
    m_refuellings << row;
    return *this;
}

DrivvoExport& DrivvoExport::service(const DrivvoRow& row)
{
    m_services << row;
    return *this;
}

DrivvoExport& DrivvoExport::expense(const DrivvoRow& row)
{
    m_expenses << row;
    return *this;
}

// Price, total cost, volume and the full-tank column each occur three times, once per fuel. A
// row's item goes to the first column of that name, so a test can fill these for the first fuel
// only.
QStringList DrivvoExport::refuellingHeader() const
{
    if (m_language == DrivvoLanguage::Russian)
        return {"Одометр (км)",
                "Дата",
                "Топливо",
                "Цена / л",
                "Общая стоимость",
                "Объем",
                "Полный бак?",
                "Второе топливо",
                "Цена / л",
                "Общая стоимость",
                "Объем",
                "Полный бак?",
                "Третье топливо",
                "Цена / л",
                "Общая стоимость",
                "Объем",
                "Полный бак?",
                "Средний расход",
                "Расстояние",
                "Цена за км",
                "Тип зарядки",
                "Время зарядки",
                "Уровень",
                "Азс",
                "Водитель",
                "Причина",
                "Способ оплаты",
                "Примечание",
                "Пропущенная заправка",
                "Автомобиль"};
    return {"Odometer (km)",
            "Date",
            "Fuel",
            "Price / L",
            "Total cost",
            "Volume",
            "Tank filled up?",
            "Second fuel",
            "Price / L",
            "Total cost",
            "Volume",
            "Tank filled up?",
            "Third fuel",
            "Price / L",
            "Total cost",
            "Volume",
            "Tank filled up?",
            "Average",
            "Distance",
            "Cost per km",
            "Charging type",
            "Charging time",
            "Level",
            "Gas station",
            "Driver",
            "Reason",
            "Payment method",
            "Notes",
            "Missed refuelling",
            "Vehicle"};
}

QStringList DrivvoExport::serviceHeader() const
{
    if (m_language == DrivvoLanguage::Russian)
        return {"Одометр (км)", "Дата",     "Общая стоимость", "Тип услуги",
                "Место",        "Водитель", "Способ оплаты",   "Примечание"};
    return {"Odometer (km)", "Date",   "Total cost",     "Type of service",
            "Place",         "Driver", "Payment method", "Notes"};
}

// The reason, in seventh place, moves the payment method to eighth and the notes to ninth; in the
// service section those two are seventh and eighth.
QStringList DrivvoExport::expenseHeader() const
{
    if (m_language == DrivvoLanguage::Russian)
        return {"Одометр (км)", "Дата",    "Общая стоимость", "Тип расхода", "Место",
                "Водитель",     "Причина", "Способ оплаты",   "Примечание"};
    return {"Odometer (km)", "Date",           "Total cost", "Type of expense", "Place", "Driver",
            "Reason",        "Payment method", "Notes"};
}

// The sections come in this order whatever the order of the calls that added the rows. An export
// with no rows at all is empty.
QByteArray DrivvoExport::bytes() const
{
    return drivvoSection("##Refuelling", refuellingHeader(), m_refuellings) +
           drivvoSection("##Service", serviceHeader(), m_services) +
           drivvoSection("##Expense", expenseHeader(), m_expenses);
}

} // namespace odova::test
