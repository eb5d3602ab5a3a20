// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ImportSources.h"

#include "core/Categories.h"
#include "core/ColumnConfig.h"
#include "core/FormatPattern.h"
#include "core/Numbers.h"
#include "core/Regional.h"
#include "exchange/StoredColumns.h"

#include <QSet>
#include <cstring>
#include <optional>
#include <set>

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

// A row is a duplicate of another when every stored cell is the same, each
// compared by what its column holds: several jobs done on one visit share
// their date and reading, and are still rows of their own. A column may be
// left out of the key (0: none).
QString rowKey(int category, const StoredRow& row, QDate today, int leftOut = 0)
{
    QString key;
    key.reserve(64);
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
        const QString& cell = row[std::size_t(column - 1)];
        if (column == leftOut)
            key += kGap;
        else if (storedColumnKind(category, column) == ColumnConfig::DateValue)
            appendDate(key, cell, today);
        else if (storedColumnKind(category, column) == ColumnConfig::NumberValue)
            appendNumber(key, cell);
        else
            appendText(key, cell);
    }
    return key;
}

// The rows of a table so far, the kept ones and those the import adds. A
// fill-up whose start reading the import derived from its neighbours is the
// same as a row with every other cell the same: the start is no item of the
// file it came from.
class KnownRows {
public:
    KnownRows(int category, QDate today) : m_category(category), m_today(today) {}

    void add(const StoredRow& row)
    {
        m_keys.insert(rowKey(m_category, row, m_today));
        if (m_category == category::Fuel)
            m_keysWithoutStart.insert(rowKey(m_category, row, m_today, kStartColumn));
    }
    bool contains(const CandidateRow& row) const
    {
        if (row.startDerived)
            return m_keysWithoutStart.contains(rowKey(m_category, row.cells, m_today, kStartColumn));
        return m_keys.contains(rowKey(m_category, row.cells, m_today));
    }

private:
    static constexpr int kStartColumn = 2;

    int m_category;
    QDate m_today;
    QSet<QString> m_keys;
    QSet<QString> m_keysWithoutStart;
};

// The end readings of a Fuel table's rows so far. A fill-up whose start the
// import derives starts at the latest of them below its own end when that
// is later than the fill-up before it in its file: rows appended after the
// table's last one go on from it, and no row spans a fill-up it does not
// hold. With neither, it starts at its own end.
class EndReadings {
public:
    void add(const StoredRow& row)
    {
        if (isNumber(row[kEnd]))
            m_ends.insert(leadingNumber(row[kEnd]));
    }
    StoredRow joined(StoredRow row) const
    {
        if (!isNumber(row[kEnd]))
            return row;
        const double end = leadingNumber(row[kEnd]);
        std::optional<double> start =
            isNumber(row[kStart]) ? std::optional(leadingNumber(row[kStart])) : std::nullopt;
        const auto below = m_ends.lower_bound(end);
        if (below != m_ends.begin() && (!start || *std::prev(below) > *start))
            start = *std::prev(below);
        row[kStart] = plainNumber(start.value_or(end));
        return row;
    }

private:
    static constexpr std::size_t kStart = 1;
    static constexpr std::size_t kEnd = 2;
    std::set<double> m_ends;
};

TablePlan tablePlan(int category, const std::vector<CandidateRow>& candidates,
                    const std::vector<StoredRow>& existing, QDate today)
{
    TablePlan table;
    table.existingRows = int(existing.size());
    table.rowsToAdd.reserve(candidates.size());
    KnownRows known(category, today);
    EndReadings ends;
    for (const StoredRow& row : existing) {
        known.add(row);
        ends.add(row);
    }
    for (const CandidateRow& candidate : candidates) {
        if (known.contains(candidate)) {
            ++table.duplicatesSkipped;
            continue;
        }
        const StoredRow cells = candidate.startDerived ? ends.joined(candidate.cells) : candidate.cells;
        known.add(cells);
        if (category == category::Fuel)
            ends.add(cells);
        table.rowsToAdd.push_back(cells);
    }
    table.overLimit = table.existingRows + qsizetype(table.rowsToAdd.size()) > TablePlan::MostRows;
    return table;
}

bool isEmptyRow(const PfcSheet& sheet, int row)
{
    for (int column = 1; column <= PfcSheet::Columns; ++column) {
        if (!sheet.cell(row, column).trimmed().isEmpty())
            return false;
    }
    return true;
}

// A partial fill-up in a row of the sheet as the sheet shows a loaded one.
void placePartial(const LeftPartial& partial, ImportPlan& plan)
{
    const QString date = shownDateText(partial.date);
    const QString cost = formatPattern(partial.cost, QStringLiteral("#######.00"));
    const QString price =
        partial.price ? formatPattern(*partial.price, QStringLiteral("#######0.000")) : QString();
    PfcSheet& sheet = plan.partials;
    int free = 0;
    for (int row = 1; row < PfcSheet::CompleteRow; ++row) {
        if (sheet.cell(row, 1) == date && sheet.cell(row, 2) == cost && sheet.cell(row, 3) == price) {
            ++plan.partialsSkipped;
            return;
        }
        if (free == 0 && isEmptyRow(sheet, row))
            free = row;
    }
    if (free == 0) {
        plan.tables[category::Fuel].refused.push_back(
            {partial.file, partial.line,
             QStringLiteral("a partial fill-up with no full one after it, and no room left "
                            "in the partial fill-ups calculator"),
             category::Fuel});
        return;
    }
    sheet.cell(free, 1) = date;
    sheet.cell(free, 2) = cost;
    sheet.cell(free, 3) = price;
    ++plan.partialsAdded;
    plan.warnings.push_back(
        {partial.file, partial.line,
         QStringLiteral("a partial fill-up with no full one after it: it goes to the partial "
                        "fill-ups calculator"),
         category::Fuel});
}

} // namespace

ImportPlan planImport(const ConvertedImport& converted, const ExistingRows& existing, QDate today,
                      const PfcSheet& partials)
{
    ImportPlan plan;
    for (int category = 1; category <= category::Count; ++category) {
        const std::vector<StoredRow> rows = existing ? existing(category) : std::vector<StoredRow>();
        plan.tables[std::size_t(category)] =
            tablePlan(category, converted.rows[std::size_t(category)], rows, today);
    }
    for (const LineNote& line : converted.refused) {
        if (line.category >= 1 && line.category <= category::Count)
            plan.tables[std::size_t(line.category)].refused.push_back(line);
    }
    plan.partials = partials;
    plan.warnings = converted.warnings;
    for (const LeftPartial& partial : converted.leftPartials)
        placePartial(partial, plan);
    return plan;
}

} // namespace odova::exchange
