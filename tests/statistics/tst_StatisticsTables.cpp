// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Regional.h"
#include "statistics/StatisticsTables.h"
#include "statistics/SummaryFigures.h"
#include "testsupport/TestRegistry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace odova;

namespace {

// The index is the category number less one, so ticked[1] belongs to category 2.
const CategoryTicks allTicked{true, true, true, true, true, true, true, true};

// All sizes are in twips; the tests that turn them into pixels use 15 twips to the pixel.
TableLook lookOf(double width, double height, double lineHeight, const CategoryTicks& ticked = allTicked)
{
    TableLook look;
    look.widthTwips = width;
    look.heightTwips = height;
    look.lineHeightTwips = lineHeight;
    look.accent = QColor(0, 0, 128);
    look.ticked = ticked;
    return look;
}

// Years 2024 back to 2015 with one entry of category 2 in each.
AnnualFigures tenYears()
{
    CategoryEntries entries;
    // The amount is the year less 2000, so a figure tells which year it came from: 15.00 for 2015,
    // 24.00 for 2024.
    for (int year = 2015; year <= 2024; ++year)
        entries[1].push_back({1, year, double(year - 2000)});
    // Category 8 gets one very large amount, which brings the 2024 total to 1,000,023.99 and so
    // tests the width of a column.
    entries[7].push_back({1, 2024, 999999.99});
    AnnualFigures figures;
    ComputeAnnualHistory(figures, AnnualMode::Full, allTicked, {QDate(2015, 1, 1), QDate(2024, 12, 31)},
                         entries);
    return figures;
}

// Gives the first match in drawing order, or null if there is none. The pointer leads into the
// drawing passed in, so that drawing must outlive it and cannot be a temporary.
const DrawnText* textAt(const TableDrawing& drawing, const QString& text)
{
    for (const DrawnText& drawn : drawing.texts)
        if (drawn.text == text)
            return &drawn;
    return nullptr;
}

} // namespace

// The geometry, texts and colours of the drawn summary and annual tables.
class TestStatisticsTables : public QObject {
    Q_OBJECT
private slots:

    void geometryInWholeTwips()
    {
        const TableGeometry grid = tableGeometry(9001, 3575, 6, 200);
        QCOMPARE(grid.top, 275.0);
        QCOMPARE(grid.right, 8801.0);
        QCOMPARE(grid.bottom, 3275.0);
        // The eight category rows share the 3000 twips between top and bottom, 375 each.
        QCOMPARE(grid.rowHeight, 375.0);
        // 8801 / 6 is 1466.8 and becomes 1467; a fifth of that, 293.4, becomes a margin of 293.
        QCOMPARE(grid.columnWidth, 1467.0);
        QCOMPARE(grid.margin, 293.0);
        // The bands grow with a tall font.
        const TableGeometry tall = tableGeometry(9001, 3575, 6, 300);
        // With a line height of 300 instead of 200, the top band grows from 275 to 300 twips and
        // the bottom one from 300 to 349.
        QCOMPARE(tall.top, 300.0);
        QCOMPARE(tall.bottom, 3575.0 - 349);
    }

    void summaryFiguresByRowAndColour()
    {
        SummaryFigures figures;
        figures.setFigure(SummaryFigures::Entries, 2, 1234);
        figures.setFigure(SummaryFigures::Total, 2, 4567.891);
        figures.setFigure(SummaryFigures::PerDistance, 2, 0.0704);
        CategoryTicks ticked = allTicked;
        ticked[1] = false;
        const TableLook look = lookOf(9001, 3575, 200, ticked);
        const TableDrawing drawing = summaryDrawing(figures, look, "$", "/Mi");
        QCOMPARE(drawing.rules.size(), std::size_t(12));
        // Six headings, then six figure columns of nine texts each: the eight categories and the
        // total.
        QCOMPARE(drawing.texts.size(), std::size_t(6 + 6 * 9));
        QVERIFY(textAt(drawing, "Avg.$/Mi"));
        const TableGeometry grid = tableGeometry(9001, 3575, 6, 200);
        const DrawnText* entries = textAt(drawing, "1,234");
        QVERIFY(entries);
        QCOMPARE(entries->colour, QColor(128, 128, 128)); // unticked: dark grey
        // Category 2 is the second row, so its text starts one row height below the top of the
        // grid, plus 45 twips.
        QCOMPARE(entries->top, grid.top + grid.rowHeight + 45);
        QCOMPARE(entries->x, grid.left + grid.columnWidth - grid.margin / 2);
        QVERIFY(textAt(drawing, "4,567.89"));
        QVERIFY(textAt(drawing, "0.070"));
        // Zeros print; ticked rows are white, the total row black and below the grid.
        const DrawnText& fuelEntries = drawing.texts.at(6);
        QCOMPARE(fuelEntries.text, QString("0"));
        QCOMPARE(fuelEntries.colour, QColor(Qt::white));
        const DrawnText& totalEntries = drawing.texts.at(6 + 8);
        QCOMPARE(totalEntries.colour, QColor(Qt::black));
        QCOMPARE(totalEntries.top, grid.top + 8 * grid.rowHeight + 45);
    }

