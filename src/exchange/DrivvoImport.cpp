#include "exchange/DrivvoImport.h"

#include "core/Categories.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvHeader.h"
#include "exchange/CsvSections.h"
#include "exchange/ImportConversion.h"
#include "exchange/ImportFields.h"
#include "exchange/ImportGuess.h"

namespace odova::exchange {

namespace {

// Places of the items.
constexpr int kOdometer = 0;
constexpr int kDate = 1;
constexpr int kPrice = 3;
constexpr int kFuelCost = 4;
constexpr int kVolume = 5;
constexpr int kTankFilled = 6;
constexpr int kFuelNotes = 27;
constexpr int kCost = 2;
constexpr int kType = 3;
constexpr int kPlace = 4;
constexpr int kCostNotes = 7;

enum class Kind { Refuelling, Service, Expense, Other };

Kind kindOf(const CsvSection& section)
{
    const QString name = section.name.section(u',', 0, 0).trimmed().toCaseFolded();
    if (name == QLatin1String("refuelling") || name == QLatin1String("refueling"))
        return Kind::Refuelling;
    if (name == QLatin1String("service"))
        return Kind::Service;
    if (name == QLatin1String("expense"))
        return Kind::Expense;
    return Kind::Other;
}

QString itemAt(const CsvRecord& record, int place)
{
    return place < record.fields.size() ? record.fields[place] : QString();
}

class DrivvoReader {
public:
    DrivvoReader(const CsvFile& file, QChar decimalMark, DateOrder order, SourceRecords& records)
        : m_file(file), m_records(records), m_fields(decimalMark, order)
    {
    }

    void read(const CsvSection& section)
    {
        const Kind kind = kindOf(section);
        for (const CsvRecord* row : section.rows) {
            if (m_file.seemsCut(*row, *section.header))
                refuseCut(*row, kind);
        }
        if (kind == Kind::Other)
            return;
        takeUnits(section, kind);
        for (const CsvRecord* row : section.rows) {
            m_fields.startLine();
            if (m_file.seemsCut(*row, *section.header))
                continue;
            if (kind == Kind::Refuelling)
                readFillup(*row);
            else
                readCost(*row, kind == Kind::Service);
        }
    }

private:
    // A cut row of a section that gives no rows is only told of.
    void refuseCut(const CsvRecord& row, Kind kind)
    {
        switch (kind) {
        case Kind::Refuelling:
            m_records.refuse(category::Fuel, row.line, kSeemsCut);
            break;
        case Kind::Service:
            m_records.refuse(category::Maintenance, row.line, kSeemsCut);
            break;
        case Kind::Expense:
            m_records.refuse(costCategory(itemAt(row, kType)), row.line, kSeemsCut);
            break;
        case Kind::Other:
            m_records.warn(0, row.line, kSeemsCut);
        }
    }

    void takeUnits(const CsvSection& section, Kind kind)
    {
        if (!section.header)
            return;
        SourceUnits& units = m_records.units;
        if (units.distance == DistanceUnit::Native)
            units.distance = distanceUnitIn(itemAt(*section.header, kOdometer));
        if (kind == Kind::Refuelling && units.volume == VolumeUnit::Native)
            units.volume = volumeUnitIn(itemAt(*section.header, kPrice));
    }

    void readFillup(const CsvRecord& row)
    {
        FillupRecord fillup;
        fillup.line = row.line;
        fillup.odometer = m_fields.reading(itemAt(row, kOdometer), "odometer");
        fillup.date = m_fields.date(itemAt(row, kDate), "date");
        fillup.price = m_fields.optionalNumber(itemAt(row, kPrice), "price");
        fillup.cost = m_fields.optionalNumber(itemAt(row, kFuelCost), "cost");
        fillup.quantity = m_fields.optionalNumber(itemAt(row, kVolume), "volume");
        const QString filled = itemAt(row, kTankFilled);
        fillup.partial = !filled.trimmed().isEmpty() && !isYesWord(filled);
        fillup.notes = itemAt(row, kFuelNotes);
        if (m_fields.failed())
            m_records.refuse(category::Fuel, row.line, m_fields.reason());
        else
            m_records.fillups.push_back(fillup);
    }

    void readCost(const CsvRecord& row, bool service)
    {
        CostRecord cost;
        cost.line = row.line;
        cost.description = itemAt(row, kType);
        cost.category = service ? category::Maintenance : costCategory(cost.description);
        cost.reading = m_fields.reading(itemAt(row, kOdometer), "odometer");
        cost.date = m_fields.date(itemAt(row, kDate), "date");
        cost.cost = m_fields.optionalNumber(itemAt(row, kCost), "cost");
        if (service)
            cost.mechanic = itemAt(row, kPlace);
        cost.notes = itemAt(row, kCostNotes);
        if (m_fields.failed())
            m_records.refuse(cost.category, row.line, m_fields.reason());
        else
            m_records.costs.push_back(cost);
    }

    const CsvFile& m_file;
    SourceRecords& m_records;
    FieldReader m_fields;
};

QStringList datesOf(const std::vector<CsvSection>& sections)
{
    QStringList dates;
    for (const CsvSection& section : sections) {
        if (kindOf(section) == Kind::Other)
            continue;
        for (const CsvRecord* row : section.rows)
            dates << itemAt(*row, kDate);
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
    DrivvoReader reader(file, guessDecimalMark(file.records, u'.'),
                        guessDateOrder(datesOf(sections), regionalDateOrder()), records);
    for (const CsvSection& section : sections)
        reader.read(section);
    return records;
}

} // namespace odova::exchange
