// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextCodec.h"
#include "testsupport/TestRegistry.h"

#include <QRandomGenerator>
#include <QTest>

using namespace odova;

namespace {

// Characters that matter to the reader come up far more often than chance.
const QByteArray kInteresting("\",\r\n \t\"\",,\r\n\xEF\xBB\xBF\xC3\xA9\x80\xE9"
                              "abc019-.");

struct ReadResult {
    QList<RecordItem> items;
    QString problem;
};

// Reads every item of a text and checks what must hold for any input: the
// reader ends, each next() before the end gives an item, the items together
// are no longer than the text, and a read past the end throws 62. Every
// next() consumes at least one character, except one last empty item after
// a trailing comma, so more items than characters plus one means no progress.
ReadResult readChecked(const QString& text)
{
    ReadResult result;
    RecordReader reader(text);
    qsizetype itemChars = 0;
    try {
        while (!reader.atEnd()) {
            if (result.items.size() > text.size()) {
                result.problem = QStringLiteral("reader makes no progress");
                return result;
            }
            result.items << reader.next();
            itemChars += result.items.last().text.size();
        }
    } catch (const OdovaError& error) {
        result.problem = QStringLiteral("next() threw %1 before the end").arg(error.number());
        return result;
    }
    if (itemChars > text.size()) {
        result.problem = QStringLiteral("items are longer than the text");
        return result;
    }
    try {
        reader.next();
        result.problem = QStringLiteral("read past the end did not throw");
    } catch (const OdovaError& error) {
        if (error.number() != OdovaError::PastEndOfFile)
            result.problem = QStringLiteral("read past the end threw %1").arg(error.number());
    }
    return result;
}

// Checks for any input: it reads safely, its decoded text encodes and decodes
// back unchanged, and its items written out again read back as they were
// (double quotes turned into apostrophes).
QString problemWith(const QByteArray& bytes)
{
    const QString text = decodeFileText(bytes);
    if (decodeFileText(encodeFileText(text)) != text)
        return QStringLiteral("text does not survive encoding");
    const ReadResult read = readChecked(text);
    if (!read.problem.isEmpty())
        return read.problem;

    RecordWriter writer;
    for (const RecordItem& item : read.items)
        writer.text(item.text);
    writer.endRecord();
    const ReadResult again = readChecked(writer.contents().toString());
    if (!again.problem.isEmpty())
        return QStringLiteral("rewritten items: ") + again.problem;
    if (again.items.size() != read.items.size())
        return QStringLiteral("rewritten items changed count");
    for (qsizetype i = 0; i < read.items.size(); ++i) {
        if (again.items[i].text != QString(read.items[i].text).replace(u'"', u'\''))
            return QStringLiteral("rewritten item %1 changed").arg(i);
    }
    return {};
}

QString escaped(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toPercentEncoding());
}

QByteArray randomBytes(QRandomGenerator& random, int maxLength)
{
    const int length = int(random.bounded(maxLength + 1));
    QByteArray bytes(length, Qt::Uninitialized);
    const bool anyByte = random.bounded(2) == 0;
    for (char& c : bytes)
        c = anyByte ? char(random.bounded(256)) : kInteresting[random.bounded(int(kInteresting.size()))];
    return bytes;
}

QString randomText(QRandomGenerator& random)
{
    static const QString pieces[] = {"a",  "Z", "7", " ",  "\t", ",", "\"",  "'", "\r\n", "\n",
                                     "\r", "é", "€", "Ã©", "日", "😀", "x y", "",  "-1",   "oil, filter"};
    QString text;
    const int count = int(random.bounded(6));
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(int(std::size(pieces)))];
    return text;
}

// A file as the program writes it, together with the items it holds as
// they read back.
struct ValidFile {
    QString contents;
    QStringList items;
};

