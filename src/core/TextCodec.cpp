#include "core/TextCodec.h"

#include <QStringDecoder>
#include <array>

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

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Allowed range of the second byte; it is where overlong forms,
        // surrogates and values above U+10FFFF are excluded.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        if (data[i + 1] < low || data[i + 1] > high)
            return false;
        for (int k = 2; k < length; ++k) {
            if (!isContinuation(data[i + k]))
                return false;
        }
        i += length;
    }
    return true;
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
bool encodeCp1252(const QString& text, QByteArray& bytes)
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

bool hasHighByte(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

QString decodeFileText(const QByteArray& bytes)
{
    if (!isValidUtf8(bytes))
        return decodeCp1252(bytes);
    QByteArrayView view(bytes);
    if (view.startsWith(kUtf8Bom))
        view = view.sliced(kUtf8Bom.size());
    // QString::fromUtf8 would drop a second byte order mark as well; the
    // decoder told to keep it drops none.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(view);
}

QByteArray encodeFileText(const QString& text)
{
    // Windows-1252 bytes that happen to form valid UTF-8 (such as "Ã©", C3 A9)
    // would be read back as UTF-8 and change, so such text is written in UTF-8.
    QByteArray cp1252;
    if (encodeCp1252(text, cp1252) && !(hasHighByte(cp1252) && isValidUtf8(cp1252)))
        return cp1252;
    QByteArray utf8 = text.toUtf8();
    // The reader drops one leading byte order mark; text that starts with the
    // character itself gets one more so that it survives.
    if (text.startsWith(QChar(kBomChar)))
        utf8.prepend(kUtf8Bom);
    return utf8;
}

} // namespace odova
