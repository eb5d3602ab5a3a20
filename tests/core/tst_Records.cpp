// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "testsupport/FolderSnapshot.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace odova;

Q_DECLARE_METATYPE(odova::ItemKind)

namespace {

// Items as the test tables show them: a quoted item between double quotes,
// an unquoted one bare.
QString shown(const RecordItem& item)
{
    // The quotes keep an empty quoted item, shown as two quote characters, apart from an empty
    // unquoted one, shown as an empty string.
    return item.quoted ? QLatin1Char('"') + item.text + QLatin1Char('"') : item.text;
}

// Reads every item, checking atEnd before each one. A reader that stopped
// making progress would exceed the bound and fail instead of hanging.
QStringList readAllShown(RecordReader& reader, qsizetype bound)
{
    QStringList items;
    // Callers pass the text length plus one, the most items a text can give: "," has one character
    // and two items. A stuck reader stops one item beyond that, and the list comparison then
    // fails.
    while (!reader.atEnd() && items.size() <= bound)
        items << shown(reader.next());
    return items;
}

// The error number a call throws: 0 when it throws nothing, -1 when the
// error's text is not the standard text of its number (for a name that is
// no file, the text that names it).
template <typename Call> int thrownNumber(Call call)
{
    try {
        call();
    } catch (const OdovaError& error) {
        const bool expected = error.number() == OdovaError::NotAFile
                                  ? error.text().endsWith(QStringLiteral(
                                        " is not a file: a folder, a device or a pipe has its name"))
                                  : error.text() == OdovaError::standardText(error.number());
        return expected ? error.number() : -1;
    }
    return 0;
}

// A named pipe in the data directory: opened for reading, it would wait for
// a writer.
void makePipe(const QString& name)
{
    QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0644) == 0);
}

} // namespace

