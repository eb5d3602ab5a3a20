#include "exchange/ImportSources.h"

#include "core/Alerts.h"
#include "core/Categories.h"
#include "core/Numbers.h"
#include "core/Regional.h"

#include <QSet>

namespace odova::exchange {

namespace {

// What two cells must share to be the same: a date's day, a number's value,
// a text without surrounding blanks and case.
QString dateKey(const QString& cell, QDate today)
{
    const std::optional<QDate> date = validDate(cell, today);
    return date ? QString::number(dayNumber(*date)) : cell.trimmed();
}

QString numberKey(const QString& cell)
{
    return isNumber(cell) ? plainNumber(leadingNumber(cell)) : cell.trimmed();
}

QString textKey(const QString& cell)
{
    return cell.trimmed().toCaseFolded();
}

// A row's duplicates share its date and reading (Fuel: the end reading);
// an alert's also its description, an expense's, which has no reading, its
// description and cost.
QString rowKey(int category, const StoredRow& row, QDate today)
{
    const QChar gap(0x1F);
    const QString date = dateKey(row[0], today);
    switch (category) {
    case category::Fuel:
        return date + gap + numberKey(row[2]);
    case category::Maintenance:
    case category::Repairs:
        return date + gap + numberKey(row[1]);
    case category::Alerts:
        return date + gap + numberKey(row[1]) + gap + textKey(row[2]);
    default:
        return date + gap + textKey(row[1]) + gap + numberKey(row[2]);
    }
}

TablePlan tablePlan(int category, const std::vector<CandidateRow>& candidates,
                    const std::vector<StoredRow>& existing, QDate today)
{
    TablePlan table;
    table.existingRows = int(existing.size());
    QSet<QString> keys;
    keys.reserve(qsizetype(existing.size() + candidates.size()));
    for (const StoredRow& row : existing)
        keys.insert(rowKey(category, row, today));
    for (const CandidateRow& candidate : candidates) {
        const QString key = rowKey(category, candidate.cells, today);
        if (keys.contains(key)) {
            ++table.duplicatesSkipped;
            continue;
        }
        keys.insert(key);
        table.rowsToAdd.push_back(candidate.cells);
    }
    table.overLimit = table.existingRows + qsizetype(table.rowsToAdd.size()) > TablePlan::MostRows;
    return table;
}

} // namespace

ImportPlan planImport(const ConvertedImport& converted, const ExistingRows& existing, QDate today)
{
    ImportPlan plan;
    for (int category = 1; category <= category::Count; ++category) {
        const std::vector<StoredRow> rows = existing ? existing(category) : std::vector<StoredRow>();
        plan.tables[std::size_t(category)] =
            tablePlan(category, converted.rows[std::size_t(category)], rows, today);
    }
    for (const RefusedLine& line : converted.refused) {
        if (line.category >= 1 && line.category <= category::Count)
            plan.tables[std::size_t(line.category)].refused.push_back(line);
    }
    return plan;
}

} // namespace odova::exchange