    void annualColumnsFollowTheOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("leftYear");
        QTest::addColumn<int>("yearsShown");
        QTest::newRow("latest") << 0 << "2024" << 7;
        QTest::newRow("offset 3") << 3 << "2021" << 7;
        QTest::newRow("offset 5") << 5 << "2019" << 5;
        // With ten years, an offset leaves 10 - offset of them, at most seven columns and never
        // fewer than none.
        QTest::newRow("beyond the years") << 43 << "" << 0;
    }
    void annualColumnsFollowTheOffset()
    {
        QFETCH(int, offset);
        QFETCH(int, yearsShown);
        const TableLook look = lookOf(9001, 3575, 200);
        const TableDrawing cost = annualDrawing(tenYears(), look, AnnualFigures::Cost, offset);
        // Each year shown has ten texts: the year, eight categories and the total.
        QCOMPARE(cost.texts.size(), std::size_t(yearsShown * 10));
        // Without columns there is no first text to read, so the checks below would have nothing
        // to stand on.
        if (yearsShown == 0)
            return;
        const TableGeometry grid = tableGeometry(9001, 3575, 7, 200);
        QTEST(cost.texts.front().text, "leftYear");
        QCOMPARE(cost.texts.front().x, grid.left + grid.columnWidth / 2);
        // The leftmost year is 2024 - offset and its cost is that year less 2000, so offset 3
        // looks for 21.00.
        const DrawnText* figure = textAt(cost, QString::number(24 - offset) + ".00");
        QVERIFY(figure);
        QCOMPARE(figure->x, grid.left + grid.columnWidth - grid.margin / 3);
        const TableDrawing quantity = annualDrawing(tenYears(), look, AnnualFigures::Quantity, offset);
        // The annual texts run row by row, not column by column as in the summary. The year line
        // and category 1 come first, so category 2 starts at twice the number of years.
        const DrawnText& count = quantity.texts.at(std::size_t(yearsShown * 2)); // category 2, left column
        QCOMPARE(count.text, QString("1"));
        // Counts stand one and a half margins in from the column's right edge, amounts only a
        // third of a margin.
        QCOMPARE(count.x, grid.left + grid.columnWidth - grid.margin * 1.5);
    }

    // Whatever the picture's height, the year line, the figures and the
    // total row lie inside it, and every figure inside its column.
    void everyTextLiesInsideThePicture_data()
    {
        QTest::addColumn<double>("height");
        QTest::newRow("low") << 2400.0;
        QTest::newRow("usual") << 4200.0;
        QTest::newRow("tall") << 9000.0;
    }
    void everyTextLiesInsideThePicture()
    {
        QFETCH(double, height);
        QFont font;
        // A size in pixels keeps the metrics independent of the screen's resolution.
        font.setPixelSize(16);
        const QFontMetricsF metrics(font);
        const double tpp = 15;
        TableLook look = lookOf(0, height, metrics.height() * tpp);
        // Makes each of the seven columns about 1.2 times as wide as a figure in the millions; the
        // 215 twips allow for the space beside the grid.
        look.widthTwips = 7 * metrics.horizontalAdvance("9,999,999.00") * 1.2 * tpp + 215;
        const QRectF picture(0, 0, look.widthTwips, height);
        const TableGeometry grid = tableGeometry(look.widthTwips, height, 7, look.lineHeightTwips);
        for (const DrawnText& text : annualDrawing(tenYears(), look, AnnualFigures::Cost, 0).texts) {
            const QRectF bounds = textBounds(text, metrics, tpp);
            QVERIFY2(picture.contains(bounds), qPrintable(text.text));
            // A text's x lies inside its own column, so dropping the fraction gives the column
            // number: 0.93 of a column width is column 0, 1.93 is column 1.
            const int column = int((text.x - grid.left) / grid.columnWidth);
            // A figure that is too wide would reach into the column on its left, so the left edge
            // is the one compared.
            QVERIFY2(bounds.left() >= grid.left + column * grid.columnWidth, qPrintable(text.text));
        }
    }

    void paintsTheBoxInTheAccentColour()
    {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        const TableLook look = lookOf(400 * 15, 200 * 15, 200);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            paintTable(painter, summaryDrawing(SummaryFigures(), look, "$", "/Mi"), 15);
        }
        const TableGeometry grid = tableGeometry(400 * 15, 200 * 15, 6, 200);
        // Three pixels right and two down from the corner is inside the box and above the first
        // text, which starts 45 twips, or three pixels, down.
        QCOMPARE(image.pixelColor(int(grid.left / 15) + 3, int(grid.top / 15) + 2), look.accent);
        // The grid ends 200 twips before the picture's edge, so five pixels further right is still
        // in the image. The grey left there shows that only the box is filled.
        QCOMPARE(image.pixelColor(int(grid.right / 15) + 5, 190), QColor(Qt::lightGray));
    }
};
ODOVA_TEST(TestStatisticsTables)
#include "tst_StatisticsTables.moc"
