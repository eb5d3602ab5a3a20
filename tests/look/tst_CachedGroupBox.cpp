// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/CachedGroupBox.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QTest>

using namespace odova;

namespace {

// A panel with a ticked box on it, as the statistics window has.
template <typename Box> struct Panel {
    Panel()
    {
        box.resize(220, 140);
        tick.move(12, 40);
    }
    Box box{QStringLiteral("Summary")};
    QCheckBox tick{QStringLiteral("Fuel"), &box};
};

} // namespace

// The group box drawn from its picture looks as a plain one does, when
// first shown, after its title changes, after it is resized and after a
// box on it is ticked, at the scale the run has.
class TestCachedGroupBox : public QObject {
    Q_OBJECT
private slots:
    void drawsAsAPlainGroupBox()
    {
        Panel<QGroupBox> plain;
        Panel<CachedGroupBox> cached;
        const auto compare = [&](const char* when) {
            QVERIFY2(cached.box.grab().toImage() == plain.box.grab().toImage(), when);
        };
        compare("first drawn");
        for (auto* box : {static_cast<QGroupBox*>(&plain.box), static_cast<QGroupBox*>(&cached.box)})
            box->setTitle(QStringLiteral("Annual History"));
        compare("title changed");
        plain.box.resize(300, 180);
        cached.box.resize(300, 180);
        compare("resized");
        plain.tick.click();
        cached.tick.click();
        compare("box ticked");
    }
};

ODOVA_TEST(TestCachedGroupBox)
#include "tst_CachedGroupBox.moc"
