// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Regional.h"
#include "printing/PrintFooter.h"
#include "printing/RecordingSurface.h"
#include "printing/StatisticsReport.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;
using Op = RecordingSurface::Op;

namespace {

// The same figures for each test, which changes its own copy where it needs to. The expected
// positions and counts below depend on the lengths of these texts, so a changed caption or value
// can move them.
StatisticsSnapshot snapshot()
{
    StatisticsSnapshot s;
    s.vehicleName = "My Car";
    s.startDate = "1/1/1995";
    s.endDate = "12/31/1995";
    s.startReadingLabel = "Start Mile:";
    s.startReading = "12000.0";
    s.endReadingLabel = "End Mile:";
    s.endReading = "13000.0";
    s.months = "12.00000";
    s.distanceLabel = "Total Miles:";
    s.distance = "1000.0";
    const QStringList captions{"Fuel",    "Maint.",   "Repairs",  "Insurance",
                               "License", "Purchase", "Cleaning", "Misc."};
    for (int category = 0; category < 8; ++category) {
        s.categories[category].caption = captions[category];
        // The first two figures grow with the index: Fuel (0) gets 1 and 100, Misc. (7) gets 8 and
        // 800.
        s.categories[category].figures = {double(category + 1), 100.0 * (category + 1), 0, 0, 0, 0.1};
    }
    // Written out by hand to agree with the loop: 1 + 2 + ... + 8 = 36 and 100 * 36 = 3600. The
    // rest follow from 3600: / 12 = 300, / 52 = 69.23, / 1000 = 3.6. A change to the loop needs a
    // change here.
    s.totals = {36, 3600, 3600, 300, 69.23, 3.6};
    s.years = {1995, 0, 0, 0, 0, 0, 0};
    s.fuelValues = {"26.00", "26.00", "2.17", "0.50",  "19.2", "1.346",
                    "0.070", "20.0",  "18.8", "1.500", "1.250"};
    return s;
}

const Op* find(const RecordingSurface& surface, const QString& text)
{
    return surface.findText(text);
}

} // namespace

// The statistics report on a recording page of 10000 x 14000 twips.
class TestStatisticsReport : public QObject {
    Q_OBJECT
private slots:

    void rangeLabelsEndAtTheTab()
    {
        RecordingSurface surface;
        printStatisticsReport(surface, snapshot(), QDate(2024, 6, 15));
        // The first two texts in the order of printing: the heading, then the date passed in,
        // which keeps the result independent of today.
        QCOMPARE(surface.texts().mid(0, 2), (QStringList{"Statistics for: My Car", "Printed 6/15/2024"}));
        QVERIFY(find(surface, "Statistics for: My Car")->bold);
        QVERIFY(find(surface, "Statistics for: My Car")->underline);
        // "Total Months X:" is 15 characters of 100 twips; the middle of the page is 5000.
        const Op* label = find(surface, "Start Date:");
        // Labels end at the tab and values start one character after it: 15 * 100 = 1500, then
        // 1600.
        QCOMPARE(label->x + surface.textWidth(label->text), 1500);
        QVERIFY(label->bold);
        QCOMPARE(find(surface, "1/1/1995")->x, 1600);
        QVERIFY(!find(surface, "1/1/1995")->bold);
        // 13 characters of 100 make 1300, so this label starts at 200 and ends at the same tab.
        QCOMPARE(find(surface, "Total Months:")->x + 1300, 1500);
        // The right-hand pair works alike around the middle: 9 characters end at 5000, and the
        // value starts at 5100.
        QCOMPARE(find(surface, "End Mile:")->x + 900, 5000);
        QCOMPARE(find(surface, "13000.0")->x, 5100);
        QCOMPARE(find(surface, "13000.0")->y, find(surface, "End Date:")->y);
        QCOMPARE(surface.pages(), 1);
        // The footer starts 2 * 160 above the bottom edge, at 13680.
        QCOMPARE(find(surface, footerText())->y, 14000 - 2 * 160);
    }

    void summaryFigures()
    {
        RecordingSurface surface;
        printStatisticsReport(surface, snapshot(), QDate(2024, 6, 15));
        // Ten "X" of labels, then columns of eight: column 2 ends at 2600, less a tenth of 800.
        const Op* total = find(surface, "Total $");
        // Column 2 runs from 1000 + 800 = 1800 to 2600. The heading's 7 characters take 700 of its
        // 800, so centring starts it at 1850.
        QCOMPARE(total->x, 1800 + (800 - 700) / 2);
        QVERIFY(total->underline);
        // Figures are aligned right: 8 characters of 100 end at 2600 - 80 = 2520, so this one
        // starts at 1720, a little left of its own column.
        QCOMPARE(find(surface, "3,600.00")->x + 800, 2520);
        // Nine characters are wider than the column of 800, so centring gives a negative offset:
        // 5000 - 50 = 4950.
        QCOMPARE(find(surface, "Avg.$/Mi.")->x, 5000 + (800 - 900) / 2);
        QVERIFY(find(surface, "Misc.")->underline);
        QVERIFY(!find(surface, "Cleaning")->underline);
    }

    void untickedCategoriesPrintNoLine()
    {
        StatisticsSnapshot s = snapshot();
        // Index 1 is Maint. and index 7 is Misc., the last category, which is the underlined one
        // in the full report. The totals in the snapshot stay as they are.
        s.categories[1].included = false;
        s.categories[7].included = false;
        RecordingSurface surface;
        printStatisticsReport(surface, s, QDate(2024, 6, 15));
        QVERIFY(!surface.texts().contains("Maint."));
        QVERIFY(!surface.texts().contains("Misc."));
        QCOMPARE(surface.texts().count("Fuel"), 2); // summary and annual history
        QCOMPARE(surface.texts().count("Total"), 2);
    }

    void annualAndFuelSections()
    {
        RecordingSurface surface;
        printStatisticsReport(surface, snapshot(), QDate(2024, 6, 15));
        const QStringList texts = surface.texts();
        QVERIFY(texts.contains("Annual History (cost)"));
        // count() compares whole texts, so "1/1/1995" does not add to it; the zeros in the other
        // six years leave 1995 as the one year printed.
        QCOMPARE(texts.count("1995"), 1);
        QVERIFY(texts.contains("Fuel Stats (overall)"));
        QCOMPARE(find(surface, "19.2")->x, 2000); // "Avg. Gallons/Yearxxx"
        QVERIFY(texts.contains("Avg. $/Mi.:"));
        // The columns are 800 wide after 1000 of labels, and texts end at their right edges: "
        // High " (600) at 1800, "18.8" (400) at 2600.
        QCOMPARE(find(surface, " High ")->x + 600, 1000 + 800);
        QCOMPARE(find(surface, "18.8")->x + 400, 1000 + 1600);
    }

    void largeFontBreaksPagesAboveTheFooter()
    {
        RecordingSurface surface;
        surface.setFontSize(14);
        printStatisticsReport(surface, snapshot(), QDate(2024, 6, 15));
        QCOMPARE(surface.pages(), 2);
        QCOMPARE(surface.texts().count(footerText()), 2);
        // The same 13680 as with the normal font: the larger size must not move the footer. Each
        // other text has to end at or above it, on both pages.
        const int footerTop = 14000 - 2 * 160;
        for (const Op& op : surface.ops())
            if (op.text != footerText())
                QVERIFY2(op.y2 <= footerTop, qPrintable(op.text));
    }
};

ODOVA_TEST(TestStatisticsReport)
#include "tst_StatisticsReport.moc"
