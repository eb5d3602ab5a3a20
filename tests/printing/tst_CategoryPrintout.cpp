// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "PrintFixture.h"

#include "core/Categories.h"
#include "printing/PrintedWidths.h"
#include "printing/TextWrap.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;
using Op = RecordingSurface::Op;
using test::PrintFixture;

namespace {

using Entries = QMap<int, QString>;

// Prints tables on a recording surface and compares positions, texts and page numbers with values
// worked out by hand. The cases build on a page 10000 twips wide, on which one unit of printed
// width is 10 twips, the first row stands at 730 and each printed line takes 200. Column positions
// and text wrapping are also tested on their own, without a printout. hasOp looks for a line or
// box by its exact start and end, so the direction of drawing matters.
bool hasOp(const std::vector<Op>& ops, int x, int y, int x2, int y2)
{
    return std::any_of(ops.begin(), ops.end(),
                       [&](const Op& op) { return op.x == x && op.y == y && op.x2 == x2 && op.y2 == y2; });
}

// The columns typed in the fuel category; 7 to 9 are left out because the printout works them out.
// These values give 1300 - 1000 = 300 miles, 20.00 / 1.250 = 16 gallons and 300 / 16 = 18.75,
// printed as 18.8.
QStringList fuelRow(const QString& date, const QString& note = "fill")
{
    return {date, "1000", "1300", "20.00", "1.250", note};
}

} // namespace