// The reading side of the record convention.
class TestRecordReader : public QObject {
    Q_OBJECT
private slots:
    // This table also feeds skippedItems, so a new row must hold for skip() as well as for next().
    void readsItems_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("quoted and unquoted") << "\"a\",1,\"b\"\r\n" << QStringList{"\"a\"", "1", "\"b\""};
        QTest::newRow("comma inside quotes") << "\"oil, filter\",2\r\n"
                                             << QStringList{"\"oil, filter\"", "2"};
        // Trimming applies outside the quotes: the blanks around b go, while the blanks and the
        // tab between quotes belong to the item.
        QTest::newRow("blanks kept inside quotes, dropped outside")
            << "\" a \",  b  ,\t\"\tc \"\r\n"
            << QStringList{"\" a \"", "b", "\"\tc \""};
        QTest::newRow("blanks inside an unquoted item stay") << " x  y ,z" << QStringList{"x  y", "z"};
        QTest::newRow("empty items") << "\"\",,\"\"\r\n" << QStringList{"\"\"", "", "\"\""};
        // A comma promises another item, so the line end after it closes an empty one. Without the
        // comma, a line end just separates 1 from 2.
        QTest::newRow("comma then line end") << "1,\r\n2" << QStringList{"1", "", "2"};
        QTest::newRow("comma, blanks, line end") << "1, \t\n2" << QStringList{"1", "", "2"};
        // The first line end closes the empty item; the blank lines after it add none.
        QTest::newRow("comma then blank lines") << "1,\r\n\r\n\r\n2" << QStringList{"1", "", "2"};
        QTest::newRow("trailing comma at the very end") << "1," << QStringList{"1", ""};
        QTest::newRow("leading comma") << ",1" << QStringList{"", "1"};
        QTest::newRow("lone comma") << "," << QStringList{"", ""};
        QTest::newRow("blank lines skipped") << "\r\n\r\n  \"a\"\r\n\r\n\t \r\n\"b\"\r\n\r\n"
                                             << QStringList{"\"a\"", "\"b\""};
        QTest::newRow("lone LF") << "\"a\",1\n\"b\",2\n" << QStringList{"\"a\"", "1", "\"b\"", "2"};
        QTest::newRow("lone CR") << "\"a\",1\r\"b\",2\r" << QStringList{"\"a\"", "1", "\"b\"", "2"};
        QTest::newRow("LF CR is two line ends") << "1,\n\r2" << QStringList{"1", "", "2"};
        QTest::newRow("line break inside quotes") << "\"a\r\nb\",c" << QStringList{"\"a\r\nb\"", "c"};
        // Without a closing quote, commas and line ends are part of the item, up to the end of the
        // text.
        QTest::newRow("unclosed quote runs to the end") << "\"a,b\r\nc" << QStringList{"\"a,b\r\nc\""};
        QTest::newRow("lone quote") << "\"" << QStringList{"\"\""};
        // After the closing quote everything up to the next comma or line end is dropped, further
        // quotes included, so x"y" does not start another item.
        QTest::newRow("text after the closing quote ignored")
            << "\"a\" junk,\"b\"x\"y\"\r\nc" << QStringList{"\"a\"", "\"b\"", "c"};
        // A quote opens a quoted item when it comes first, after any blanks. Later in an unquoted
        // item it is an ordinary character.
        QTest::newRow("quote inside an unquoted item") << "ab\"c,d" << QStringList{"ab\"c", "d"};
        QTest::newRow("blanks before a quote") << "1,  \"x\" ,2" << QStringList{"1", "\"x\"", "2"};
        QTest::newRow("negative number") << "-12.5, 3\r\n" << QStringList{"-12.5", "3"};
        QTest::newRow("nothing") << "" << QStringList{};
        // Blank lines hold no items, so atEnd must already be true before the first read;
        // otherwise the loop would call next() and get an error.
        QTest::newRow("only blanks and line ends") << "  \r\n\t\r\r\n\n " << QStringList{};
    }

    void readsItems()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, items);
        RecordReader reader(input);
        QCOMPARE(readAllShown(reader, input.size() + 1), items);
        QVERIFY(reader.atEnd());
        QCOMPARE(thrownNumber([&] { reader.next(); }), int(OdovaError::PastEndOfFile));
    }

    // An item skipped is read past exactly as far as next() reads it: every
    // other item skipped, the rest come out the same.
    void skippedItems_data() { readsItems_data(); }
    void skippedItems()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, items);
        RecordReader reader(input);
        for (qsizetype i = 0; i < items.size(); ++i) {
            QVERIFY(!reader.atEnd());
            // Items at even positions are skipped and those at odd positions compared, so a skip
            // that stops too early or too late shows up in the next item read.
            if (i % 2 == 0)
                reader.skip();
            else
                QCOMPARE(shown(reader.next()), items[i]);
        }
        QVERIFY(reader.atEnd());
        QCOMPARE(thrownNumber([&] { reader.skip(); }), int(OdovaError::PastEndOfFile));
    }

    // Only the sequence of items counts, not where the lines break.
    void lineBreaksDoNotMatter_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");

        QTest::newRow("moved break") << "\"a\",\"b\"\r\n\"c\""
                                     << "\"a\"\r\n\"b\",\"c\"";
        QTest::newRow("one item a line") << "1,\"x\",3\r\n4,5,6\r\n"
                                         << "1\r\n\"x\"\r\n3\r\n4\r\n5\r\n6\r\n";
        QTest::newRow("one record") << "1,2\r\n3,4\r\n"
                                    << "1,2,3,4\r\n";
        // The second text mixes LF, CR and a blank line, and still gives the same four items.
        QTest::newRow("other line ends") << "\"a\",1\r\n\"b\",2\r\n"
                                         << "\"a\"\n1\r\"b\"\n\n2";
    }

    void lineBreaksDoNotMatter()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        RecordReader a(first);
        RecordReader b(second);
        const QStringList itemsA = readAllShown(a, first.size() + 1);
        // Two readers that both return nothing would compare equal, so an empty result has to fail
        // first.
        QVERIFY(!itemsA.isEmpty());
        QCOMPARE(readAllShown(b, second.size() + 1), itemsA);
    }

    // A record short of an item runs out of items: the missing item is not
    // made up, the reader reports input past the end.
    void missingItemIsAnError_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("available");

        QTest::newRow("record of 5") << "\"a\",\"b\",1,2,\"c\"\r\n" << 5;
        // Three items and then two make 5; the blank line at the end adds none.
        QTest::newRow("second record short") << "\"a\",1,2\r\n\"b\",3\r\n\r\n" << 5;
        // The unclosed quote takes the line end into the third item, so the error comes on the
        // fourth read.
        QTest::newRow("unclosed quote at the end") << "1,2,\"3\r\n" << 3;
        // The comma at the end stands for an empty fifth item, which is read normally before the
        // error.
        QTest::newRow("trailing comma counts") << "1,2,3,4," << 5;
        QTest::newRow("empty file") << "" << 0;
    }

    void missingItemIsAnError()
    {
        QFETCH(QString, input);
        QFETCH(int, available);
        RecordReader reader(input);
        // atEnd must stay false until the last available item has been read, including an empty
        // item after a trailing comma.
        for (int i = 0; i < available; ++i) {
            QVERIFY(!reader.atEnd());
            reader.next();
        }
        QVERIFY(reader.atEnd());
        QCOMPARE(thrownNumber([&] { reader.next(); }), int(OdovaError::PastEndOfFile));
        // The failed read changes nothing: the reader stays at its end.
        QVERIFY(reader.atEnd());
        QCOMPARE(thrownNumber([&] { reader.next(); }), int(OdovaError::PastEndOfFile));
    }

    // Each kind of item takes up to its longest, quoted or not; one more
    // character is an error of the file, and so is a quote never closed.
    void itemLongerThanItsKindIsAnError_data()
    {
        QTest::addColumn<ItemKind>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("number");
        const struct {
            const char* name;
            ItemKind kind;
        } kinds[] = {{"text", ItemKind::Text}, {"number", ItemKind::Number}, {"date", ItemKind::Date}};
        for (const auto& kind : kinds) {
            const QString longest(longestItem(kind.kind), u'7');
            const QString tooLong = longest + u'7';
            QTest::addRow("%s, longest quoted", kind.name) << kind.kind << '"' + longest + "\",1" << 0;
            QTest::addRow("%s, longest unquoted", kind.name) << kind.kind << " " + longest + " ,1" << 0;
            QTest::addRow("%s, one more quoted", kind.name)
                << kind.kind << '"' + tooLong + "\",1" << int(OdovaError::ItemTooLong);
            QTest::addRow("%s, one more unquoted", kind.name)
                << kind.kind << tooLong + "\r\n1" << int(OdovaError::ItemTooLong);
            QTest::addRow("%s, quote never closed", kind.name) << kind.kind << '"' + longest + "\r\n"
                                                               << int(OdovaError::ItemTooLong);
        }
        QTest::newRow("a number the program writes at its longest")
            << ItemKind::Number << "-1.79769313486231E+308" << 0;
        QTest::newRow("a date with its month name") << ItemKind::Date << "\"September 30, 2024\"" << 0;
    }
    void itemLongerThanItsKindIsAnError()
    {
        QFETCH(ItemKind, kind);
        QFETCH(QString, input);
        QFETCH(int, number);
        RecordReader reader(input);
        QCOMPARE(thrownNumber([&] { reader.next(kind); }), number);
        RecordReader skipping(input);
        QCOMPARE(thrownNumber([&] { skipping.skip(kind); }), number);
    }

    void fileErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");

        QTest::newRow("missing file") << "missing.dat" << int(OdovaError::FileNotFound);
        QTest::newRow("missing folder") << "nowhere/missing.dat" << int(OdovaError::FileNotFound);
        QTest::newRow("a folder") << "folder" << int(OdovaError::NotAFile);
        QTest::newRow("a pipe") << "pipe" << int(OdovaError::NotAFile);
        QTest::newRow("a link to a pipe") << "link" << int(OdovaError::NotAFile);
        QTest::newRow("a device") << "/dev/null" << int(OdovaError::NotAFile);
    }

    void fileErrors()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        test::TempDataDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        makePipe(QStringLiteral("pipe"));
        QVERIFY(QFile::link(QStringLiteral("pipe"), QStringLiteral("link")));
        QCOMPARE(thrownNumber([&] { RecordReader::fromFile(path); }), number);
    }

    // A file that exists but may not be read must give PermissionDenied, distinct from the error
    // for a missing file and the one for a folder.
    void unreadableFile()
    {
        test::TempDataDir dir;
        dir.write(QStringLiteral("locked.dat"), "\"a\"\r\n");
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked.dat")), {}));
        // Declared outside the block because readOnly lives just for the call; the comparison runs
        // after it has been destroyed.
        int number = 0;
        {
            test::ReadOnlyDirectory readOnly(dir.path());
            number = thrownNumber([&] { RecordReader::fromFile(QStringLiteral("locked.dat")); });
        }
        QCOMPARE(number, int(OdovaError::PermissionDenied));
    }
};
ODOVA_TEST(TestRecordReader)

