// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "statistics/TypedKeyFilter.h"
#include "testsupport/TestRegistry.h"

#include <QLineEdit>
#include <QTest>

using namespace odova;

// A statistics box's typed keys: refused ones dropped, replaced ones put in
// as their replacement, shortcuts left to the box.
class TestTypedKeyFilter : public QObject {
    Q_OBJECT
private slots:
    void keysDroppedOrReplaced()
    {
        QLineEdit box;
        new TypedKeyFilter(
            &box, [](int code) { return code == ','   ? '.'
                                        : code == 'x' ? 0
                                                      : code; },
            QStringLiteral("failed"));
        QTest::keyClicks(&box, "1,5x0");
        QCOMPARE(box.text(), QString("1.50"));
        QCOMPARE(box.cursorPosition(), 4);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, "7");
        QCOMPARE(box.text(), QString("7"));
    }
};
ODOVA_TEST(TestTypedKeyFilter)
#include "tst_TypedKeyFilter.moc"
