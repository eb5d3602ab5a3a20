// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "setup/About.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace odova;

// The About window: name plate, version and upgrade number, placement.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void nameplateInAccentColour_data()
    {
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QColor>("back");
        // The entry holds one decimal number with red in the low byte, then green, then blue.
        // 8388608 is 128 * 65536, so only blue is set, to 128.
        QTest::newRow("navy") << "8388608" << QColor(0, 0, 128);
        // 1193046 is 0x123456. Its low byte 0x56 is red, 0x34 is green and 0x12 is blue, so a
        // reader that swapped red and blue would fail here, as the three bytes differ.
        QTest::newRow("red + 256 green + 65536 blue") << "1193046" << QColor(0x56, 0x34, 0x12);
        QTest::newRow("empty reads black") << "" << QColor(0, 0, 0);
    }
    void nameplateInAccentColour()
    {
        QFETCH(QString, accent);
        QFETCH(QColor, back);
        test::ScriptedResponder responder;
        AppState state;
        state.settings.setEntry(entry::AccentColour, accent);
        About about(state);
        const auto* nameplate = about.findChild<QLabel*>("Nameplate");
        QCOMPARE(nameplate->text(), QString("Odova Vehicle Management"));
        // A label paints its palette's Window colour only with this flag set; without it the
        // colour check below could pass with no plate on screen.
        QVERIFY(nameplate->autoFillBackground());
        QCOMPARE(nameplate->palette().color(QPalette::Window), back);
        // An empty accent entry has to read as black quietly, without a message to the user.
        QVERIFY(responder.messages().isEmpty());
    }

    void versionAndUpgradeNumber()
    {
        AppState state;
        About about(state);
        QCOMPARE(about.findChild<QLabel*>("VersionLabel")->text(), QString("6.0"));
        // Digits alone: the number's text carries no leading blank.
        QVERIFY(QRegularExpression("^[0-9]+$")
                    .match(about.findChild<QLabel*>("UpgradeLabel")->text())
                    .hasMatch());
    }

    void placedOverMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 900, 600);
        AppState state;
        About about(state, &mainWindow);
        // The offset is 900 twips at 1440 to the inch, so on a 96 dpi screen it is 900 * 96 / 1440
        // = 60 pixels.
        const int below = int(std::lround(900 * about.screen()->logicalDotsPerInchY() / 1440.0));
        QCOMPARE(about.frameGeometry().top(), mainWindow.frameGeometry().top() + below);
        QVERIFY(qAbs(about.frameGeometry().center().x() - mainWindow.frameGeometry().center().x()) <= 1);
    }
};

ODOVA_TEST(TestAbout)
#include "tst_About.moc"
