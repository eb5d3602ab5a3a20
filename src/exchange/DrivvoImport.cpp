// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/DrivvoImport.h"

#include "core/Categories.h"
#include "exchange/CostTypes.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvHeader.h"
#include "exchange/CsvSections.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportGuess.h"

namespace odova::exchange {

namespace {

// Turns a Drivvo file of several tables into fill-ups and costs. readDrivvo splits the file into
// sections, guesses the decimal mark and the date order once for the whole file, and hands the
// sections in turn to one DrivvoReader. The kind of a section decides how its rows are read; each
// row of a known kind ends as a record or as a refusal with its line and reason. Units build up in
// the shared records as the sections go by.
enum class Kind { Refuelling, Service, Expense, Other };

Kind kindOf(const CsvSection& section)
{
    // Only the part before a first comma counts, without case: "Refuelling,2" is still a
    // refuelling section.
    const QString name = section.name.section(u',', 0, 0).trimmed().toCaseFolded();
    if (name == QLatin1String("refuelling") || name == QLatin1String("refueling"))
        return Kind::Refuelling;
    if (name == QLatin1String("service"))
        return Kind::Service;
    if (name == QLatin1String("expense"))
        return Kind::Expense;
    return Kind::Other;
}

// A service is maintenance unless its type names a repair.
int serviceOrExpenseTable(const QString& type, bool service)
{
    // A service called "Wash" goes to Maintenance, an expense called "Wash" to the table
    // costCategory gives.
    const int byName = costCategory(type);
    return service && byName != category::Repairs ? category::Maintenance : byName;
}

// A section with no record after its "##" line has a null header; it then counts as one with no
// columns.
CsvHeader headerOf(const CsvSection& section)
{
    return CsvHeader(section.header ? section.header->fields : QStringList());
}

// Keeps references to the file and the records, so both must outlive it. One reader serves all
// sections, which lets a unit told in one of them hold for the file.
class DrivvoReader {
public:
    DrivvoReader(const CsvFile& file, QChar decimalMark, DateOrder order, SourceRecords& records)
        : m_file(file), m_records(records), m_fields(decimalMark, order)
    {
    }

    void read(const CsvSection& section)
    {
        const Kind kind = kindOf(section);
        const CsvHeader header = headerOf(section);
        // Done before the kind is looked at, so a section that gives no rows can still tell the
        // units.
        takeUnits(header);
        for (const CsvRecord* row : section.rows) {
            // The field reader is shared by all rows and asked for failure only after a row's last
            // field, so each row has to start it anew.
            m_fields.startLine();
            // Tested before any field is read, so that a number cut short is not taken for a whole
            // one. seemsCut knows the last record by its address, which works because the rows
            // point into m_file's own records. A section with rows always has a header.
            if (m_file.seemsCut(*row, *section.header))
                refuseCut(header, *row, kind);
            else if (kind == Kind::Refuelling)
                readFillup(header, *row);
            else if (kind != Kind::Other)
                readCost(header, *row, kind == Kind::Service);
        }
    }

private:
    // The first section to name a unit sets it; later ones only fill in what is still Native.
    void takeUnits(const CsvHeader& header)
    {
        SourceUnits& units = m_records.units;
        if (units.distance == DistanceUnit::Native)
            units.distance = header.units().distance;
        if (units.volume == VolumeUnit::Native)
            units.volume = header.units().volume;
    }

    // A cut row of a section that gives no rows is only told of.
    void refuseCut(const CsvHeader& header, const CsvRecord& row, Kind kind)
    {
        switch (kind) {
        case Kind::Refuelling:
            m_records.refuse(category::Fuel, row.line, kSeemsCut);
            break;
        case Kind::Service:
        case Kind::Expense:
            // The type picks the table as in readCost, so the refusal is filed where the cost
            // would have gone.
            m_records.refuse(
                serviceOrExpenseTable(header.item(row.fields, CsvField::Kind), kind == Kind::Service),
                row.line, kSeemsCut);
            break;
        case Kind::Other:
            m_records.warn(0, row.line, kSeemsCut);
        }
    }

    void readFillup(const CsvHeader& header, const CsvRecord& row)
    {
        const auto item = [&](CsvField field) { return header.item(row.fields, field); };
        FillupRecord fillup;
        fillup.line = row.line;
        fillup.odometer = m_fields.reading(item(CsvField::Odometer), "odometer");
        fillup.date = m_fields.date(item(CsvField::Date), "date");
        fillup.price = m_fields.optionalNumber(item(CsvField::Price), "price");
        fillup.cost = m_fields.optionalNumber(item(CsvField::Cost), "cost");
        fillup.quantity = m_fields.optionalNumber(item(CsvField::Quantity), "volume");
        const QString filled = item(CsvField::FillToFull);
        // The column says whether the tank was filled, the record whether it was not: "No" gives a
        // partial fill-up, a yes word a full one. An empty item or a missing column counts as
        // full.
        fillup.partial = !filled.trimmed().isEmpty() && !isYesWord(filled);
        fillup.notes = item(CsvField::Notes);
        // Asked once, after all the fields, so a bad row is refused whole and never stored in
        // part.
        if (m_fields.failed())
            m_records.refuse(category::Fuel, row.line, m_fields.reason());
        else
            m_records.fillups.push_back(fillup);
    }

    void readCost(const CsvHeader& header, const CsvRecord& row, bool service)
    {
        const auto item = [&](CsvField field) { return header.item(row.fields, field); };
        CostRecord cost;
        cost.line = row.line;
        cost.description = item(CsvField::Kind);
        cost.kind = cost.description;
        // Set before the fields are checked, since a refusal needs the table as well.
        cost.category = serviceOrExpenseTable(cost.kind, service);
        cost.reading = m_fields.reading(item(CsvField::Odometer), "odometer");
        cost.date = m_fields.date(item(CsvField::Date), "date");
        cost.cost = m_fields.optionalNumber(item(CsvField::Cost), "cost");
        // An expense leaves the mechanic unset, even when its section has such a column.
        if (service)
            cost.mechanic = item(CsvField::Mechanic);
        cost.notes = item(CsvField::Notes);
        if (m_fields.failed())
            m_records.refuse(cost.category, row.line, m_fields.reason());
        else
            m_records.costs.push_back(cost);
    }

    const CsvFile& m_file;
    SourceRecords& m_records;
    FieldReader m_fields;
};

// Gathers the dates of all the sections that give rows, so that one order is guessed from as many
// dates as there are; dates in other sections have no say.
QStringList datesOf(const std::vector<CsvSection>& sections)
{
    QStringList dates;
    for (const CsvSection& section : sections) {
        if (kindOf(section) == Kind::Other)
            continue;
        const CsvHeader header = headerOf(section);
        for (const CsvRecord* row : section.rows)
            dates << header.item(row->fields, CsvField::Date);
    }
    return dates;
}

} // namespace

SourceRecords readDrivvo(const QString& fileName, const QByteArray& bytes)
{
    SourceRecords records;
    records.file = fileName;
    const CsvFile file = readCsvFile(bytes);
    const std::vector<CsvSection> sections = csvSections(file.records);
    // The sections and the reader point into file, so it has to stay in place until the last
    // section is read.
    DrivvoReader reader(file, guessDecimalMark(file.records, u'.'),
                        guessDateOrder(datesOf(sections), regionalDateOrder()), records);
    for (const CsvSection& section : sections)
        reader.read(section);
    return records;
}

} // namespace odova::exchange