ValidFile validFile(QRandomGenerator& random)
{
    ValidFile file;
    RecordWriter writer;
    const int records = 1 + int(random.bounded(8));
    for (int r = 0; r < records; ++r) {
        const int fields = 1 + int(random.bounded(6));
        for (int f = 0; f < fields; ++f) {
            if (random.bounded(3) == 0) {
                const double value = (int(random.bounded(200000)) - 100000) / 8.0;
                writer.number(value);
                file.items << plainNumber(value);
            } else {
                const QString text = randomText(random);
                writer.text(text);
                file.items << QString(text).replace(u'"', u'\'');
            }
        }
        writer.endRecord();
    }
    file.contents = writer.contents().toString();
    return file;
}

QByteArray mutated(QRandomGenerator& random, QByteArray bytes)
{
    const int steps = 1 + int(random.bounded(4));
    for (int s = 0; s < steps; ++s) {
        const int size = int(bytes.size());
        const int at = size == 0 ? 0 : int(random.bounded(size));
        switch (random.bounded(4)) {
        case 0:
            if (size > 0)
                bytes[at] = char(random.bounded(256));
            break;
        case 1:
            bytes.insert(at, kInteresting[random.bounded(int(kInteresting.size()))]);
            break;
        case 2:
            bytes.remove(at, int(random.bounded(8)) + 1);
            break;
        default:
            bytes.insert(at, bytes.mid(at, int(random.bounded(16))));
            break;
        }
    }
    return bytes;
}

} // namespace

// Generated inputs, repeatable from fixed seeds: the reader and codec never
// crash, hang or lose an item, whatever they are given.
class TestRecordFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomBytesReadSafely()
    {
        QRandomGenerator random(20240101);
        for (int i = 0; i < 6000; ++i) {
            const QByteArray bytes = randomBytes(random, 200);
            const QString problem = problemWith(bytes);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + " in " + escaped(bytes)));
        }
    }

    // A written file reads back exactly; cut short anywhere, it reads the
    // same items up to the cut, the item at the cut a prefix of the full one.
    void truncatedFilesReadTheirPrefix()
    {
        QRandomGenerator random(77);
        for (int f = 0; f < 24; ++f) {
            const ValidFile file = validFile(random);
            const ReadResult full = readChecked(file.contents);
            QVERIFY2(full.problem.isEmpty(), qPrintable(full.problem));
            QStringList texts;
            for (const RecordItem& item : full.items)
                texts << item.text;
            QCOMPARE(texts, file.items);

            for (qsizetype length = 0; length <= file.contents.size(); ++length) {
                const QString prefix = file.contents.left(length);
                const ReadResult cut = readChecked(prefix);
                const QString where = QStringLiteral(" at length %1 of file %2").arg(length).arg(f);
                QVERIFY2(cut.problem.isEmpty(), qPrintable(cut.problem + where));
                QVERIFY2(cut.items.size() <= full.items.size(), qPrintable("more items" + where));
                for (qsizetype i = 0; i + 1 < cut.items.size(); ++i) {
                    QVERIFY2(cut.items[i].text == full.items[i].text &&
                                 cut.items[i].quoted == full.items[i].quoted,
                             qPrintable(QStringLiteral("item %1 differs").arg(i) + where));
                }
                if (!cut.items.isEmpty()) {
                    const qsizetype last = cut.items.size() - 1;
                    QVERIFY2(full.items[last].text.startsWith(cut.items[last].text),
                             qPrintable("last item is not a prefix" + where));
                }

                // The same cut in the encoded bytes, which may split a
                // character, still reads safely.
                const QByteArray bytes = encodeFileText(file.contents);
                if (length <= bytes.size()) {
                    const QString problem = problemWith(bytes.left(length));
                    QVERIFY2(problem.isEmpty(), qPrintable(problem + where));
                }
            }
        }
    }

    void mutatedFilesReadSafely()
    {
        QRandomGenerator random(4242);
        for (int i = 0; i < 8000; ++i) {
            const QByteArray bytes = mutated(random, encodeFileText(validFile(random).contents));
            const QString problem = problemWith(bytes);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + " in " + escaped(bytes)));
        }
    }
};
ODOVA_TEST(TestRecordFuzz)
#include "tst_RecordFuzz.moc"
