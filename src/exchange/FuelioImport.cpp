// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/FuelioImport.h"

#include "core/Categories.h"
#include "exchange/CostTypes.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvSections.h"
#include "exchange/ImportCells.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportGuess.h"

#include <QHash>

namespace odova::exchange {

namespace {

// A section's items by the names of its header, without case and without
// the note in brackets ("Odo (km)" is "odo").
class NamedColumns {
public:
    // Without a header the map stays empty, and item then answers every name with an empty text.
    explicit NamedColumns(const CsvSection& section)
    {
        if (!section.header)
            return;
        const QStringList& names = section.header->fields;
        for (int column = 0; column < names.size(); ++column) {
            const QString name = names[column].section(u'(', 0, 0).trimmed().toCaseFolded();
            // The first of two equal names wins. Names that differ only in their brackets are
            // equal here: of "Fuel (a)" and "Fuel (b)", the second column is never read.
            if (!m_columns.contains(name))
                m_columns.insert(name, column);
        }
    }

    // The name must be given in lower case and without brackets, as the map holds it. A missing
    // column and a row too short for it both give an empty text, so callers cannot tell them
    // apart.
    QString item(const CsvRecord& record, const char* name) const
    {
        const int column = m_columns.value(QLatin1String(name), -1);
        return column >= 0 && column < record.fields.size() ? record.fields[column] : QString();
    }

private:
    QHash<QString, int> m_columns;
};

// Fuelio writes 0 for an amount it was not given.
std::optional<double> given(std::optional<double> value)
{
    // An amount dropped here can be worked out later by amountsOf: with cost 0, quantity 40 and
    // price 1.5, the cost becomes 60. A negative amount is dropped as well.
    return value && *value > 0 ? value : std::nullopt;
}

// Gives the first section of that name, or null. The pointer leads into the vector, which must
// stay unchanged while it is used.
const CsvSection* sectionNamed(const std::vector<CsvSection>& sections, const char* name)
{
    for (const CsvSection& section : sections) {
        if (section.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

// Any other code, or a missing column, leaves the unit as SourceUnits sets it.
SourceUnits unitsOf(const QString& distance, const QString& fuel)
{
    SourceUnits units;
    const QString distanceUnit = distance.trimmed();
    const QString fuelUnit = fuel.trimmed();
    if (distanceUnit == u'0')
        units.distance = DistanceUnit::Kilometre;
    else if (distanceUnit == u'1')
        units.distance = DistanceUnit::Mile;
    if (fuelUnit == u'0')
        units.volume = VolumeUnit::Litre;
    else if (fuelUnit == u'1')
        units.volume = VolumeUnit::UsGallon;
    else if (fuelUnit == u'2')
        units.volume = VolumeUnit::ImperialGallon;
    return units;
}

// Why a row of the costs is none: a reminder's template or an income.
QString whyNotACost(const NamedColumns& columns, const CsvRecord& row)
{
    // Asked first, so a row that is both a template and an income is refused as a template.
    if (isYesWord(columns.item(row, "istemplate")))
        return QStringLiteral("a cost template, not a cost");
    if (isYesWord(columns.item(row, "isincome")))
        return QStringLiteral("an income, not a cost");
    return QString();
}

class FuelioReader {
public:
    // readVehicle runs while the members are still being initialised, as FieldReader needs its
    // date order. It may use only the members declared before m_fields. The categories are read in
    // the body, when their map exists.
    FuelioReader(const CsvFile& file, const std::vector<CsvSection>& sections, QChar decimalMark,
                 SourceRecords& records)
        : m_file(file), m_sections(sections), m_records(records), m_fields(decimalMark, readVehicle())
    {
        readCategories();
    }

    void readLog()
    {
        const CsvSection* log = sectionNamed(m_sections, "Log");
        if (!log)
            return;
        const NamedColumns columns(*log);
        for (const CsvRecord* row : log->rows) {
            // A cut row is refused whole, as its last items may be missing or shortened. The
            // refusal names its line under Fuel, which afterGaps in the fuel conversion takes for
            // a gap, so no distance is counted across it.
            if (m_file.seemsCut(*row, *log->header))
                m_records.refuse(category::Fuel, row->line, kSeemsCut);
            else
                readFillup(columns, *row);
        }
    }

    void readCosts()
    {
        const CsvSection* costs = sectionNamed(m_sections, "Costs");
        if (!costs)
            return;
        const NamedColumns columns(*costs);
        for (const CsvRecord* row : costs->rows) {
            if (m_file.seemsCut(*row, *costs->header))
                m_records.refuse(costTable(columns, *row), row->line, kSeemsCut);
            else
                readCost(columns, *row);
        }
    }

    // A backup has all four sections, and a section it does not read can be
    // cut too: either means the file lacks what it should hold.
    void checkWhole()
    {
        const int lastLine = m_file.records.empty() ? 1 : m_file.records.back().line;
        for (const char* name : {"Vehicle", "Log", "CostCategories", "Costs"}) {
            if (!sectionNamed(m_sections, name))
                m_records.warn(0, lastLine,
                               QStringLiteral("the backup has no \"## %1\" section: it seems cut")
                                   .arg(QLatin1String(name)));
        }
        for (const CsvSection& section : m_sections) {
            // Cut rows of these two are already refused by readLog and readCosts, and would be
            // told twice. The sections are compared by address: a second "Log" section is not
            // read, so its cut rows get a warning.
            const bool read =
                &section == sectionNamed(m_sections, "Log") || &section == sectionNamed(m_sections, "Costs");
            for (const CsvRecord* row : section.rows) {
                if (!read && m_file.seemsCut(*row, *section.header))
                    m_records.warn(0, row->line, kSeemsCut);
            }
        }
    }

private:
    // The units and the date order of the vehicle's first row.
    DateOrder readVehicle()
    {
        const CsvSection* vehicle = sectionNamed(m_sections, "Vehicle");
        if (!vehicle || vehicle->rows.empty())
            return regionalDateOrder();
        const NamedColumns columns(*vehicle);
        const CsvRecord& row = *vehicle->rows.front();
        // Besides returning the date order, this sets the units of the records. Without a vehicle
        // row they stay as they were.
        m_records.units = unitsOf(columns.item(row, "distunit"), columns.item(row, "fuelunit"));
        const QString pattern = columns.item(row, "importcsvdateformat");
        return pattern.trimmed().isEmpty() ? regionalDateOrder() : dateOrderOfPattern(pattern);
    }

    void readCategories()
    {
        // The numbers are trimmed here and at each lookup, so spaces around them do not matter.
        // When a number occurs twice, the later name replaces the earlier.
        const CsvSection* categories = sectionNamed(m_sections, "CostCategories");
        if (!categories)
            return;
        const NamedColumns columns(*categories);
        for (const CsvRecord* row : categories->rows)
            m_categoryNames.insert(columns.item(*row, "costtypeid").trimmed(), columns.item(*row, "name"));
    }

    void readFillup(const NamedColumns& columns, const CsvRecord& row)
    {
        // One FieldReader serves all lines, so startLine comes before a line's first field, and
        // failed is asked after its last.
        m_fields.startLine();
        FillupRecord fillup;
        fillup.line = row.line;
        fillup.date = m_fields.date(columns.item(row, "data"), "date");
        fillup.odometer = m_fields.reading(columns.item(row, "odo"), "odometer");
        fillup.quantity = given(m_fields.optionalNumber(columns.item(row, "fuel"), "fuel"));
        // The column "price" holds the total cost; the price per unit stands in "volumeprice".
        fillup.cost = given(m_fields.optionalNumber(columns.item(row, "price"), "cost"));
        fillup.price = given(m_fields.optionalNumber(columns.item(row, "volumeprice"), "price"));
        fillup.notes = columns.item(row, "notes");
        const QString full = columns.item(row, "full");
        // An empty or missing item counts as a full fill-up; only a text that is no yes makes it
        // partial.
        fillup.partial = !full.trimmed().isEmpty() && !isYesWord(full);
        fillup.missedBefore = isYesWord(columns.item(row, "missed"));
        if (m_fields.failed())
            m_records.refuse(category::Fuel, row.line, m_fields.reason());
        else
            m_records.fillups.push_back(fillup);
    }

    // The type a cost is of: its category's name, else its own title.
    QString costKind(const NamedColumns& columns, const CsvRecord& row) const
    {
        // An unknown number gives an empty name, and so the title is used, as for a category
        // without a name.
        const QString name = m_categoryNames.value(columns.item(row, "costtypeid").trimmed());
        return name.trimmed().isEmpty() ? columns.item(row, "costtitle") : name;
    }

    // Fuelio's own types by their numbers, the user's by their names.
    int costTable(const NamedColumns& columns, const CsvRecord& row) const
    {
        // A number that cannot be read becomes 0. When the lookup answers 0, the cost's kind
        // decides the table.
        const int builtIn = fuelioCostCategory(columns.item(row, "costtypeid").trimmed().toInt());
        return builtIn != 0 ? builtIn : costCategory(costKind(columns, row));
    }

    // One row can give a cost, an alert or both. With 50 paid and a reminder at 20000 it gives
    // both; with 0 paid and that reminder, only the alert; with 0 paid and no reminder, a cost of
    // 0.
    void readCost(const NamedColumns& columns, const CsvRecord& row)
    {
        m_fields.startLine();
        CostRecord cost;
        cost.line = row.line;
        cost.description = columns.item(row, "costtitle");
        cost.kind = costKind(columns, row);
        cost.category = costTable(columns, row);
        // Asked before the fields are read, so that a template or an income is refused for what it
        // is and not for a field in it.
        const QString notACost = whyNotACost(columns, row);
        if (!notACost.isEmpty()) {
            m_records.refuse(cost.category, row.line, notACost);
            return;
        }
        cost.reading = m_fields.reading(columns.item(row, "odo"), "odometer");
        cost.notes = columns.item(row, "notes");
        // The amount does not go through given: a 0 is kept, and a negative amount counts as paid
        // below.
        cost.cost = m_fields.optionalNumber(columns.item(row, "cost"), "cost");
        // A reminder is due at its own date or reading; with nothing paid it
        // is no cost, and its own date may lie years ahead.
        const CostRecord alert = reminderOf(columns, row, cost);
        const bool reminds = alert.date.isValid() || alert.reading;
        const bool paid = cost.cost && *cost.cost != 0;
        // The row's own date is read only when a cost will be kept, so a bad date cannot refuse a
        // row that gives just an alert.
        if (paid || !reminds)
            cost.date = m_fields.date(columns.item(row, "date"), "date");
        // Asked after reminderOf, which reads through the same m_fields: one bad field, the
        // reminder's included, refuses both the cost and the alert. The refusal goes under Alerts
        // whenever there is a reminder, even if something was paid.
        if (m_fields.failed()) {
            m_records.refuse(reminds ? category::Alerts : cost.category, row.line, m_fields.reason());
            return;
        }
        if (paid || !reminds)
            m_records.costs.push_back(cost);
        if (reminds)
            m_records.costs.push_back(alert);
    }

    // The alert a cost's reminder sets (RemindDate, RemindOdo, 0 none); no
    // due date nor reading when it sets none.
    CostRecord reminderOf(const NamedColumns& columns, const CsvRecord& row, const CostRecord& cost)
    {
        CostRecord alert;
        alert.line = row.line;
        alert.category = category::Alerts;
        alert.date = m_fields.optionalDate(columns.item(row, "reminddate"), "reminder date");
        alert.reading = m_fields.reading(columns.item(row, "remindodo"), "reminder odometer");
        // Taken from the cost, so readCost must fill its description and notes before it calls
        // this method.
        alert.description = joinedTexts({cost.description, cost.notes});
        return alert;
    }

    const CsvFile& m_file;
    const std::vector<CsvSection>& m_sections;
    SourceRecords& m_records;
    // Must stay below m_sections and m_records: members are initialised in the order of their
    // declaration, and readVehicle, called for this one, uses both.
    FieldReader m_fields;
    QHash<QString, QString> m_categoryNames; // by CostTypeID
};

} // namespace

// The reader holds references to the file, the sections and the records, and the sections' rows
// point to the file's records, so all three are made before it and outlive it. The decimal mark is
// guessed once from all records and then holds for every number in the file.
SourceRecords readFuelio(const QString& fileName, const QByteArray& bytes)
{
    SourceRecords records;
    records.file = fileName;
    const CsvFile file = readCsvFile(bytes);
    const std::vector<CsvSection> sections = csvSections(file.records);
    FuelioReader reader(file, sections, guessDecimalMark(file.records, u'.'), records);
    reader.readLog();
    reader.readCosts();
    reader.checkWhole();
    return records;
}

} // namespace odova::exchange
