// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

Q_DECLARE_METATYPE(odova::ColourPair)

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
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(90, 20, 200) << QColor(90, 20, 200) << 1.0;
        QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 3.998;
        QTest::newRow("white on mid grey") << QColor(Qt::white) << QColor(128, 128, 128) << 3.949;
        QTest::newRow("black on button grey") << QColor(Qt::black) << QColor(192, 192, 192) << 11.542;
    }
    void contrast()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(text, back) - ratio) < 0.001,
                 qPrintable(QString::number(contrastRatio(text, back))));
    }

    void boldWhereTextReadsPoorly_data()
    {
        QTest::addColumn<ColourPair>("colours");
        QTest::addColumn<bool>("bold");
        QTest::newRow("due") << dueColours() << true;
        QTest::newRow("early warning") << warningColours() << false;
        QTest::newRow("grey panel") << greyPanelColours() << false;
        QTest::newRow("derived column") << derivedColours() << false;
        QTest::newRow("navy accent") << accentColours(QColor(0, 0, 128)) << false;
        QTest::newRow("file name marker") << ColourPair{Qt::white, QColor(128, 128, 128)} << true;
    }
    void boldWhereTextReadsPoorly()
    {
        QFETCH(ColourPair, colours);
        QFETCH(bool, bold);
        QCOMPARE(needsBoldText(colours), bold);
    }
};

ODOVA_TEST(TestColourPairs)
#include "tst_ColourPairs.moc"
