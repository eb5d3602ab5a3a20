// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "CsvSplitConvert.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace odova::bench {

namespace {

// Turns the bytes of a CSV into rows of six stored texts and drops repeated rows. splitConvertCsv
// takes the first non-empty line as the header and gives each field a role through roleOf; every
// later line is cut by splitLine and passed field by field to converted, which returns the text to
// store and extends the row's key. The fields are views into the decoded text or into the
// `unquoted` strings, so they must be used before splitLine runs again.
enum class Kind { Skipped, Date, Number, ParsedOnly, Text };

// What a field of the header's name holds, and the stored column it goes to
// (0 for none).
struct FieldRole {
    Kind kind = Kind::Skipped;
    std::size_t column = 0;
};

// Stored columns are numbered from 1 in header order, and only a stored field advances the count:
// Date, Odometer, Gallons, Price get columns 1, 2, 0, 3.
FieldRole roleOf(const QString& name, std::size_t& nextColumn)
{
    const auto stored = [&](Kind kind) { return FieldRole{kind, ++nextColumn}; };
    if (name == QLatin1String("Date") || name == QLatin1String("Due Date"))
        return stored(Kind::Date);
    // These prefixes are tested before the looser Odometer match below, so they win when a name
    // fits both. Such a field takes no column and adds nothing to the key.
    if (name.startsWith(QLatin1String("Distance")) || name.startsWith(QLatin1String("MPG")) ||
        name.startsWith(QLatin1String("Km/")) || name.startsWith(QLatin1String("L/100")))
        return {};
    if (name == QLatin1String("Gallons") || name == QLatin1String("Liters"))
        return {Kind::ParsedOnly, 0};
    if (name.contains(QLatin1String("Odometer")) || name == QLatin1String("Price") ||
        name == QLatin1String("Cost"))
        return stored(Kind::Number);
    return stored(Kind::Text);
}

// The fields of one line, as views of it: a quoted field to its closing
// quote, doubled quotes inside it one (kept in `unquoted`, which holds room
// for every field); any other to the next comma.
void splitLine(QStringView line, std::vector<QStringView>& fields, std::vector<QString>& unquoted)
{
    fields.clear();
    qsizetype pos = 0;
    // Equality is let through so that a comma at the end yields a last empty field: "a," has size
    // 2, and the second round starts at 2. After the last field pos is beyond the size, which ends
    // the loop.
    while (pos <= line.size()) {
        if (pos < line.size() && line[pos] == u'"') {
            qsizetype at = pos + 1;
            bool doubled = false;
            for (; at < line.size(); ++at) {
                if (line[at] != u'"')
                    continue;
                if (at + 1 < line.size() && line[at + 1] == u'"') {
                    doubled = true;
                    ++at;
                } else {
                    break;
                }
            }
            // Without a closing quote the field runs to the end of the line.
            QStringView field = line.sliced(pos + 1, std::min(at, line.size()) - pos - 1);
            if (doubled) {
                // Each field uses the string at its own index, so the views of earlier fields in
                // the line stay valid.
                QString& text = unquoted[fields.size()];
                text = field.toString();
                text.replace(QLatin1String("\"\""), QLatin1String("\""));
                field = text;
            }
            fields.push_back(field);
            // Steps over the closing quote and the comma after it: in "a",b the quote closes at 2
            // and the next field starts at 4.
            pos = at + 2;
        } else {
            qsizetype end = line.indexOf(u',', pos);
            if (end < 0)
                end = line.size();
            fields.push_back(line.sliced(pos, end - pos));
            pos = end + 1;
        }
    }
}

// The digits of a part of a yyyy-MM-dd date, -1 when one is no digit.
int digits(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            return -1;
        value = value * 10 + c.digitValue();
    }
    return value;
}

// Any other length or a missing dash gives a null date; QDate itself turns down a month or day out
// of range, such as 2024-02-30.
QDate isoDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    return QDate(digits(text.first(4)), digits(text.sliced(5, 2)), digits(text.sliced(8, 2)));
}

// Reads the leading number and ignores what follows, so "12.5 gal" gives 12.5. from_chars leaves
// value untouched when nothing parses, so empty or wordy text gives 0.
double numberOf(QStringView text)
{
    std::array<char, 40> latin{};
    const qsizetype size = std::min<qsizetype>(text.size(), qsizetype(latin.size()));
    for (qsizetype i = 0; i < size; ++i)
        latin[std::size_t(i)] = char(text[i].unicode());
    double value = 0;
    std::from_chars(latin.data(), latin.data() + size, value);
    return value;
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written 0.3.
QString plainText(double value)
{
    std::array<char, 40> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer.data(), end.ptr - buffer.data());
}

// Four 16-bit units, lowest first, then a separator. Keying the bits rather than the text makes
// "1.50" and "1.5" equal.
void appendBits(QString& key, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 16)
        key += QChar(char16_t(bits >> shift));
    key += QChar(0x1F);
}

// A field converted into its stored text, its value appended to the row's key.
QString converted(QStringView field, Kind kind, QString& key)
{
    field = field.trimmed();
    switch (kind) {
    case Kind::Date: {
        const QDate date = isoDate(field);
        // Added before the validity check, so the key has a date entry even when the date is
        // invalid.
        appendBits(key, double(date.toJulianDay()));
        if (!date.isValid())
            return QString();
        std::array<char, 16> buffer{};
        const int size =
            std::snprintf(buffer.data(), buffer.size(), "%d/%d/%d", date.month(), date.day(), date.year());
        return QString::fromLatin1(buffer.data(), size);
    }
    case Kind::Number:
    case Kind::ParsedOnly: {
        const double value = numberOf(field);
        if (kind == Kind::ParsedOnly)
            return QString();
        appendBits(key, value);
        return field.isEmpty() ? QString() : plainText(value);
    }
    case Kind::Text:
        // The key ignores case while the stored text keeps it, so "Shell" and "SHELL" count as the
        // same value.
        for (const QChar c : field)
            key += c.toCaseFolded();
        key += QChar(0x1F);
        return field.toString();
    case Kind::Skipped:
        break;
    }
    return QString();
}

} // namespace

std::vector<SplitRow> splitConvertCsv(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    std::vector<FieldRole> roles;
    std::vector<SplitRow> rows;
    QSet<QString> keys;
    std::vector<QStringView> fields;
    std::vector<QString> unquoted(64);
    bool header = true;
    for (const QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
        splitLine(line, fields, unquoted);
        if (header) {
            std::size_t nextColumn = 0;
            for (const QStringView name : fields)
                roles.push_back(roleOf(name.toString(), nextColumn));
            header = false;
            continue;
        }
        SplitRow row;
        QString key;
        key.reserve(64);
        // Fields beyond the header are ignored, and cells a short line does not reach stay empty.
        for (std::size_t f = 0; f < fields.size() && f < roles.size(); ++f) {
            QString stored = converted(fields[f], roles[f].kind, key);
            if (roles[f].column >= 1 && roles[f].column <= row.size())
                row[roles[f].column - 1] = std::move(stored);
        }
        if (!keys.contains(key)) {
            keys.insert(std::move(key));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace odova::bench
