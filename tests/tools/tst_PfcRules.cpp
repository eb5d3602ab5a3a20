// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/MessageService.h"
#include "core/Regional.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "tools/PfcRules.h"

#include <QDir>
#include <QTest>

using namespace odova;

namespace {

// Checks the partial fill-ups calculator: its sums with RecalculatePfc, its number format with
// pfcNumberText, and its file with SavePfcData and LoadPfcData. Sheets are written as short lists
// of rows that sheetOf turns into a PfcSheet. The file tests work in a temporary data directory
// and compare the file byte for byte or load it again. The file member of a load result is handed
// to a later save, which is how the save notices that the file has changed in between. Today is
// fixed so that dates are read the same way on each run.
const QDate kToday(2024, 6, 1);
using Cells = QList<QStringList>; // row, date, cost, price

// Each entry is a row number followed by that row's date, cost and price, so it has to have four
// strings. Rows not listed stay as a new PfcSheet has them.
PfcSheet sheetOf(const Cells& cells)
{
    PfcSheet sheet;
    for (const QStringList& cell : cells)
        for (int column = 1; column <= 3; ++column)
            sheet.cell(cell[0].toInt(), column) = cell[column];
    return sheet;
}

// Two partial fill-ups and the completing one.
const Cells kThreeFills{{"1", "3/1/2024", "10.00", "1.250"},
                        {"2", "3/8/2024", "6.00", "1.200"},
                        {"8", "3/15/2024", "20.00", "1.300"}};

} // namespace

// The calculator's sums and its file, without its window.
class TestPfcRules : public QObject {
    Q_OBJECT
private slots:

