// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextCodec.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QStringDecoder>
#include <QTest>

using namespace odova;

// Character encoding of data files: Windows-1252 where it is safe, else UTF-8.
class TestTextCodec : public QObject {
    Q_OBJECT
private slots:
    // Each row runs both ways, so it must be reversible. Windows-1252 is expected only when it has
    // a byte for each character and those bytes would not read back as something else.
    void encodesTheSafeEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QString("Oil, filter") << QByteArray("Oil, filter");
        QTest::newRow("latin letter") << QString::fromUtf8("Café") << QByteArray("Caf\xE9");
        // The space ends the hex escape. C++ takes every hex digit that follows \x, so a digit or
        // a letter from a to f right after it would join the byte.
        QTest::newRow("euro sign") << QString::fromUtf8("€ 12") << QByteArray("\x80 12");
        QTest::newRow("all cp1252 extras") << QString::fromUtf8("ŠšŽžŒœŸ‘’“”–—…™")
                                           << QByteArray("\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x91\x92\x93\x94"
                                                         "\x96\x97\x85\x99");
        // C3 A9 in Windows-1252 is valid UTF-8 ("é") and would read back changed.
        QTest::newRow("cp1252 that looks like utf8")
            << QString::fromUtf8("Ã©") << QByteArray("\xC3\x83\xC2\xA9");
        // One such pair is enough: 78 C3 A9 79 is valid UTF-8 as a whole and would read back as
        // "xéy".
        QTest::newRow("looks like utf8 mid text")
            << QString::fromUtf8("xÃ©y") << QByteArray("x\xC3\x83\xC2\xA9y");
        // Alone, C3 is not UTF-8, so Windows-1252 is safe.
        QTest::newRow("lone lead byte") << QString::fromUtf8("Ã") << QByteArray("\xC3");
        QTest::newRow("cjk") << QString::fromUtf8("日本") << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC");
        // The choice is made for the whole text, not per character: the check mark has no
        // Windows-1252 byte, so é becomes C3 A9 too instead of E9.
        QTest::newRow("one char outside cp1252")
            << QString::fromUtf8("Café ✓") << QByteArray("Caf\xC3\xA9 \xE2\x9C\x93");
        // QString holds this as two surrogates, which must come out as one four-byte sequence, not
        // as two of three bytes.
        QTest::newRow("emoji") << QString::fromUtf8("😀") << QByteArray("\xF0\x9F\x98\x80");
        // U+0080 is not in Windows-1252 (byte 80 is the euro sign).
        QTest::newRow("c1 control") << QString(QChar(0x80)) << QByteArray("\xC2\x80");
        // Byte 81 is unassigned in Windows-1252 and stands for U+0081.
        QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81");
        // The decoder drops one leading mark, so a text that starts with U+FEFF needs a second one
        // written in front of it to keep its own.
        QTest::newRow("leading byte order mark")
            << QString(QChar(0xFEFF)) + "x" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
        // EF BB BF 78 would read back as a byte order mark and "x".
        QTest::newRow("cp1252 that looks like a bom")
            << QString::fromUtf8("ï»¿x") << QByteArray("\xC3\xAF\xC2\xBB\xC2\xBFx");
    }

    void encodesTheSafeEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeFileText(text), bytes);
        QCOMPARE(decodeFileText(bytes), text);
    }

    // These rows are checked in one direction only, because encoding need not give the same bytes
    // back: "Café" read from C3 A9 is written with E9.
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("utf8") << QByteArray("Caf\xC3\xA9") << QString::fromUtf8("Café");
        QTest::newRow("cp1252") << QByteArray("Caf\xE9") << QString::fromUtf8("Café");
        QTest::newRow("bom skipped") << QByteArray("\xEF\xBB\xBF\"a\"") << QString("\"a\"");
        QTest::newRow("two boms keep one")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QString(QChar(0xFEFF)) + "x";
        QTest::newRow("only a bom") << QByteArray("\xEF\xBB\xBF") << QString();
        // The last E9 starts a sequence that never ends, so nothing here counts as UTF-8, and the
        // three mark bytes are read as characters instead of being skipped.
        QTest::newRow("bom then cp1252") << QByteArray("\xEF\xBB\xBF\xE9") << QString::fromUtf8("ï»¿é");
        QTest::newRow("four byte utf8") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("😀");
        // F4 8F BF BF is the last valid sequence; F4 90 80 80, in a row below, is the first one
        // past it.
        QTest::newRow("highest code point")
            << QByteArray("\xF4\x8F\xBF\xBF") << QString::fromUcs4(U"\U0010FFFF");
        // Not UTF-8, so every byte is one Windows-1252 character.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << QString::fromUtf8("à€¯");
        // ED A0 80 would be U+D800, a surrogate, which UTF-8 does not allow. A0 is the no-break
        // space, escaped here because it looks like a plain space.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0€");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf8("ô\u0090€€");
        QTest::newRow("overlong four bytes") << QByteArray("\xF0\x80\x80\xAF") << QString::fromUtf8("ð€€¯");
        QTest::newRow("lead byte beyond Unicode")
            << QByteArray("\xF5\x80\x80\x80") << QString::fromUtf8("õ€€€");
        QTest::newRow("noncharacter is utf8") << QByteArray("\xEF\xBF\xBE") << QString(QChar(0xFFFE));
        QTest::newRow("cut off at end") << QByteArray("a\xE6\x97") << QString::fromUtf8("aæ—");
        QTest::newRow("stray continuation") << QByteArray("\x80") << QString::fromUtf8("€");
        // C3 A9 alone would be é, but the two encodings are never mixed in one text, so the final
        // E9 turns it into two characters.
        QTest::newRow("one bad byte spoils all") << QByteArray("\xC3\xA9\xE9") << QString::fromUtf8("Ã©é");
        // The length is given because QByteArray would otherwise stop at the zero byte and hold
        // only "a".
        QTest::newRow("nul byte") << QByteArray("a\0b", 3) << QString(QChar(u'a')) + QChar(0) + QChar(u'b');
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeFileText(bytes), text);
    }

    // The built-in Windows-1252 table agrees with ICU's for every byte that
    // Windows-1252 assigns.
    void cp1252TableMatchesIcu()
    {
        QStringDecoder icu("windows-1252");
        if (!icu.isValid())
            QSKIP("no windows-1252 codec in this Qt build");
        // These five bytes are left out because Windows-1252 gives them no character, so there is
        // no assigned value to compare.
        const QByteArray unassigned("\x81\x8D\x8F\x90\x9D");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            if (unassigned.contains(char(byte)))
                continue;
            // A single high byte is never UTF-8, so it reads as Windows-1252.
            const QByteArray one(1, char(byte));
            // The result must be a QString, not auto: Qt decodes only on this conversion, and
            // hasError() below would otherwise be asked before any decoding.
            const QString expected = icu.decode(one);
            QVERIFY2(!icu.hasError(), qPrintable(QString::number(byte, 16)));
            QCOMPARE(decodeFileText(one), expected);
            QCOMPARE(encodeFileText(expected), one);
        }
    }

    // Every byte sequence that is not UTF-8 survives decoding and encoding
    // unchanged, the unassigned bytes included.
    void cp1252BytesRoundTrip()
    {
        // In ascending order 7F is followed by 80, a continuation byte with no lead byte, so the
        // sequence cannot be UTF-8 and takes the Windows-1252 path both ways.
        QByteArray all;
        for (int byte = 0; byte <= 0xFF; ++byte)
            all += char(byte);
        QCOMPARE(encodeFileText(decodeFileText(all)), all);
    }

    void roundTripsThroughAFile_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("item");

        QTest::newRow("latin letter") << QString::fromUtf8("Café") << QByteArray("\"Caf\xE9\"");
        QTest::newRow("looks like utf8") << QString::fromUtf8("Ã©") << QByteArray("\"\xC3\x83\xC2\xA9\"");
        QTest::newRow("euro sign") << QString::fromUtf8("€") << QByteArray("\"\x80\"");
        QTest::newRow("cjk") << QString::fromUtf8("日本") << QByteArray("\"\xE6\x97\xA5\xE6\x9C\xAC\"");
    }

    void roundTripsThroughAFile()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, item);
        test::TempDataDir dir;
        RecordWriter writer;
        writer.text(text);
        writer.text(QStringLiteral("end"));
        writer.endRecord();
        writer.save(QStringLiteral("codec.dat"));
        // The whole file is compared, so the quotes, the comma and the CR LF are checked too. They
        // are ASCII and leave the choice of encoding to the text.
        QCOMPARE(dir.read(QStringLiteral("codec.dat")), item + ",\"end\"\r\n");

        RecordReader reader = RecordReader::fromFile(QStringLiteral("codec.dat"));
        QCOMPARE(reader.nextText(), text);
        QCOMPARE(reader.nextText(), QString("end"));
        // The line end after "end" must not be read as a further, empty item.
        QVERIFY(reader.atEnd());
    }
};
ODOVA_TEST(TestTextCodec)
#include "tst_TextCodec.moc"
