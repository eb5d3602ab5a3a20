// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/GenericCsvImport.h"

#include "core/Categories.h"
#include "exchange/CsvFile.h"
#include "exchange/CsvHeader.h"
#include "exchange/ImportFields.h"

namespace odova::exchange {

namespace {

// Ignores case but not surrounding blanks, so readFillup trims both flags before they are compared
// here.
bool isWord(const QString& value, const char* word)
{
    return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A fill-up is partial by its partial flag, or by a fill-to-full flag that
// is off; an empty fill-to-full item means full.
bool isPartial(const QString& partial, const QString& fillToFull, bool byPartialColumn)
{
    // In this column a yes means partial, so "full" has to be ruled out before isYesWord decides:
    // "full" gives false, "1" gives true. The fill-to-full item is not looked at when the column
    // exists.
    if (byPartialColumn)
        return isWord(partial, "partial") || (!isWord(partial, "full") && isYesWord(partial));
    // Here a yes means full, so the answer is turned round. A word that is neither "full" nor a
    // yes, such as "0", makes the fill-up partial.
    return isWord(fillToFull, "partial") ||
           !(fillToFull.isEmpty() || isWord(fillToFull, "full") || isYesWord(fillToFull));
}

// Misc. for a source that names no table.
int tableOf(const ImportSource& source)
{
    // Any number outside 1 to category::Count counts as unnamed, 0 included.
    const bool named = source.category >= 1 && source.category <= category::Count;
    return named ? source.category : category::LastExpense;
}

// Turns one line at a time into a record for a single table, which is settled in the constructor.
// A line's items are all parsed before failed() is asked, so each line ends as either one record
// or one refusal. The header and the records are held by reference and must outlive the reader.
class GenericCsvReader {
public:
    GenericCsvReader(const CsvHeader& header, const ImportSource& source, SourceRecords& records)
        : m_header(header), m_category(tableOf(source)), m_records(records),
          m_fields(source.layout.decimalMark, source.layout.dateOrder)
    {
    }

    void read(const CsvRecord& record)
    {
        // m_fields serves every line, so it has to start afresh before the first item is parsed;
        // failed() must speak of this line alone.
        m_fields.startLine();
        if (m_category == category::Fuel)
            readFillup(record);
        else if (m_category == category::Alerts)
            readAlert(record);
        else
            readCost(record);
    }

private:
    const QString& item(const CsvRecord& record, CsvField field) const
    {
        return m_header.item(record.fields, field);
    }

    void readFillup(const CsvRecord& record)
    {
        FillupRecord fillup;
        fillup.line = record.line;
        fillup.date = m_fields.date(item(record, CsvField::Date), "date");
        fillup.odometer = m_fields.reading(item(record, CsvField::Odometer), "odometer");
        fillup.start = m_fields.optionalNumber(item(record, CsvField::StartOdometer), "start odometer");
        fillup.quantity = m_fields.optionalNumber(item(record, CsvField::Quantity), "quantity");
        fillup.cost = m_fields.optionalNumber(item(record, CsvField::Cost), "cost");
        fillup.price = m_fields.optionalNumber(item(record, CsvField::Price), "price");
        fillup.notes = item(record, CsvField::Notes);
        fillup.partial =
            isPartial(item(record, CsvField::Partial).trimmed(), item(record, CsvField::FillToFull).trimmed(),
                      m_header.has(CsvField::Partial));
        fillup.missedBefore = isYesWord(item(record, CsvField::Missed));
        // A bad item does not stop the parsing above; the filled record is simply dropped here in
        // favour of the reason.
        if (m_fields.failed())
            m_records.refuse(m_category, record.line, m_fields.reason());
        else
            m_records.fillups.push_back(std::move(fillup));
    }

    QString description(const CsvRecord& record) const
    {
        // The column's presence decides, not the item: where a description column exists, a line
        // that leaves it empty keeps an empty description and does not take its kind.
        const QString text = item(record, CsvField::Description);
        return m_header.has(CsvField::Description) ? text : item(record, CsvField::Kind);
    }

    void readCost(const CsvRecord& record)
    {
        CostRecord cost;
        cost.line = record.line;
        cost.category = m_category;
        cost.date = m_fields.date(item(record, CsvField::Date), "date");
        // Other tables have no reading, so their odometer item is not parsed and cannot cause an
        // expense line to be refused.
        if (m_category == category::Maintenance || m_category == category::Repairs)
            cost.reading = m_fields.reading(item(record, CsvField::Odometer), "odometer");
        cost.description = description(record);
        cost.mechanic = item(record, CsvField::Mechanic);
        cost.notes = item(record, CsvField::Notes);
        cost.cost = m_fields.optionalNumber(item(record, CsvField::Cost), "cost");
        keep(std::move(cost));
    }

    void readAlert(const CsvRecord& record)
    {
        // One due column is enough to switch both items. With a due odometer column and a plain
        // date column, the plain date is ignored, as it may be no due date at all.
        const bool dueColumns = m_header.has(CsvField::DueDate) || m_header.has(CsvField::DueOdometer);
        CostRecord alert;
        alert.line = record.line;
        alert.category = m_category;
        alert.date =
            m_fields.optionalDate(item(record, dueColumns ? CsvField::DueDate : CsvField::Date), "due date");
        alert.reading = m_fields.reading(
            item(record, dueColumns ? CsvField::DueOdometer : CsvField::Odometer), "due odometer");
        alert.description = description(record);
        // A line that failed to parse goes on to keep, which refuses it with the parser's own
        // reason. This refusal is for lines that parsed well but give nothing to be due at.
        if (!m_fields.failed() && !alert.date.isValid() && !alert.reading)
            m_records.refuse(m_category, record.line, QStringLiteral("no due date or due odometer"));
        else
            keep(std::move(alert));
    }

    void keep(CostRecord&& cost)
    {
        if (m_fields.failed())
            m_records.refuse(m_category, cost.line, m_fields.reason());
        else
            m_records.costs.push_back(std::move(cost));
    }

    const CsvHeader& m_header;
    int m_category;
    SourceRecords& m_records;
    FieldReader m_fields;
};

} // namespace

SourceRecords readGenericCsv(const ImportSource& source)
{
    SourceRecords records;
    records.file = source.fileName;
    const CsvFile file = readCsvFile(source.bytes, source.layout.separator);
    // Without a first record there are no column names, so only the file name is filled in.
    if (file.records.empty())
        return records;
    const CsvRecord& names = file.records.front();
    const CsvHeader header =
        source.columns.empty() ? CsvHeader(names.fields) : CsvHeader(names.fields, source.columns);
    records.units = header.units();
    records.startsGiven = header.has(CsvField::StartOdometer);
    GenericCsvReader reader(header, source, records);
    // Record 0 is the header row, so a file of five records gives at most four rows.
    for (std::size_t i = 1; i < file.records.size(); ++i) {
        const CsvRecord& record = file.records[i];
        // Tested before any parsing, so that what is left of a cut line is not taken for a
        // complete record.
        if (file.seemsCut(record, names))
            records.refuse(tableOf(source), record.line, kSeemsCut);
        else
            reader.read(record);
    }
    return records;
}

} // namespace odova::exchange
