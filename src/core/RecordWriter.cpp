// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/RecordWriter.h"

#include "core/DataFolderAccess.h"
#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace odova {

namespace {

char16_t storable(char16_t c)
{
    return storableChar(QChar(c)).unicode();
}

// Copies the characters with each double quote stored as an apostrophe
// (storableChar), four at a time where none of the four is a quote.
void copyStorable(const char16_t* in, qsizetype count, char16_t* out)
{
    constexpr quint64 kQuotes = 0x0022002200220022;
    constexpr quint64 kOnes = 0x0001000100010001;
    constexpr quint64 kHighBits = 0x8000800080008000;
    qsizetype at = 0;
    for (; at + 4 <= count; at += 4) {
        quint64 four;
        std::memcpy(&four, in + at, sizeof four);
        // A lane of `differs` is zero where the character is a quote.
        const quint64 differs = four ^ kQuotes;
        if (((differs - kOnes) & ~differs & kHighBits) == 0) {
            std::memcpy(out + at, &four, sizeof four);
            continue;
        }
        for (qsizetype lane = at; lane < at + 4; ++lane)
            out[lane] = storable(in[lane]);
    }
    for (; at < count; ++at)
        out[at] = storable(in[at]);
}

} // namespace

void RecordWriter::grow(qsizetype size)
{
    m_contents.resize(std::max({size, 2 * m_contents.size(), qsizetype(256)}));
}

void RecordWriter::reserve(qsizetype characters)
{
    if (m_size + characters > m_contents.size())
        grow(m_size + characters);
}

void RecordWriter::separate()
{
    if (m_recordStarted)
        *append(1) = u',';
    m_recordStarted = true;
}

void RecordWriter::text(QStringView value)
{
    // Items are not escaped: a double quote would end the item early and
    // shift every item after it, so it is stored as an apostrophe instead.
    // A text longer than the readers take would make a file that no longer
    // loads: the save fails instead.
    if (value.size() > longestItem(ItemKind::Text))
        throw OdovaError(OdovaError::ItemTooLong,
                         QStringLiteral("A text of more than %1 characters cannot be saved")
                             .arg(longestItem(ItemKind::Text)));
    const bool separated = m_recordStarted;
    m_recordStarted = true;
    char16_t* out = append((separated ? 1 : 0) + value.size() + 2);
    if (separated)
        *out++ = u',';
    *out++ = u'"';
    copyStorable(value.utf16(), value.size(), out);
    out[value.size()] = u'"';
}

void RecordWriter::number(double value)
{
    separate();
    const QString digits = plainNumber(value);
    std::copy(digits.utf16(), digits.utf16() + digits.size(), append(digits.size()));
}

void RecordWriter::empty()
{
    separate();
}

void RecordWriter::endRecord()
{
    char16_t* out = append(2);
    out[0] = u'\r';
    out[1] = u'\n';
    m_recordStarted = false;
}

QByteArray RecordWriter::save(const QString& path) const
{
    checkDataFolderWritable();
    QByteArray bytes = encodeFileText(contents());
    saveAtomically(path, bytes);
    return bytes;
}

StagedSave RecordWriter::prepareSave(const QString& path) const
{
    checkDataFolderWritable();
    return stageAtomicSave(path, encodeFileText(contents()));
}

} // namespace odova
