// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportSources.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/Numbers.h"
#include "core/Regional.h"

#include <QSet>
#include <cstring>

namespace odova::exchange {

namespace {

// What two cells must share to be the same: a date's day, a number's value,
// a text without surrounding blanks and case. Keys of several cells are
// joined by a character no cell holds.
constexpr QChar kGap(0x1F);

// A value in the key as its bits, four characters long.
void appendBits(QString& key, double value)
{
    quint64 bits = 0;
    value += 0.0; // -0 and 0 are the same number
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 16)
        key += QChar(char16_t(bits >> shift));
}

void appendDate(QString& key, const QString& cell, QDate today)
{
    if (const std::optional<QDate> date = validDate(cell, today)) {
        key += u'd';
        appendBits(key, double(dayNumber(*date)));
    } else {
        key += cell.trimmed();
    }
    key += kGap;
}

void appendNumber(QString& key, const QString& cell)
{
    if (isNumber(cell)) {
        key += u'n';
        appendBits(key, leadingNumber(cell));
    } else {
        key += cell.trimmed();
    }
    key += kGap;
}

void appendText(QString& key, const QString& cell)
{
    for (const QChar c : QStringView(cell).trimmed())
        key += QChar(QChar::toCaseFolded(c.unicode()));
    key += kGap;
}

const QString& cellOf(const StoredRow& row, int column)
{
    return row[std::size_t(column - 1)];
}

// A row's duplicates share its date and reading (Fuel: the end reading);
// an alert's also its description, an expense's, which has no reading, its
// description and cost.
QString rowKey(int category, const StoredRow& row, QDate today)
{
    QString key;
    key.reserve(32);
    appendDate(key, cellOf(row, DateColumn), today);
    switch (category) {
    case category::Fuel:
        appendNumber(key, cellOf(row, fuelColumn::EndReading));
        break;
    case category::Maintenance:
    case category::Repairs:
        appendNumber(key, cellOf(row, workColumn::Reading));
        break;
    case category::Alerts:
        appendNumber(key, cellOf(row, alertColumn::DueReading));
        appendText(key, cellOf(row, alertColumn::Description));
        break;
    default:
        appendText(key, cellOf(row, expenseColumn::Description));
        appendNumber(key, cellOf(row, expenseColumn::Cost));
    }
    return key;
}

TablePlan tablePlan(int category, const std::vector<CandidateRow>& candidates,
                    const std::vector<StoredRow>& existing, QDate today)
{
    TablePlan table;
    table.existingRows = int(existing.size());
    table.rowsToAdd.reserve(candidates.size());
    QSet<QString> keys;
    keys.reserve(qsizetype(existing.size() + candidates.size()));
    for (const StoredRow& row : existing)
        keys.insert(rowKey(category, row, today));
    for (const CandidateRow& candidate : candidates) {
        const qsizetype keysBefore = keys.size();
        keys.insert(rowKey(category, candidate.cells, today));
        if (keys.size() == keysBefore)
            ++table.duplicatesSkipped;
        else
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
