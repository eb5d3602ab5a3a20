// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/FuelNotebook.h"
#include "printing/RecordingSurface.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;
using Op = RecordingSurface::Op;

namespace {

// Prints the fuel notebook sheet onto a recording surface and checks the recorded drawing
// operations against coordinates in twips. The helpers filter the operations by kind and position
// and build the expected row heights. The sheet is two forms, one above the other, starting at y 0
// and 7500, and both are split at x 6000 into two equal sets of four columns.
const NotebookTitles kTitles{"End Mi", "$/Gal"};

// The matches keep the order they were drawn in, so callers can compare whole title lists and take
// back() as the last one drawn.
std::vector<Op> opsOf(const RecordingSurface& surface, Op::Kind kind)
{
    std::vector<Op> result;
    for (const Op& op : surface.ops())
        if (op.kind == kind)
            result.push_back(op);
    return result;
}

// The y of every full-width rule (not the four framing lines) between two heights.
QList<int> rules(const RecordingSurface& surface, int right, int from, int to)
{
    QList<int> ys;
    // Both height bounds are exclusive, which leaves out a framing line lying exactly on from or
    // to.
    for (const Op& op : opsOf(surface, Op::Line))
        if (op.y == op.y2 && op.x == 0 && op.x2 == right && op.y > from && op.y < to)
            ys << op.y;
    return ys;
}

// The end value is included when the steps land on it: 600 to 7000 by 400 gives 17 values.
QList<int> steps(int from, int to, int step)
{
    QList<int> values;
    for (int value = from; value <= to; value += step)
        values << value;
    return values;
}

} // namespace

// The fuel notebook sheet on a recording page of 12000 x 15000 twips.
class TestFuelNotebook : public QObject {
    Q_OBJECT
private slots:
    void fullPage()
    {
        RecordingSurface surface(12000, 15000);
        printFuelNotebook(surface, kTitles, 100);

        QList<int> titleX;
        QStringList titles;
        for (const Op& op : opsOf(surface, Op::Text))
            if (op.y == 0) {
                titleX << op.x;
                titles << op.text;
            }
        // Titles start 80 twips right of their column line (1500 gives 1580), and the right half
        // repeats the left one moved by 6000.
        QCOMPARE(titleX, (QList<int>{80, 1580, 3320, 4700, 6080, 7580, 9320, 10700}));
        QCOMPARE(titles, (QStringList{"Date", "End Mi", "Cost", "$/Gal", "Date", "End Mi", "Cost", "$/Gal"}));
        QCOMPARE(surface.texts().count("Date"), 4);
        QCOMPARE(surface.texts().size(), 16);

        const auto boxes = opsOf(surface, Op::Box);
        const auto has = [](const std::vector<Op>& ops, int x, int y, int x2, int y2) {
            return std::any_of(ops.begin(), ops.end(), [&](const Op& op) {
                return op.x == x && op.y == y && op.x2 == x2 && op.y2 == y2;
            });
        };
        QVERIFY(has(boxes, 6000, 0, 6015, 14800));
        QVERIFY(has(boxes, 0, 200, 11920, 215));
        QVERIFY(has(boxes, 0, 7700, 11920, 7715));

        // The text height is 200 here, so the first rule is at 200 + 400. After 7000 the next
        // would be 7400, past the bottom frame at 7300.
        QCOMPARE(rules(surface, 11920, 215, 7300), steps(600, 7000, 400));
        QCOMPARE(rules(surface, 11920, 7715, 14800), steps(8100, 14500, 400));
        const auto lines = opsOf(surface, Op::Line);
        for (int x : {0, 1500, 3240, 4620, 7500, 9240, 10620, 11920}) {
            QVERIFY2(has(lines, x, 200, x, 7300), qPrintable(QString::number(x)));
            QVERIFY2(has(lines, x, 7700, x, 14800), qPrintable(QString::number(x)));
        }
        // The middle divider is the box checked above, so no column line is drawn there as well.
        QVERIFY(!has(lines, 6000, 200, 6000, 7300));
        QVERIFY(has(lines, 0, 7300, 11920, 7300));
        QVERIFY(has(lines, 0, 14800, 11920, 14800));
        QCOMPARE(surface.findText("Date")->y, 0);
        // The last text drawn belongs to the lower form, so the upper form is printed first.
        QCOMPARE(opsOf(surface, Op::Text).back().y, 7500);
    }

    void halfScaleStaysInTheUpperLeftQuarter()
    {
        RecordingSurface surface(12000, 15000);
        printFuelNotebook(surface, kTitles, 50);
        for (const Op& op : surface.ops()) {
            QVERIFY(std::max(op.x, op.x2) <= 6000);
            // A text is judged by its y alone, so it must start above the middle, while lines and
            // boxes may touch it.
            QVERIFY(op.kind == Op::Text ? op.y < 7500 : std::max(op.y, op.y2) <= 7500);
        }
    }

    void largerFontFewerRules_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("rulesPerForm");
        QTest::newRow("10 pt") << 10.0 << 17;
        QTest::newRow("20 pt") << 20.0 << 8;
    }
    void largerFontFewerRules()
    {
        QFETCH(double, size);
        QFETCH(int, rulesPerForm);
        RecordingSurface surface(12000, 15000);
        surface.setFontSize(size);
        printFuelNotebook(surface, kTitles, 100);
        // A point is 20 twips. At 20 pt the text is 400 high and the bounds are 415 and 7100;
        // rules from 1200 by 800 end at 6800, which makes 8.
        const int th = int(size * 20);
        QCOMPARE(rules(surface, 11920, th + 15, 7500 - th).size(), rulesPerForm);
    }
};

ODOVA_TEST(TestFuelNotebook)
#include "tst_FuelNotebook.moc"