    void totals_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QStringList>("fuel");   // rows 1, 2 and 8
        QTest::addColumn<QStringList>("totals"); // date, cost, price, fuel
        // Fuel is cost divided by price: 10/1.25 = 8, 6/1.2 = 5, 20/1.3 = 15.38. The total price
        // is an average by quantity, 36/28.38 = 1.268, not the mean of the three prices.
        QTest::newRow("two partials and the complete one")
            << kThreeFills << QStringList{"8.00", "5.00", "15.38"}
            << QStringList{"3/15/2024", "36.00", "1.268", "28.38"};
        // Without row 8, the completing fill-up, there is neither a total date nor an average
        // price, but cost and fuel are still summed.
        QTest::newRow("no complete quantity")
            << Cells{{"1", "3/1/2024", "10.00", "1.250"}} << QStringList{"8.00", "", ""}
            << QStringList{"", "10.00", "---", "8.00"};
        // The 6.00 counts in the cost but has no fuel to go with it, so an average would be too
        // high and dashes stand in its place.
        QTest::newRow("cost without price")
            << Cells{kThreeFills[0], {"2", "", "6.00", ""}, kThreeFills[2]}
            << QStringList{"8.00", "---", "15.38"} << QStringList{"3/15/2024", "36.00", "---", "23.38"};
        // A price alone adds neither cost nor fuel, so the average still holds: 30/23.38 = 1.283.
        QTest::newRow("price without cost")
            << Cells{kThreeFills[0], {"2", "", "", "1.200"}, kThreeFills[2]}
            << QStringList{"8.00", "---", "15.38"} << QStringList{"3/15/2024", "30.00", "1.283", "23.38"};
        QTest::newRow("small quantity") << Cells{{"8", "", "0.50", "1.000"}} << QStringList{"", "", ".50"}
                                        << QStringList{"", ".50", "1.000", ".50"};
        QTest::newRow("empty") << Cells{} << QStringList{"", "", ""} << QStringList{"", "", "", ""};
    }
    void totals()
    {
        QFETCH(Cells, cells);
        QFETCH(QStringList, fuel);
        QFETCH(QStringList, totals);
        const PfcTotals result = RecalculatePfc(sheetOf(cells));
        // The fuel list counts from 0 while the sheet's rows count from 1, so index 7 is row 8.
        QCOMPARE((QStringList{result.fuel[0], result.fuel[1], result.fuel[7]}), fuel);
        QCOMPARE((QStringList{result.date, result.cost, result.pricePerUnit, result.fuelTotal}), totals);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The first character is the place of the sign: a space for zero and above, a minus below.
        // There is no zero before the decimal point.
        QTest::newRow("whole") << 10.0 << " 10";
        QTest::newRow("below one") << 0.5 << " .5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative") << -0.25 << "-.25";
        QTest::newRow("decimals") << 1.3 << " 1.3";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(pfcNumberText(value), text);
    }

    void savedFile()
    {
        test::TempDataDir dir;
        SavePfcData("CAR.PFC", sheetOf(kThreeFills), kToday);
        const QByteArray empty = "\"\",\"\",\"\"\r\n";
        // The file has ten records whatever the sheet holds: 2 filled, 5 blank, row 8 and 2 more
        // blank. Trailing zeros go, so 1.250 is stored as 1.25.
        QCOMPARE(dir.read("CAR.PFC"), "\"3/1/2024\",\" 10\",\" 1.25\"\r\n"
                                      "\"3/8/2024\",\" 6\",\" 1.2\"\r\n" +
                                          empty.repeated(5) + "\"3/15/2024\",\" 20\",\" 1.3\"\r\n" +
                                          empty.repeated(2));
        SavePfcData("CAR.PFC", PfcSheet(), kToday);
        QCOMPARE(dir.read("CAR.PFC"), empty.repeated(10));
    }

    void reloadedSheet()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // The date "x" and the cost "abc" come back blank without a message, while the price
        // beside them survives.
        SavePfcData("CAR.PFC", sheetOf({{"1", "3/1/2024", "10", "1.25"}, {"8", "x", "abc", "0.5"}}), kToday);
        const PfcLoad load = LoadPfcData("CAR.PFC", kToday);
        QVERIFY(load.complete);
        QCOMPARE(load.sheet, sheetOf({{"1", "3/1/2024", "10.00", "1.250"}, {"8", "", "", "0.500"}}));
        QVERIFY(responder.messages().isEmpty());
    }

    void brokenFileKeepsRowsRead()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // The second record ends after two of its three fields. The row before it is kept, and
        // nothing of the broken one is.
        dir.write("CAR.PFC", "\"3/1/2024\",\" 10\",\" 1.25\"\r\n\"0\",\" 6\"");
        const PfcLoad load = LoadPfcData("CAR.PFC", kToday);
        QVERIFY(!load.complete);
        QCOMPARE(load.sheet, sheetOf({{"1", "3/1/2024", "10.00", "1.250"}}));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts().first().startsWith("Error loading PFC data"));
        // A file that doesn't exist counts as a complete load, not as a failure.
        QVERIFY(LoadPfcData("NONE.PFC", kToday).complete);
    }

    // Two calculators on one folder: closing one over a file the other
    // saved since asks first, and does what was answered.
    void saveOverChangedFile_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("fileIsMine");
        QTest::addColumn<bool>("copyKept");

        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        // Both reload cases leave the other calculator's file alone and drop this sheet; they
        // differ in the second answer. A No to the first question leads to the choice between a
        // copy and overwriting.
        QTest::newRow("reload") << QList<int>{yes, yes} << false << false;
        QTest::newRow("reload refused") << QList<int>{yes, no} << false << false;
        QTest::newRow("keep both") << QList<int>{no, yes} << false << true;
        QTest::newRow("overwrite") << QList<int>{no, no} << true << false;
    }
    void saveOverChangedFile()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, fileIsMine);
        QFETCH(bool, copyKept);
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        // Both load before the file exists. The save with other.file then creates it, which makes
        // ours.file out of date.
        const PfcLoad ours = LoadPfcData("CAR.PFC", kToday);
        const PfcLoad other = LoadPfcData("CAR.PFC", kToday);
        SavePfcData("CAR.PFC", sheetOf({{"1", "3/1/2024", "10.00", "1.250"}}), kToday, other.file);
        const QByteArray theirs = dir.read("CAR.PFC");

        // Queued after the first save, which is expected to ask nothing; the message count below
        // would give a question there away.
        for (int answer : answers)
            responder.queue(answer);
        const PfcSheet sheet = sheetOf({{"1", "3/2/2024", "6.00", "1.500"}});
        const QByteArray mine = pfcRecords(sheet, kToday).contents().toString().toLatin1();
        SavePfcData("CAR.PFC", sheet, kToday, ours.file);
        QCOMPARE(responder.messages().size(), answers.size());
        QCOMPARE(dir.read("CAR.PFC"), fileIsMine ? mine : theirs);
        // Matched by pattern because part of the copy's name isn't fixed.
        const QStringList copies = QDir(dir.path()).entryList({"CAR.PFC (conflict *).txt"}, QDir::Files);
        QCOMPARE(copies.size(), copyKept ? 1 : 0);
        if (copyKept)
            QCOMPARE(dir.read(copies.value(0)), mine);
    }
};
ODOVA_TEST(TestPfcRules)
#include "tst_PfcRules.moc"
