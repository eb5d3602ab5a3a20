// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/WindowPlacement.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/VehicleListLayout.h"

#include <QTest>

using namespace odova;

// The window's size in twips and the placing of its parts.
class TestVehicleListLayout : public QObject {
    Q_OBJECT
private slots:
    // Each button starts one pixel after the one before it. The first three widths match (inner
    // width - 5) / 4 cut to a whole number: 395 / 4 gives 98 for 400. The last button takes what
    // remains up to the edge: 400 - 298 = 102.
    void buttons_data()
    {
        QTest::addColumn<int>("innerWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("446") << 446 << QList<int>{1, 112, 223, 334} << QList<int>{110, 110, 110, 112};
        QTest::newRow("400") << 400 << QList<int>{1, 100, 199, 298} << QList<int>{98, 98, 98, 102};
        QTest::newRow("409") << 409 << QList<int>{1, 103, 205, 307} << QList<int>{101, 101, 101, 102};
    }
    void buttons()
    {
        QFETCH(int, innerWidth);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, widths);
        const VehicleListLayout layout = layoutVehicleList(innerWidth, 300, 24, 90);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(layout.buttons.at(std::size_t(i)), QRect(lefts[i], 300 - 1 - 24, widths[i], 24));
        }
        // With a height of 300 the grid covers rows 26 to 273 and the buttons start at 275, which
        // leaves one free row between them.
        QCOMPARE(layout.grid, QRect(0, 26, innerWidth, 300 - 25 - 26 - 1));
        // QRect::right() is the last column inside the rectangle, so the light touches the
        // window's edge, and the 2 below leaves one free column beside the panel.
        QCOMPARE(layout.alertLight.right(), innerWidth - 1);
        QCOMPARE(layout.namePanel.left(), 92);
        QCOMPARE(layout.namePanel.right(), layout.alertLight.left() - 2);
    }

    // An inch has 1440 twips, so pixels are twips * dpi / 1440, rounded: 3348 gives 223.2, hence
    // 223, at 96 dpi and 334.8, hence 335, at 144 dpi.
    void twips_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("widthPixels");
        QTest::addColumn<int>("pixelsOf3348");
        QTest::newRow("96 dpi") << 96.0 << 446 << 223;
        QTest::newRow("120 dpi") << 120.0 << 558 << 279;
        QTest::newRow("144 dpi") << 144.0 << 670 << 335;
    }
    void twips()
    {
        QFETCH(double, dpi);
        QFETCH(int, widthPixels);
        QFETCH(int, pixelsOf3348);
        QCOMPARE(twipsToPixels(kVehicleListWidthTwips, dpi), widthPixels);
        QCOMPARE(twipsToPixels(3348, dpi), pixelsOf3348);
        QCOMPARE(pixelsToTwips(100, dpi), qRound(144000 / dpi));
    }

    // Both limits are allowed. A height outside them, or one that is no number, gives the standard
    // 3348 and not the nearer limit.
    void storedHeight_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("twips");
        QTest::newRow("lowest") << "2300" << 2300;
        QTest::newRow("highest") << "14000" << 14000;
        QTest::newRow("below") << "2299" << 3348;
        QTest::newRow("above") << "14001" << 3348;
        QTest::newRow("empty") << "" << 3348;
        QTest::newRow("text") << "tall" << 3348;
    }
    void storedHeight()
    {
        QFETCH(QString, stored);
        QFETCH(int, twips);
        QCOMPARE(vehicleListHeightTwips(stored), twips);
    }
};

ODOVA_TEST(TestVehicleListLayout)
#include "tst_VehicleListLayout.moc"