// The category printout on the recording page: where everything goes, what
// each cell prints as, how rows wrap and where the pages break.
class TestCategoryPrintout : public QObject {
    Q_OBJECT
private slots:
    // Nine columns give ten positions, the last being the right edge of the page. The default
    // widths add up to 1000.
    void columnLefts_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<std::vector<int>>("lefts");
        QTest::newRow("10000") << 10000
                               << std::vector<int>{0, 1000, 2000, 3000, 3650, 4350, 7900, 8600, 9300, 10000};
        // Each step rounded on its own: 4204.8, 5011.4, 9100.6, 9907.4, 10713.4.
        QTest::newRow("11520") << 11520
                               << std::vector<int>{0, 1152, 2304, 3456, 4205, 5011, 9101, 9907, 10713, 11520};
    }
    void columnLefts()
    {
        QFETCH(int, pageWidth);
        QFETCH(std::vector<int>, lefts);
        PrintFixture f;
        QCOMPARE(odova::columnLefts(printedWidths(f.state.columns, category::Fuel), pageWidth), lefts);
    }

    // Follows one printed row from the header to the footer, with both line settings switched on.
    void pageLayout()
    {
        PrintFixture f(category::Fuel, {{74, "1"}, {75, "1"}});
        f.setRow(1, fuelRow("3/1/1995"));
        f.print();

        const Op* header = f.surface.findText("Fuel Data For: My Car");
        // Ends the test here if the text is missing, before the pointer is used.
        QVERIFY(header);
        QCOMPARE(header->y, 0);
        QCOMPARE(header->size, 12.0);
        QVERIFY(header->bold);
        QCOMPARE(f.textsAt(480), (QStringList{"Date", "Start Mi", "End Mi", "Cost", "$/Gal", "Notes", "Miles",
                                              "Gal", "MPG"}));
        QVERIFY(f.surface.findText("Start Mi")->bold);
        QCOMPARE(f.surface.findText("Start Mi")->x, 1000);

        const auto boxes = f.ops(Op::Box);
        QCOMPARE(int(boxes.size()), 2);
        // The boxes are drawn from right to left, from x 9950 to 0, and are 15 twips high.
        QVERIFY(hasOp(boxes, 9950, 680, 0, 695));
        QVERIFY(hasOp(boxes, 9950, 13825, 0, 13810));
        const auto lines = f.ops(Op::Line);
        // The left edges of columns 2 to 9. Each line runs from the top of the upper box at 680 to
        // the lower edge of the other one at 13825.
        for (int x : {1000, 2000, 3000, 3650, 4350, 7900, 8600, 9300})
            QVERIFY2(hasOp(lines, x, 680, x, 13825), qPrintable(QString::number(x)));
        // The line under the first row: 730 plus the line height of 200.
        QVERIFY(hasOp(lines, 0, 930, 9950, 930));

        QCOMPARE(f.textsAt(730), (QStringList{"3/1/1995", "1000.0", "1300.0", "20.00", "1.250", "fill",
                                              "300.0", "16.00", "18.8"}));
        // Cells stand 20 twips inside their column, while the title above starts right at its edge
        // of 1000.
        QCOMPARE(f.surface.findText("1000.0")->x, 1020);
        QVERIFY(!f.surface.findText("1000.0")->bold);

        const Op* footer = f.surface.findText("Odova Vehicle Manager, V6.0");
        QVERIFY(footer);
        QCOMPARE(footer->y, 13828);
        QCOMPARE(footer->size, 8.0);
        QCOMPARE(f.surface.jobsEnded(), 1);
        QVERIFY(f.responder.messages().isEmpty());
    }

    // "0" and an empty entry both count as off. The two boxes do not depend on these settings and
    // remain.
    void noLinesUnlessAsked()
    {
        PrintFixture f(category::Fuel, {{74, "0"}, {75, ""}});
        f.setRow(1, fuelRow("3/1/1995"));
        f.print();
        QVERIFY(f.ops(Op::Line).empty());
        QCOMPARE(int(f.ops(Op::Box).size()), 2);
    }

    // Row 65 starts at 730 + 64 * 200 = 13530 and ends at 13730, above the lower box at 13810. Row
    // 66 would end at 13930, so it opens a new page. With 65 rows to a page, row 131 is the first
    // on page 3.
    void pageBreak_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("65 rows fill one page") << 65 << 1;
        QTest::newRow("66th opens page 2") << 66 << 2;
        QTest::newRow("131st opens page 3") << 131 << 3;
    }
    void pageBreak()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        PrintFixture f;
        for (int row = 1; row <= rows; ++row)
            f.setRow(row, fuelRow("3/1/1995", QString("note %1").arg(row)));
        f.print();
        QCOMPARE(f.surface.pages(), pages);
        // The footer has to appear once on each page, including the last, partly filled one.
        QCOMPARE(f.surface.texts().count("Odova Vehicle Manager, V6.0"), pages);
        QCOMPARE(f.surface.findText("note 65")->page, 1);
        if (pages >= 2) {
            QCOMPARE(f.surface.findText("note 66")->page, 2);
            // A new page starts its rows at the same height as the first.
            QCOMPARE(f.surface.findText("note 66")->y, 730);
            QVERIFY(f.surface.findText("Fuel Data For: My Car, pg. #2"));
        }
    }

    // "printed" is the rounded text on paper, "scratch" the value that printing leaves in columns
    // 7 to 9 of the table.
    void derived_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("printed"); // columns 7 to 9
        QTest::addColumn<QStringList>("scratch");
        const QMap<int, QString> miles;
        QTest::newRow("full row") << miles << QStringList{"3/1/1995", "1000", "1300", "20.00", "1.250"}
                                  << QStringList{"300.0", "16.00", "18.8"}
                                  << QStringList{"300", "16", "18.75"};
        // 405 / 20 is exactly 20.25, a tie that must go up to 20.3. Rounding halves to the even
        // digit would print 20.2.
        QTest::newRow("half away from zero")
            << miles << QStringList{"3/1/1995", "1000", "1405", "25.00", "1.25"}
            << QStringList{"405.0", "20.00", "20.3"} << QStringList{"405", "20", "20.25"};
        // Without an end reading there is no distance: the table gets the marker -20000, which
        // prints as "---". The gallons need only cost and price, 30.00 / 1.500 = 20, and are still
        // worked out.
        QTest::newRow("start only, cost and price")
            << miles << QStringList{"3/1/1995", "1705", "", "30.00", "1.500"}
            << QStringList{"---", "20.00", "---"} << QStringList{"-20000", "20", "-20000"};
        // Missing cost and price leave the gallons empty, and the efficiency is then empty as well
        // instead of carrying the marker.
        QTest::newRow("start only") << miles << QStringList{"3/1/1995", "1705"} << QStringList{"---", "", ""}
                                    << QStringList{"-20000", "", ""};
        // 36.00 / 0.900 = 40 litres over 500 km, and 40 * 100 / 500 = 8. Less is better here, the
        // reverse of miles per gallon.
        QTest::newRow("litres per 100 km")
            << QMap<int, QString>{{80, "1"}, {81, "1"}}
            << QStringList{"3/1/1995", "1000", "1500", "36.00", "0.900"}
            << QStringList{"500.0", "40.00", "8.0"} << QStringList{"500", "40", "8"};
        // For hours the efficiency is fuel per hour: 16 gallons / 4 hours = 4.0, not 4 / 16.
        QTest::newRow("hours") << QMap<int, QString>{{entry::VehicleType, "Hour"}}
                               << QStringList{"3/1/1995", "100", "104", "20.00", "1.250"}
                               << QStringList{"4.0", "16.00", "4.0"} << QStringList{"4", "16", "4"};
    }
    void derived()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, scratch);
        PrintFixture f(category::Fuel, entries);
        f.setRow(1, cells);
        f.print();
        // Cells start 20 twips inside their columns, which start at 7900, 8600 and 9300.
        QCOMPARE((QStringList{f.textAt(7920, 730), f.textAt(8620, 730), f.textAt(9320, 730)}), printed);
        for (int column = 7; column <= 9; ++column)
            QCOMPARE(f.state.table.cell(column, 1).toText(), scratch[column - 7]);
        // The typed cells must come through the printout as they were, without the decimals added
        // on paper.
        for (int column = 1; column <= cells.size(); ++column)
            QCOMPARE(f.state.table.cell(column, 1).toText(), cells[column - 1]);
        // Filling the derived columns is no change by the user, so printing must not cause a
        // question about saving.
        QVERIFY(!f.state.unsavedChanges);
    }

    // The cost column is 650 twips wide. At the 100 twips a character that wrap uses, the six
    // characters of 234.50 fit and the seven of 1234.50 do not.
    void tooWide_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("costShown");
        QTest::addColumn<QString>("efficiencyTitle");
        QTest::newRow("fits") << QMap<int, QString>{} << "234.50"
                              << "234.50"
                              << "MPG";
        QTest::newRow("too wide") << QMap<int, QString>{{80, "1"}, {81, "1"}} << "1234.50"
                                  << "***"
                                  << "***";
        // In a derived column this number would be the marker and print as "---". In the cost
        // column it is an ordinary amount that happens to be too wide.
        QTest::newRow("no marker for costs") << QMap<int, QString>{} << "-20000"
                                             << "***"
                                             << "MPG";
        QTest::newRow("low cost formatted") << QMap<int, QString>{} << "-2"
                                            << "-2.00"
                                            << "MPG";
    }
    void tooWide()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, cost);
        QFETCH(QString, costShown);
        QFETCH(QString, efficiencyTitle);
        PrintFixture f(category::Fuel, entries);
        f.setRow(1, {"3/1/1995", "", "", cost});
        f.print();
        QCOMPARE(f.textsAt(480).last(), efficiencyTitle);
        // Index 1 is the cost, because the empty reading cells between date and cost leave no text
        // on the page.
        QCOMPARE(f.textsAt(730).value(1), costShown);
    }

    // Lines hold 35 characters. A break falls at a blank or hyphen where there is one, and that
    // character is left out of both lines.
    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "Oil change" << QStringList{"Oil change"};
        // The line up to "anti" has 34 characters; the hyphen would be the 35th but is dropped at
        // the break.
        QTest::newRow("hyphen") << "Replaced wiper blades and the anti-freeze"
                                << QStringList{"Replaced wiper blades and the anti", "freeze"};
        // Without a place to break, the word is cut at the full width: 42 = 35 + 7.
        QTest::newRow("one long word") << QString(42, 'a') << QStringList{QString(35, 'a'), QString(7, 'a')};
        // 400 characters would need twelve lines. After ten lines, or 350 characters, the rest is
        // dropped.
        QTest::newRow("ten lines at most") << QString(400, 'x') << QStringList(10, QString(35, 'x'));
        // The blank is the 36th character and no longer fits, but it still serves as the break, so
        // "next" starts without a blank in front.
        QTest::newRow("overflowing blank counts")
            << QString(35, '7') + " next" << QStringList{QString(35, '7'), "next"};
        QTest::newRow("space") << "Filled up at the station on the corner of Main"
                               << QStringList{"Filled up at the station on the", "corner of Main"};
    }
    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // The notes column of the recording page at 10 points: 35 characters.
        const auto width = [](const QString& s) { return int(s.size()) * 100; };
        // The notes column runs from 4350 to 7900, which is 3550 twips; the text gets 40 less.
        QCOMPARE(wrapText(text, 3510, width, 10), lines);
    }

    // The second line of the note goes 200 twips lower and stands alone at that height, since the
    // other cells are not repeated. Row 2 moves down to 1130 to make room.
    void wrappedRowsPrintLineByLine()
    {
        PrintFixture f;
        f.setRow(1, fuelRow("3/1/1995", "Replaced wiper blades and the anti-freeze"));
        f.setRow(2, fuelRow("3/2/1995", "next"));
        f.print();
        QCOMPARE(f.textsAt(730).value(5), QString("Replaced wiper blades and the anti"));
        QCOMPARE(f.textsAt(930), QStringList{"freeze"});
        QCOMPARE(f.surface.findText("freeze")->x, 4370);
        QCOMPARE(f.textsAt(1130).value(0), QString("3/2/1995"));
    }

    // Entry 90 switches the range on, 91 and 92 are its first and last day. Both days belong to
    // it, so 3/1 and 3/31 are printed while 2/28 and 4/1 are not.
    void dateRange_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("header");
        const QStringList all{"2/28/1995", "3/1/1995", "3/31/1995", "4/1/1995"};
        QTest::newRow("applied") << QMap<int, QString>{{90, "1"}, {91, "3/1/1995"}, {92, "3/31/1995"}}
                                 << QStringList{"3/1/1995", "3/31/1995"}
                                 << "Fuel Data For: My Car, 3/1/1995 - 3/31/1995";
        QTest::newRow("switched off") << QMap<int, QString>{{90, "0"}, {91, "3/1/1995"}, {92, "3/31/1995"}}
                                      << all << "Fuel Data For: My Car";
        // One bound that cannot be read switches off the whole range: all rows are printed, and
        // the header names no dates.
        QTest::newRow("month name is not a valid date")
            << QMap<int, QString>{{90, "1"}, {91, "Mar 1 1995"}, {92, "3/31/1995"}} << all
            << "Fuel Data For: My Car";
    }
    void dateRange()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, dates);
        QFETCH(QString, header);
        PrintFixture f(category::Fuel, entries);
        const QStringList rows{"2/28/1995", "3/1/1995", "3/31/1995", "4/1/1995"};
        for (int row = 1; row <= rows.size(); ++row)
            f.setRow(row, fuelRow(rows[row - 1]));
        f.print();
        QCOMPARE(f.surface.texts().first(), header);
        // The pattern must match a whole text, so the dates inside the header are not counted.
        QCOMPARE(f.surface.texts().filter(QRegularExpression("^\\d+/\\d+/1995$")), dates);
    }

    // A row without a date cannot be compared with the range and stops the printout there. The
    // rows before it stay on the page, one message is shown and the print job is still ended
    // properly.
    void undatedRowUnderRangeAborts()
    {
        PrintFixture f(category::Fuel, {{90, "1"}, {91, "3/1/1995"}, {92, "3/31/1995"}});
        f.setRow(1, fuelRow("3/1/1995", "first"));
        f.setRow(2, fuelRow("", "undated"));
        f.setRow(3, fuelRow("3/2/1995", "third"));
        f.print();
        QVERIFY(f.surface.findText("first"));
        QVERIFY(!f.surface.findText("third"));
        QCOMPARE(f.responder.messages().size(), 1);
        QVERIFY(f.responder.messages().first().text.startsWith("Error printing category data"));
        QCOMPARE(f.surface.jobsEnded(), 1);
    }

    // The default widths total 1000, so a first width of 103 makes 1003. Small deviations are
    // kept, while 1006 or an unset width brings back the default of 100.
    void widths_data()
    {
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<int>("secondLeft");
        QTest::newRow("total 1003 kept") << 103 << 1030;
        QTest::newRow("total 997 kept") << 97 << 970;
        QTest::newRow("total 1006 restored") << 106 << 1000;
        QTest::newRow("unset restored") << -1 << 1000;
    }
    void widths()
    {
        QFETCH(int, firstWidth);
        QFETCH(int, secondLeft);
        PrintFixture f;
        f.state.columns.set(category::Fuel, 1, ColumnConfig::PrintWidth, firstWidth);
        f.setRow(1, fuelRow("3/1/1995"));
        f.print();
        // 103 units give 1030 twips: a unit remains a thousandth of the page width and is not
        // scaled to the actual total of 1003, which would give 1027.
        QCOMPARE(f.surface.findText("Start Mi")->x, secondLeft);
        // Restoring also changes the stored layout, not just this printout; a total that is kept
        // leaves the width as it was set.
        QCOMPARE(f.state.columns.value(category::Fuel, 1, ColumnConfig::PrintWidth),
                 secondLeft == 1000 ? 100 : firstWidth);
    }

    // Blank rows are counted over the whole table, not just in a run. With 1, 3, 5 and 7 filled,
    // row 6 is the third blank one and ends the printout before row 7.
    void rowsEnd_data()
    {
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("third blank row anywhere")
            << QList<int>{1, 3, 5, 7} << 2000 << QStringList{"1", "3", "5"};
        QTest::newRow("two blank rows in a row") << QList<int>{1, 4, 5} << 2000 << QStringList{"1", "4", "5"};
        // No blank row comes up here, so the grid's 12 rows set the limit, although the table
        // holds 15.
        QTest::newRow("last row of the grid")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 12
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    }
    void rowsEnd()
    {
        QFETCH(QList<int>, filled);
        QFETCH(int, gridRows);
        QFETCH(QStringList, printed);
        PrintFixture f(category::Maintenance);
        f.gridRows = gridRows;
        for (int row : filled)
            f.setRow(row, {"3/1/1995", "", QString::number(row)});
        f.print();
        // Picks out texts made of digits alone, which leaves aside dates, titles and the footer.
        QCOMPARE(f.surface.texts().filter(QRegularExpression("^\\d+$")), printed);
    }

    // The job fails at its start, so nothing may be drawn, no job may stay open and the user gets
    // a single message.
    void printerErrorEndsTheJob()
    {
        PrintFixture f;
        f.setRow(1, fuelRow("3/1/1995"));
        f.surface.failNextStart();
        f.print();
        QCOMPARE(f.responder.texts(), QStringList{"Printer Error or Cancellation"});
        QVERIFY(f.surface.ops().empty());
        QVERIFY(!f.surface.jobOpen());
    }
};

ODOVA_TEST(TestCategoryPrintout)
#include "tst_CategoryPrintout.moc"
