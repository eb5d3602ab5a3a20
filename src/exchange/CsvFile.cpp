// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvFile.h"

#include "core/TextCodec.h"

#include <QStringDecoder>
#include <optional>

namespace odova::exchange {

namespace {

// How many bytes the UTF-8 sequence a byte starts holds; 0 for a
// continuation byte or one that starts none.
int sequenceLength(unsigned char byte)
{
    if (byte < 0x80)
        return 1;
    if ((byte & 0xE0) == 0xC0)
        return 2;
    if ((byte & 0xF0) == 0xE0)
        return 3;
    if ((byte & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The bytes at the end that start a UTF-8 character and stop before its end.
qsizetype cutCharacterBytes(const QByteArray& bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        return sequenceLength(byte) > back ? back : 0;
    }
    return 0;
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

qsizetype namedColumns(const CsvRecord& header)
{
    qsizetype count = header.fields.size();
    while (count > 0 && header.fields[count - 1].trimmed().isEmpty())
        --count;
    return count;
}

// A file that starts with a UTF-16 byte order mark, as some spreadsheets
// save "Unicode text"; nothing for any other.
std::optional<QString> decodeUtf16(const QByteArray& bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE");
    if (!little && !bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return QString(utf16.decode(QByteArrayView(bytes).sliced(2)));
}

} // namespace

ImportText decodeImportText(const QByteArray& bytes)
{
    if (std::optional<QString> text = decodeUtf16(bytes))
        return {*text, bytes.size() % 2 != 0};
    if (const qsizetype cut = cutCharacterBytes(bytes); cut > 0) {
        const QByteArray whole = bytes.first(bytes.size() - cut);
        if (isUtf8(whole))
            return {decodeFileText(whole), true};
    }
    return {decodeFileText(bytes), false};
}

bool CsvFile::seemsCut(const CsvRecord& record, const CsvRecord& header) const
{
    if (records.empty() || &record != &records.back())
        return false;
    return record.openQuote || endsInsideCharacter || record.fields.size() < namedColumns(header);
}

CsvFile readCsvFile(const QByteArray& bytes, std::optional<QChar> separator)
{
    const ImportText decoded = decodeImportText(bytes);
    const QChar chosen = separator.value_or(guessSeparator(decoded.text));
    return {readCsvRecords(decoded.text, chosen), decoded.endsInsideCharacter};
}

} // namespace odova::exchange
