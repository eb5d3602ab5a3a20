// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/TextCodec.h"

#include <QStringDecoder>
#include <array>
#include <cstring>
#include <optional>

namespace odova {

namespace {

// Windows-1252 differs from Latin-1 only in the bytes 0x80-0x9F. The five
// bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) map to the C1
// controls of the same value, so every byte decodes and encodes back to itself.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
constexpr char16_t kBomChar = 0xFEFF;

// The text the bytes hold as UTF-8, a leading byte order mark dropped;
// nothing when they are not UTF-8. Qt's converter is strict: overlong forms,
// surrogates, values above U+10FFFF and a sequence cut off at the end are
// errors.
std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        bytes = bytes.sliced(kUtf8Bom.size());
    // QString::fromUtf8 would drop a second byte order mark as well; the
    // decoder told to keep it drops none.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Every save asks this of the whole file text: four characters at a time.
bool isAscii(QStringView text)
{
    constexpr quint64 kHighBits = 0xFF80FF80FF80FF80;
    const QChar* data = text.data();
    const qsizetype size = text.size();
    quint64 seen = 0;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        seen |= word;
    }
    for (; i < size; ++i)
        seen |= data[i].unicode();
    return (seen & kHighBits) == 0;
}

QString decodeCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// Encodes into Windows-1252; false when a character has no byte there.
bool encodeCp1252(QStringView text, QByteArray& bytes)
{
    bytes.resize(text.size());
    char* out = bytes.data();
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            *out++ = static_cast<char>(unit);
            continue;
        }
        qsizetype index = 0;
        while (index < qsizetype(kCp1252High.size()) && kCp1252High[index] != unit)
            ++index;
        if (index == qsizetype(kCp1252High.size()))
            return false;
        *out++ = static_cast<char>(0x80 + index);
    }
    return true;
}

} // namespace

QString decodeFileText(const QByteArray& bytes)
{
    if (std::optional<QString> text = decodeUtf8(bytes))
        return *std::move(text);
    return decodeCp1252(bytes);
}

QByteArray encodeFileText(QStringView text)
{
    // Plain ASCII, most of what data files hold, is the same in both encodings.
    if (isAscii(text))
        return text.toLatin1();
    // Windows-1252 bytes that happen to form valid UTF-8 (such as "Ã©", C3 A9)
    // would be read back as UTF-8 and change, so such text is written in UTF-8.
    QByteArray cp1252;
    if (encodeCp1252(text, cp1252) && !decodeUtf8(cp1252))
        return cp1252;
    QByteArray utf8 = text.toUtf8();
    // The reader drops one leading byte order mark; text that starts with the
    // character itself gets one more so that it survives.
    if (text.startsWith(QChar(kBomChar)))
        utf8.prepend(kUtf8Bom);
    return utf8;
}

} // namespace odova
