// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvRecords.h"

#include <algorithm>
#include <array>

namespace odova::exchange {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Reads the records of a CSV text one after another.
class CsvScanner {
public:
    CsvScanner(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    bool atEnd() const { return m_at >= m_text.size(); }

    CsvRecord next()
    {
        CsvRecord record;
        record.line = m_line;
        record.fields.reserve(m_fieldsBefore);
        for (;;) {
            record.fields << field(record);
            if (!atEnd() && m_text[m_at] == m_separator) {
                ++m_at;
                continue;
            }
            if (!atEnd())
                skipLineBreak();
            m_fieldsBefore = record.fields.size();
            return record;
        }
    }

private:
    QString field(CsvRecord& record)
    {
        QString text;
        if (!atEnd() && m_text[m_at] == u'"')
            text = quotedPart(record);
        // Whatever follows up to the separator belongs to the item as well.
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at] != m_separator && !isLineBreak(m_text[m_at]))
            ++m_at;
        text += m_text.mid(start, m_at - start);
        return text;
    }

    // A quoted item from its opening quote past its closing one; the text
    // between doubled quotes goes in a piece at a time.
    QString quotedPart(CsvRecord& record)
    {
        QString text;
        qsizetype start = ++m_at;
        while (!atEnd()) {
            const QChar c = m_text[m_at];
            if (isLineBreak(c)) {
                skipLineBreak();
                continue;
            }
            if (c != u'"') {
                ++m_at;
                continue;
            }
            text += m_text.mid(start, m_at - start);
            if (m_at + 1 < m_text.size() && m_text[m_at + 1] == u'"') {
                start = ++m_at; // the second quote starts the next piece
                ++m_at;
                continue;
            }
            ++m_at;
            return text;
        }
        text += m_text.mid(start);
        record.openQuote = true;
        return text;
    }

    // CR LF, LF or CR: one line ends.
    void skipLineBreak()
    {
        if (m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n')
            ++m_at;
        ++m_at;
        ++m_line;
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
    qsizetype m_fieldsBefore = 0; // records mostly have as many items as the one before
};

bool isBlank(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const QString& f) { return f.isEmpty(); });
}

} // namespace

std::vector<CsvRecord> readCsvRecords(QStringView text, QChar separator, std::size_t most)
{
    std::vector<CsvRecord> records;
    CsvScanner scanner(text, separator);
    while (!scanner.atEnd() && records.size() < most) {
        CsvRecord record = scanner.next();
        if (!isBlank(record))
            records.push_back(std::move(record));
    }
    return records;
}

QChar guessSeparator(QStringView text)
{
    constexpr std::array<QChar, 3> candidates{u',', u';', u'\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && isLineBreak(c)) {
            if (*std::max_element(counts.begin(), counts.end()) > 0)
                break;
        } else if (!quoted) {
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
        }
    }
    // The first of the most frequent; "," when the text holds none.
    return candidates[std::size_t(std::max_element(counts.begin(), counts.end()) - counts.begin())];
}

} // namespace odova::exchange
