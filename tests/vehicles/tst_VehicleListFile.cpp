// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleListFixture.h"
#include "core/DataFolderAccess.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "testsupport/Unprivileged.h"
#include "vehicles/VehicleList.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

using namespace odova;

// Load, save and record building are all handed this fixed day, so the results do not depend on
// the date on which the tests run.
static const QDate kToday(2027, 1, 3);

// QTest keeps the values of a data row as QVariants, so a type of our own must be declared before
// it can be a column of a data table.
Q_DECLARE_METATYPE(odova::VehicleColumnWidths)

namespace {

// Each width is in range and differs from the one put in place of a bad value (20, 10, 10, 7, 10),
// so a test can tell widths left alone from widths replaced.
const VehicleColumnWidths kWidths{25.5, 12, 12, 6, 8};

// Splits at the line feed only. The carriage return stays at the end of each record, which is why
// the expected records end in "\r".
QByteArrayList lines(const QByteArray& bytes)
{
    // Bytes that end in a line feed leave one empty piece after the last split. It is dropped so
    // that the size is the number of records.
    QByteArrayList result = bytes.split('\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace

// The vehicle list file "ODOVA-VL.DAT": its first creation, its records and
// the limits of its column widths.
class TestVehicleListFile : public QObject {
    Q_OBJECT
private slots:

    void firstUseCreatesFile()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        VehicleList list;
        // A cell filled beforehand shows that the load empties the list even when there is no file
        // to read rows from.
        list.setCell(9, 1, "left from before");
        VehicleColumnWidths widths = kWidths;
        QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::Created);
        // The widths are quoted and 25.5 keeps its fraction. An empty row is four bare commas,
        // five empty cells without quotes, and all 200 rows are written.
        QByteArray expected = "\"25.5\",\"12\",\"12\",\"6\",\"8\"\r\n";
        for (int row = 0; row < 200; ++row)
            expected += ",,,,\r\n";
        QCOMPARE(dir.read(kVehicleListFile), expected);
        QCOMPARE(list.cell(9, 1), QString());
        QVERIFY(responder.messages().isEmpty());
    }

    // Another Odova holds the folder: the empty list is shown, nothing is
    // written and nothing is said.
    void readOnlyFirstUseWritesNothing()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        setDataFolderReadOnly(true);
        // A failed QCOMPARE returns from the function at once, so the flag is reset by a guard.
        // Reset on the last line, it could stay set for the tests that follow.
        const auto writable = qScopeGuard([] { setDataFolderReadOnly(false); });
        VehicleList list;
        list.setCell(9, 1, "left from before");
        VehicleColumnWidths widths = kWidths;
        // Created is expected here too, so that result tells the caller that it has a new empty
        // list, not that a file now exists.
        QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::Created);
        QVERIFY(!dir.exists(kVehicleListFile));
        QCOMPARE(list.cell(9, 1), QString());
        QVERIFY(responder.messages().isEmpty());
    }

    // Looks at the records as text, without a data directory. Index 0 holds the widths, so
    // written[n] is row n of the list.
    void recordsOfVehicles()
    {
        VehicleList list;
        // The name and the type are both expected to change on the way out: inner double quotes
        // become single ones, since double quotes enclose the field, and "Km" becomes "Mile".
        const QStringList ford{"Ford \"Big\"", "1/5/1995", "12345", "Km", "FORD"};
        for (int column = 1; column <= 5; ++column)
            list.setCell(1, column, ford[column - 1]);
        list.setCell(3, VehicleList::Name, "Tractor");
        // Text that is no date is expected as an empty field, while the rest of the row is still
        // written.
        list.setCell(3, VehicleList::StartDate, "not yet");
        list.setCell(3, VehicleList::Type, "Hour");
        list.setCell(200, VehicleList::FileName, "LAST");
        // The last width, 10.04, is expected as "10", whereas 25.5 in the first-use test keeps its
        // decimal.
        const QByteArrayList written =
            lines(vehicleListRecords(list, {20, 10, 10, 7, 10.04}, kToday).contents().toUtf8());
        // One record of widths and 200 rows, used or not.
        QCOMPARE(written.size(), 201);
        QCOMPARE(written[0], QByteArray("\"20\",\"10\",\"10\",\"7\",\"10\"\r"));
        QCOMPARE(written[1], QByteArray("\"Ford 'Big'\",\"1/5/1995\",\"12345\",\"Mile\",\"FORD\"\r"));
        // The unused row between two vehicles keeps its place, so a vehicle returns to the same
        // row when the file is read.
        QCOMPARE(written[2], QByteArray(",,,,\r"));
        QCOMPARE(written[3], QByteArray("\"Tractor\",,,\"Hour\",\r"));
        QCOMPARE(written[200], QByteArray(",,,,\"LAST\"\r"));
    }

    void saveWritesMileAndReadsBack()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        VehicleList list;
        list.setCell(2, VehicleList::Name, "Peugeot");
        list.setCell(2, VehicleList::Type, "Km");
        list.setCell(2, VehicleList::FileName, "PEUG");
        QVERIFY(SaveVehicleList(list, kWidths, kToday));
        // The save changes the list in memory as well as the file. Without that the comparison of
        // all cells further down would fail, with "Km" on one side and "Mile" on the other.
        QCOMPARE(list.cell(2, VehicleList::Type), QString("Mile"));
        QVERIFY(lines(dir.read(kVehicleListFile))[2].startsWith("\"Peugeot\",,,\"Mile\",\"PEUG\""));

        VehicleList read;
        // Starting from zeros shows that the widths compared below came from the file.
        VehicleColumnWidths widths{};
        QCOMPARE(LoadVehicleList(read, widths, kToday), VehicleListLoad::Loaded);
        QCOMPARE(widths, kWidths);
        for (int row = 1; row <= VehicleList::Rows; ++row)
            for (int column = 1; column <= VehicleList::Columns; ++column)
                QCOMPARE(read.cell(row, column), list.cell(row, column));
        QVERIFY(responder.messages().isEmpty());
    }

    // Two programs on one folder: a save over a list file the other changed
    // since it was loaded asks first, and does what was answered.
    void saveOverChangedList_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("fileHolds"); // the name in row 1 of the file after
        QTest::addColumn<bool>("copyKept");
        QTest::addColumn<QString>("listHolds");
        // True means that the conflict was settled, not that our list was written: after a reload
        // the file still holds the other program's list.
        QTest::addColumn<bool>("saved");

        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        // Yes to the first question chooses the other program's list, and the second Yes confirms
        // the loss of our own changes.
        QTest::newRow("reload") << QList<int>{yes, yes} << "Theirs" << false << "Theirs" << true;
        // The confirmation is refused, so file and list both stay as they were and the save
        // reports false.
        QTest::newRow("reload refused") << QList<int>{yes, no} << "Theirs" << false << "Mine" << false;
        // After a first No the second question decides about our list: Yes puts it in a separate
        // copy and loads theirs, No writes it over theirs.
        QTest::newRow("keep both") << QList<int>{no, yes} << "Theirs" << true << "Theirs" << true;
        QTest::newRow("overwrite") << QList<int>{no, no} << "Mine" << false << "Mine" << true;
    }
    void saveOverChangedList()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, fileHolds);
        QFETCH(bool, copyKept);
        QFETCH(QString, listHolds);
        QFETCH(bool, saved);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        VehicleColumnWidths widths = kWidths;
        VehicleList ours;
        VehicleList other;
        // The order matters. The first load creates the file and the second reads it, so both
        // lists start from the same state. Only then does the other one save, which makes the file
        // newer than what ours has seen.
        QCOMPARE(LoadVehicleList(ours, widths, kToday), VehicleListLoad::Created);
        QCOMPARE(LoadVehicleList(other, widths, kToday), VehicleListLoad::Loaded);
        other.setCell(1, VehicleList::Name, "Theirs");
        QVERIFY(SaveVehicleList(other, kWidths, kToday));
        const QByteArray theirs = dir.read(kVehicleListFile);

        // The questions come up inside the save, so the answers must be queued before it.
        for (int answer : answers)
            responder.queue(answer);
        ours.setCell(1, VehicleList::Name, "Mine");
        // Taken before the save, because a reload replaces the contents of our list and these
        // bytes could not be built afterwards.
        const QByteArray mine = vehicleListRecords(ours, kWidths, kToday).contents().toString().toLatin1();
        QCOMPARE(SaveVehicleList(ours, kWidths, kToday), saved);
        // As many messages as answers: no question is left out and none is asked twice.
        QCOMPARE(responder.messages().size(), answers.size());
        QCOMPARE(dir.read(kVehicleListFile), fileHolds == "Mine" ? mine : theirs);
        // The text in the brackets varies, so the copy is found by pattern and later read under
        // the name found.
        const QStringList copies = QDir(dir.path()).entryList({"ODOVA-VL.DAT (conflict *).txt"}, QDir::Files);
        QCOMPARE(copies.size(), copyKept ? 1 : 0);
        if (copyKept)
            QCOMPARE(dir.read(copies.value(0)), mine);
        QCOMPARE(ours.cell(1, VehicleList::Name), listHolds);
    }

    void widthLimits_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<VehicleColumnWidths>("applied");
        // Unquoted numbers are read too. The limits themselves are allowed: 4 for the name, 3 or
        // 15 for the other columns.
        QTest::newRow("in range") << QByteArray("4,3,15,3,15") << VehicleColumnWidths{4, 3, 15, 3, 15};
        QTest::newRow("upper ends") << QByteArray("\"38\",\"15\",\"15\",\"15\",\"15\"")
                                    << VehicleColumnWidths{38, 15, 15, 15, 15};
        // A width out of range is replaced by its column's standard value and not moved to the
        // nearest limit: 2 becomes 20 rather than 4, and 16 becomes 7 rather than 15.
        QTest::newRow("name 2, type 16")
            << QByteArray("\"2\",\"10\",\"10\",\"16\",\"10\"") << VehicleColumnWidths{20, 10, 10, 7, 10};
        QTest::newRow("just outside")
            << QByteArray("3.9,2.9,15.1,2,16") << VehicleColumnWidths{20, 10, 10, 7, 10};
        // Each width is judged by itself. Only 39 is replaced, by 20, and the four fractional or
        // whole widths after it are kept.
        QTest::newRow("name 39") << QByteArray("39,14.5,3.5,7.5,12")
                                 << VehicleColumnWidths{20, 14.5, 3.5, 7.5, 12};
        // Text, a missing field, an empty one and a negative number are handled like a width out
        // of range.
        QTest::newRow("not numbers") << QByteArray("\"wide\",,\"\",\"-5\",\"x\"")
                                     << VehicleColumnWidths{20, 10, 10, 7, 10};
    }
    void widthLimits()
    {
        QFETCH(QByteArray, stored);
        QFETCH(VehicleColumnWidths, applied);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write(kVehicleListFile, test::vehicleListFile({{"Ford", "", "", "Mile", "FORD"}}, stored));
        VehicleList list;
        VehicleColumnWidths widths = kWidths;
        QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::Loaded);
        QCOMPARE(widths, applied);
        // Bad widths do not keep the rows after them from being read.
        QCOMPARE(list.cell(1, VehicleList::FileName), QString("FORD"));
        QVERIFY(responder.messages().isEmpty());
    }

    // A file that ends early keeps the rows read and leaves the widths alone.
    void fileEndingEarly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lastNameRead");
        QTest::newRow("three rows") << test::vehicleListFile({{"A"}, {"B"}, {"C"}},
                                                             "\"30\",\"9\",\"9\",\"9\",\"9\"", 3)
                                    << "C";
        // The second row stops after its date, yet the name already read from it counts.
        QTest::newRow("in a row") << QByteArray("30,9,9,9,9\r\n\"A\",,,,\r\n\"B\",\"1/1/2000\"") << "B";
        QTest::newRow("in the widths") << QByteArray("30,9") << "";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void fileEndingEarly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lastNameRead);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write(kVehicleListFile, bytes);
        VehicleList list;
        VehicleColumnWidths widths = kWidths;
        QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::EndedEarly);
        // The stored widths 30 and 9 are within the limits, so they are held back because the file
        // is short, not because they are bad.
        QCOMPARE(widths, kWidths);
        // Counts the names from row 1 to the first empty one, so `named` ends as the row of the
        // last name read, or 0.
        int named = 0;
        while (named < VehicleList::Rows && !list.cell(named + 1, VehicleList::Name).isEmpty())
            ++named;
        QCOMPARE(named == 0 ? QString() : list.cell(named, VehicleList::Name), lastNameRead);
        QVERIFY(responder.messages().isEmpty());
        // The load does not fill a short file up to 200 rows.
        QCOMPARE(dir.read(kVehicleListFile), bytes);
    }

    void deleteRowMovesUp()
    {
        VehicleList list;
        // Each name is its own row number, so a cell tells which row it came from: after row 3 is
        // deleted, row 3 holds "4", row 199 holds "200" and row 200 is empty.
        for (int row = 1; row <= VehicleList::Rows; ++row)
            list.setCell(row, VehicleList::Name, QString::number(row));
        list.deleteRow(3);
        QCOMPARE(list.cell(2, VehicleList::Name), QString("2"));
        QCOMPARE(list.cell(3, VehicleList::Name), QString("4"));
        QCOMPARE(list.cell(199, VehicleList::Name), QString("200"));
        QCOMPARE(list.cell(200, VehicleList::Name), QString());
    }

    void loadFailureReported()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write(kVehicleListFile, test::vehicleListFile({{"Ford"}}));
        // The file exists but nobody may read it. That must count as a failure and not as a
        // missing list, which would be created anew.
        QFile::setPermissions(dir.filePath(kVehicleListFile), QFileDevice::Permissions());
        VehicleList list;
        VehicleColumnWidths widths = kWidths;
        {
            test::ReadOnlyDirectory readOnly(dir.path());
            QCOMPARE(LoadVehicleList(list, widths, kToday), VehicleListLoad::Failed);
        }
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.texts()[0].startsWith("Error loading vehicle list:  "),
                 qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].style, int(MessageService::Exclamation));
        QCOMPARE(widths, kWidths);
    }

    void saveFailureReported()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write(kVehicleListFile, test::vehicleListFile({{"Ford"}}));
        // Read before the failing save, to show afterwards that the old list is still there byte
        // for byte.
        const QByteArray before = dir.read(kVehicleListFile);
        VehicleList list;
        list.setCell(1, VehicleList::Name, "Changed");
        {
            test::ReadOnlyDirectory readOnly(dir.path());
            QVERIFY(!SaveVehicleList(list, kWidths, kToday));
        }
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.texts()[0].startsWith("Error saving vehicle list to disk:  "),
                 qPrintable(responder.texts()[0]));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
        QCOMPARE(dir.read(kVehicleListFile), before);
    }
};

ODOVA_TEST(TestVehicleListFile)
#include "tst_VehicleListFile.moc"
