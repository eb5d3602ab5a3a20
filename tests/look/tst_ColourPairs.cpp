// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "DrawnColours.h"
#include "LookFixture.h"
#include "core/AlertColours.h"
#include "testsupport/TestRegistry.h"

#include <QApplication>
#include <QTest>
#include <array>

using namespace odova;

// Lets a ColourPair be held in a QVariant, which the test data columns and QFETCH need. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(odova::ColourPair)

namespace {

// The fixed colours that follow the desktop palette, by name, and whether
// each is a surface (dark under a dark palette) or an alert (its hue kept).
struct FixedColours {
    const char* name;
    // A function, not a stored pair: the colours depend on the palette at the time of the call,
    // and darkCounterparts() calls it once under each palette.
    ColourPair (*colours)();
    // Decides whether darkCounterparts() demands a back lightness below 128.
    bool surface;
};

ColourPair windowColours()
{
    return {greyPanelColours().text, windowGrey()};
}

// Holds just names and function addresses, so no colour is worked out before the application and
// its palette exist. The size must go up with a new entry, and down with a removed one, or an
// empty entry with a null function is left at the end.
constexpr std::array<FixedColours, 7> kFixedColours{{
    {"grey panel", greyPanelColours, true},
    {"window", windowColours, true},
    {"derived column", derivedColours, true},
    {"plain cell", plainCellColours, true},
    {"file name", fileNameColours, true},
    {"due", dueColours, false},
    {"early warning", warningColours, false},
}};

} // namespace

// The fixed colour pairs and the rule that draws text bold where it stands
// out too little from its back colour.
class TestColourPairs : public QObject {
    Q_OBJECT
private slots:
    void contrast_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("ratio");
        // The expected figures are those of the WCAG contrast formula, (lighter + 0.05) / (darker
        // + 0.05) on relative luminance. Black and white give 1.05 / 0.05 = 21, in either order,
        // and equal colours give 1, the lowest ratio there is.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
        // Red has a luminance of 0.2126, so the ratio is 1.05 / 0.2626, about 3.998.
        QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 3.998;
        QTest::newRow("white on mid grey") << QColor(Qt::white) << QColor(128, 128, 128) << 3.949;
        QTest::newRow("black on button grey") << QColor(Qt::black) << QColor(192, 192, 192) << 11.542;
    }
    void contrast()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(double, ratio);
        // The figures in the table are rounded to three decimals, so an exact comparison would
        // fail.
        QVERIFY2(std::abs(contrastRatio(text, back) - ratio) < 0.001,
                 qPrintable(QString::number(contrastRatio(text, back))));
    }

    void boldWhereTextReadsPoorly_data()
    {
        QTest::addColumn<ColourPair>("colours");
        QTest::addColumn<bool>("bold");
        // White on red, at about 3.998, is low enough to call for bold, while the black on yellow
        // of the early warning is not.
        QTest::newRow("due") << dueColours() << true;
        QTest::newRow("early warning") << warningColours() << false;
        QTest::newRow("grey panel") << greyPanelColours() << false;
        QTest::newRow("derived column") << derivedColours() << false;
        QTest::newRow("navy accent") << accentColours(QColor(0, 0, 128)) << false;
        // Written out as a literal pair, so this row does not depend on the palette.
        QTest::newRow("file name marker") << ColourPair{Qt::white, QColor(128, 128, 128)} << true;
    }
    void boldWhereTextReadsPoorly()
    {
        QFETCH(ColourPair, colours);
        QFETCH(bool, bold);
        QCOMPARE(needsBoldText(colours), bold);
    }

    void darkPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        // Expects the tests to be started on a light desktop, as lightPaletteKeepsTheColours()
        // does.
        QTest::newRow("the desktop's") << QApplication::palette() << false;
        QTest::newRow("a dark theme") << test::darkPalette() << true;
        // This row and the next pin the edge between light and dark: a window grey of 128 still
        // counts as light, 127 as dark.
        QTest::newRow("window mid grey") << QPalette(QColor(128, 128, 128)) << false;
        QTest::newRow("window just darker") << QPalette(QColor(127, 127, 127)) << true;
        // The first argument is the button colour and the second the window colour; the window's
        // decides.
        QTest::newRow("dark buttons, light window") << QPalette(Qt::black, Qt::white) << false;
    }
    void darkPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        QCOMPARE(isDarkPalette(palette), dark);
    }

    // Under a light palette the colours are the program's own.
    void lightPaletteKeepsTheColours_data()
    {
        QTest::addColumn<ColourPair>("colours");
        QTest::addColumn<ColourPair>("expected");
        const QColor grey(192, 192, 192);
        QTest::newRow("grey panel") << greyPanelColours() << ColourPair{Qt::black, grey};
        QTest::newRow("window") << windowColours() << ColourPair{Qt::black, grey};
        QTest::newRow("derived column") << derivedColours() << ColourPair{Qt::black, QColor(255, 255, 224)};
        QTest::newRow("plain cell") << plainCellColours() << ColourPair{Qt::black, Qt::white};
        QTest::newRow("file name") << fileNameColours() << ColourPair{Qt::white, QColor(128, 128, 128)};
        QTest::newRow("due") << dueColours() << ColourPair{Qt::white, QColor(255, 0, 0)};
        QTest::newRow("early warning") << warningColours() << ColourPair{Qt::black, QColor(255, 255, 0)};
    }
    void lightPaletteKeepsTheColours()
    {
        QFETCH(ColourPair, colours);
        QFETCH(ColourPair, expected);
        // Guards the comparison: under a dark palette the colours would differ for a reason that
        // has nothing to do with the table.
        QVERIFY(!darkDesktop());
        QCOMPARE(colours, expected);
    }

    // Under a dark palette the surfaces are dark, the derived columns and
    // the alerts keep their hue, and every text reads as the look tests ask.
    void darkCounterparts_data()
    {
        // Passes an index and not the colours, because the test has to fetch the pair itself under
        // both palettes.
        QTest::addColumn<int>("which");
        for (int which = 0; which < int(kFixedColours.size()); ++which)
            QTest::newRow(kFixedColours[std::size_t(which)].name) << which;
    }
    void darkCounterparts()
    {
        QFETCH(int, which);
        const FixedColours& fixed = kFixedColours[std::size_t(which)];
        // Must be fetched before the dark palette is set, or the test would compare the dark
        // colours with themselves.
        const ColourPair light = fixed.colours();
        // Needs a name to stay in force until the end of the test; an unnamed object would be
        // destroyed at the end of this statement.
        const test::PaletteScope dark(test::darkPalette());
        QVERIFY(darkDesktop());
        const ColourPair colours = fixed.colours();
        QVERIFY2(colours.back != light.back, qPrintable(colours.back.name()));
        if (fixed.surface)
            QVERIFY2(colours.back.lightness() < 128, qPrintable(colours.back.name()));
        // Yellow stays at hue 60 and red at 0. A grey has no hue and gives -1, so a grey or white
        // surface has to stay free of any tint.
        QCOMPARE(colours.back.hslHue(), light.back.hslHue());
        const test::DrawnColours drawn{colours.text, colours.back};
        // The contrast asked for depends on whether the program would draw this very pair in bold,
        // so the dark pair is judged by the weight it would be drawn in.
        QVERIFY2(drawn.ratio() >= test::neededContrast(needsBoldText(colours)), qPrintable(drawn.describe()));
    }
};

ODOVA_TEST(TestColourPairs)
#include "tst_ColourPairs.moc"