// The writing side, and what survives a save and a load.
class TestRecordWriter : public QObject {
    Q_OBJECT
private slots:
    // Every record ends with CR LF, text items are quoted, numbers are not.
    void writesExactBytes()
    {
        test::TempDataDir dir;
        RecordWriter writer;
        writer.text(QStringLiteral("Van 1"));
        writer.number(12);
        writer.number(-0.5);
        // A null QString is still written as an item, a pair of quotes, so the items after it keep
        // their positions.
        writer.text(QString());
        writer.endRecord();
        // A comma goes between items of one record. endRecord starts afresh, so 3 opens its line
        // without one.
        writer.number(3);
        writer.endRecord();
        writer.text(QStringLiteral(" x "));
        writer.endRecord();
        const QByteArray expected("\"Van 1\",12,-0.5,\"\"\r\n3\r\n\" x \"\r\n");
        // The text is plain ASCII, so the contents in memory and the saved file can be compared
        // with the same bytes.
        QCOMPARE(writer.contents().toUtf8(), expected);
        writer.save(QStringLiteral("exact.dat"));
        QCOMPARE(dir.read(QStringLiteral("exact.dat")), expected);
    }

    void textSurvivesSaveAndLoad_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("comma") << "oil, filter";
        QTest::newRow("only commas") << ",,,";
        QTest::newRow("empty") << "";
        QTest::newRow("leading and trailing blanks") << " \t spaced \t ";
        QTest::newRow("only blanks") << "   ";
        // Line breaks within a text are stored as they are and come back unchanged, without being
        // turned into CR LF.
        QTest::newRow("line breaks") << "first\r\nsecond\nthird\r";
        QTest::newRow("apostrophes") << "it's 'fine'";
        // The quotes in the file keep this a text, so its leading zeros survive.
        QTest::newRow("looks like a number") << "007";
    }

    void textSurvivesSaveAndLoad()
    {
        QFETCH(QString, text);
        test::TempDataDir dir;
        RecordWriter writer;
        writer.text(text);
        // The number after the text shows that commas or line breaks inside the text did not shift
        // later items. The second record then checks the same text as the last item of the file.
        writer.number(1);
        writer.endRecord();
        writer.text(text);
        writer.endRecord();
        writer.save(QStringLiteral("notes.dat"));

        RecordReader reader = RecordReader::fromFile(QStringLiteral("notes.dat"));
        const RecordItem first = reader.next();
        QCOMPARE(first.text, text);
        // The quoted flag tells a text from a number after loading, since both come back as text.
        QVERIFY(first.quoted);
        const RecordItem number = reader.next();
        QCOMPARE(number.text, QString("1"));
        QVERIFY(!number.quoted);
        QCOMPARE(reader.nextText(), text);
        QVERIFY(reader.atEnd());
    }

    // A copy of a writer goes on by itself: what either writes after the
    // copy is not in the other.
    void copiedWriterGoesOnAlone()
    {
        RecordWriter first;
        first.text(QStringLiteral("shared"));
        // Copied in the middle of a record, so the copy must also carry over that an item was
        // already written. Its next text then gets a comma before it.
        RecordWriter second = first;
        second.text(QStringLiteral("second"));
        first.number(1);
        first.endRecord();
        QCOMPARE(first.contents(), QStringView(u"\"shared\",1\r\n"));
        // No CR LF at the end, because endRecord was called on the first writer alone.
        QCOMPARE(second.contents(), QStringView(u"\"shared\",\"second\""));
    }

    // A double quote cannot be stored; it comes back as an apostrophe and
    // the items after it stay in their places.
    void doubleQuoteBecomesApostrophe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");

        QTest::newRow("inside") << "say \"hi\" now"
                                << "say 'hi' now";
        QTest::newRow("alone") << "\""
                               << "'";
        // Stored unchanged, the inner quote would close the item after a, and b would be read as
        // an item of its own.
        QTest::newRow("with a comma after") << "a\",b"
                                            << "a',b";
        QTest::newRow("at both ends") << "\"quoted\""
                                      << "'quoted'";
        // The quotes stand at positions 3, 8 and 10 of 11 characters: the last place of the first
        // four, none in the second four, and two in the remaining three. This covers replacement
        // that works on four characters at a time as well as its remainder.
        QTest::newRow("among and after whole fours") << "abc\"efgh\"j\""
                                                     << "abc'efgh'j'";
    }

    void doubleQuoteBecomesApostrophe()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        test::TempDataDir dir;
        RecordWriter writer;
        writer.text(text);
        writer.text(QStringLiteral("next"));
        writer.number(7);
        writer.endRecord();
        writer.text(QStringLiteral("last"));
        writer.endRecord();
        writer.save(QStringLiteral("quotes.dat"));

        RecordReader reader = RecordReader::fromFile(QStringLiteral("quotes.dat"));
        QCOMPARE(reader.nextText(), readBack);
        // The items after the changed text show that it still counts as exactly one item. nextText
        // also returns the unquoted 7 as text.
        QCOMPARE(reader.nextText(), QString("next"));
        QCOMPARE(reader.nextText(), QString("7"));
        QCOMPARE(reader.nextText(), QString("last"));
        QVERIFY(reader.atEnd());
    }

    // A text longer than the readers take is never written, so no save
    // makes a file that does not load: the longest reads back, one more
    // character is refused.
    void textLongerThanTheReadersTakeIsNotWritten()
    {
        const QString longest(longestItem(ItemKind::Text), u'x');
        RecordWriter writer;
        writer.text(longest);
        writer.endRecord();
        RecordReader reader(writer.contents().toString());
        QCOMPARE(reader.nextText(), longest);

        RecordWriter tooLong;
        bool refused = false;
        try {
            tooLong.text(longest + u'x');
        } catch (const OdovaError& error) {
            refused = error.number() == OdovaError::ItemTooLong;
        }
        QVERIFY(refused);
        QVERIFY(tooLong.contents().isEmpty());
    }

    // A save replaces the whole file, however long the previous one was.
    void saveReplacesLongerFile()
    {
        test::TempDataDir dir;
        // Bytes left over from the longer file would show up as x characters after the three new
        // ones.
        dir.write(QStringLiteral("data.dat"), QByteArray(4096, 'x'));
        RecordWriter writer;
        writer.number(1);
        writer.endRecord();
        writer.save(QStringLiteral("data.dat"));
        QCOMPARE(dir.read(QStringLiteral("data.dat")), QByteArray("1\r\n"));
    }

    // A failed save leaves the previous file byte for byte, and no
    // temporary file behind. The save never writes into the file itself, so
    // it fails in a read-only folder even when the file is writable.
    void failedSaveKeepsPreviousFile_data()
    {
        QTest::addColumn<bool>("fileWritable");

        QTest::newRow("read-only file") << false;
        QTest::newRow("writable file") << true;
    }

    void failedSaveKeepsPreviousFile()
    {
        QFETCH(bool, fileWritable);
        test::TempDataDir dir;
        // The lone byte E9 is not valid UTF-8, so decoding the old file and writing it again could
        // not go unnoticed in the byte comparison.
        const QByteArray previous("\"old\",1\r\n\"Caf\xE9\"\r\n");
        dir.write(QStringLiteral("fleet.dat"), previous);
        if (fileWritable) {
            // Write permission on the file itself is granted here to show that it makes no
            // difference: the folder decides whether a save can succeed.
            const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                  QFileDevice::WriteOther;
            QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("fleet.dat")), everyone));
        }
        RecordWriter writer;
        writer.text(QStringLiteral("new"));
        writer.endRecord();
        int number = 0;
        {
            test::ReadOnlyDirectory readOnly(dir.path());
            number = thrownNumber([&] { writer.save(QStringLiteral("fleet.dat")); });
        }
        QCOMPARE(number, int(OdovaError::PermissionDenied));
        QCOMPARE(dir.read(QStringLiteral("fleet.dat")), previous);
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also fail the comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"fleet.dat"});
    }

    void saveErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");

        QTest::newRow("missing folder") << "nowhere/out.dat" << int(OdovaError::PathNotFound);
        QTest::newRow("file used as a folder") << "plain.dat/out.dat" << int(OdovaError::PathNotFound);
        QTest::newRow("a folder") << "folder" << int(OdovaError::NotAFile);
        QTest::newRow("a pipe") << "pipe" << int(OdovaError::NotAFile);
        QTest::newRow("no name") << "" << int(OdovaError::BadFileName);
    }

    void saveErrors()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        test::TempDataDir dir;
        dir.write(QStringLiteral("plain.dat"), "1\r\n");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        makePipe(QStringLiteral("pipe"));
        const QMap<QString, QByteArray> before = test::folderSnapshot(dir.path());
        RecordWriter writer;
        writer.number(2);
        writer.endRecord();
        QCOMPARE(thrownNumber([&] { writer.save(path); }), number);
        QCOMPARE(test::folderSnapshot(dir.path()), before); // the folder and the pipe stay
    }
};
ODOVA_TEST(TestRecordWriter)
#include "tst_Records.moc"
