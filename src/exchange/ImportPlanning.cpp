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
#include <array>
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
    const std::array<QChar, 4> parts{QChar(char16_t(bits)), QChar(char16_t(bits >> 16)),
                                     QChar(char16_t(bits >> 32)), QChar(char16_t(bits >> 48))};
    key.append(parts.data(), qsizetype(parts.size()));
}

void appendDate(QString& key, const QString& cell, QDate today)
{
    if (const std::optional<QDate> date = validDate(cell, today)) {
        key += u'd';
        appendBits(key, double(dayNumber(*date)));
    } else {
        key += QStringView(cell).trimmed();
    }
}

void appendNumber(QString& key, const QString& cell)
{
    if (isNumber(cell)) {
        key += u'n';
        appendBits(key, leadingNumber(cell));
    } else {
        key += QStringView(cell).trimmed();
    }
}

// Case folded; a letter A to Z folds to its small letter, as Unicode has it.
void appendText(QString& key, const QString& cell)
{
    const QStringView text = QStringView(cell).trimmed();
    const qsizetype at = key.size();
    key.resize(at + text.size());
    QChar* out = key.data() + at;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80)
            *out++ = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
        else
            *out++ = QChar(QChar::toCaseFolded(unit));
    }
}

// The keys a row is known by: of every stored cell, and for a Fuel row of
// every cell but its start reading.
struct RowKeys {
    QString whole;
    QString withoutStart;
};

constexpr int kStartColumn = 2;

// A row is a duplicate of another when every stored cell is the same, each
// compared by what its column holds: several jobs done on one visit share
// their date and reading, and are still rows of their own. The keys are
// built in one pass over the cells, the one without the start reading only
// when asked for.
RowKeys rowKeys(int category, const StoredRow& row, QDate today, bool withoutStart)
{
    RowKeys keys;
    qsizetype size = 0;
    for (const QString& cell : row)
        size += cell.size() + 6;
    keys.whole.reserve(size);
    for (int column = 1; column <= CategoryTable::StoredColumns; ++column) {
        if (withoutStart && column == kStartColumn)
            keys.withoutStart = keys.whole + kGap;
        const qsizetype cellStart = keys.whole.size();
        const QString& cell = row[std::size_t(column - 1)];
        if (storedColumnKind(category, column) == ColumnConfig::DateValue)
            appendDate(keys.whole, cell, today);
        else if (storedColumnKind(category, column) == ColumnConfig::NumberValue)
            appendNumber(keys.whole, cell);
        else
            appendText(keys.whole, cell);
        keys.whole += kGap;
        if (withoutStart && column > kStartColumn)
            keys.withoutStart += QStringView(keys.whole).sliced(cellStart);
    }
    return keys;
}

// The rows of a table so far, the kept ones and those the import adds. A
// fill-up whose start reading the import derived from its neighbours is the
// same as a row with every other cell the same: the start is no item of the
// file it came from.
class KnownRows {
public:
    KnownRows(int category, QDate today, std::size_t rows) : m_category(category), m_today(today)
    {
        m_keys.reserve(qsizetype(rows));
        if (category == category::Fuel)
            m_keysWithoutStart.reserve(qsizetype(rows));
    }

    RowKeys keysOf(const StoredRow& row) const
    {
        return rowKeys(m_category, row, m_today, m_category == category::Fuel);
    }
    void add(RowKeys keys)
    {
        m_keys.insert(std::move(keys.whole));
        if (m_category == category::Fuel)
            m_keysWithoutStart.insert(std::move(keys.withoutStart));
    }
    bool contains(const CandidateRow& row, const RowKeys& keys) const
    {
        return row.startDerived ? m_keysWithoutStart.contains(keys.withoutStart)
                                : m_keys.contains(keys.whole);
    }

private:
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
    KnownRows known(category, today, existing.size() + candidates.size());
    EndReadings ends;
    for (const StoredRow& row : existing) {
        known.add(known.keysOf(row));
        ends.add(row);
    }
    // Each row's keys are built once, for the look-up and for the row's
    // place among the known ones; a joined start reading changes the key of
    // every cell alone.
    for (const CandidateRow& candidate : candidates) {
        RowKeys keys = known.keysOf(candidate.cells);
        if (known.contains(candidate, keys)) {
            ++table.duplicatesSkipped;
            continue;
        }
        StoredRow cells = candidate.startDerived ? ends.joined(candidate.cells) : candidate.cells;
        if (candidate.startDerived)
            keys.whole = known.keysOf(cells).whole;
        known.add(std::move(keys));
        if (category == category::Fuel)
            ends.add(cells);
        table.rowsToAdd.push_back(std::move(cells));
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
