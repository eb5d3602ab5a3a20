// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "MainWindowFixture.h"

#include "core/MessageService.h"
#include "main_window/CategoryGrid.h"
#include "testsupport/TestRegistry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace odova;

namespace {

// Keys as the user types them: through the window, to whatever has the
// focus, with the window's shortcuts and access keys in force.
void press(test::MainWindowFixture& fixture, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(fixture.window->windowHandle(), key, modifiers);
}

void activate(test::MainWindowFixture& fixture)
{
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
}

// Whether the button draws a frame in its text colour along the top of its
// face, just inside the bevel: the sign of the keyboard focus.
bool showsFocusFrame(QPushButton* button)
{
    const QImage image = button->grab().toImage();
    const QColor text = button->palette().color(QPalette::ButtonText);
    int framed = 0;
    for (int x = 3; x < image.width() - 3; ++x)
        framed += image.pixelColor(x, 3) == text;
    return framed * 4 > image.width();
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// The main window without a mouse: the focus, the category shortcuts, leaving
// the grid for the buttons, and the buttons' keys.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void categoryClickLeavesTheFocusInTheGrid()
    {
        test::MainWindowFixture fixture(0);
        activate(fixture);
        QTest::mouseClick(fixture.window->findChild<QPushButton*>("TopButton1"), Qt::LeftButton);
        QCOMPARE(focusName(), QString("Table1"));
        press(fixture, Qt::Key_X);
        QCOMPARE(fixture.stored(1, 1), QDate::currentDate().toString("M/d/yyyy"));
        press(fixture, Qt::Key_Tab);
        QCOMPARE(fixture.window->grid()->currentIndex().column(), 1);
    }

    void ctrlDigitShowsTheCategory()
    {
        test::MainWindowFixture fixture(1);
        activate(fixture);
        press(fixture, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(fixture.state.currentCategory, 3);
        QCOMPARE(fixture.window->windowTitle(), QString("Odova: Repairs For My Car"));
        press(fixture, Qt::Key_9, Qt::ControlModifier);
        QCOMPARE(fixture.state.currentCategory, 9);
        QCOMPARE(focusName(), QString("Table1"));
    }

    // Ctrl+Tab leaves the grid, even from an open edit, which it commits;
    // Tab then walks the buttons and Return presses the focused one.
    void ctrlTabReachesTheButtons()
    {
        test::MainWindowFixture fixture(4);
        activate(fixture);
        fixture.type(1, 2, "tolls", false);
        press(fixture, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(fixture.stored(2, 1), QString("tolls"));
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        for (int step = 0; step < 20 && focusName() != "BButton0"; ++step)
            press(fixture, Qt::Key_Tab);
        QCOMPARE(focusName(), QString("BButton0"));
        QVERIFY(showsFocusFrame(fixture.window->findChild<QPushButton*>("BButton0")));
        QVERIFY(!showsFocusFrame(fixture.window->findChild<QPushButton*>("BButton2")));
        press(fixture, Qt::Key_Return);
        QVERIFY(fixture.dir.read("CAR.V-4").contains("\"tolls\""));
        press(fixture, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != fixture.window->grid());
    }

    void accessKeysPressTheBottomButtons()
    {
        test::MainWindowFixture fixture(4);
        activate(fixture);
        fixture.type(1, 2, "tolls");
        // An access key clicks its button the way a mouse does, briefly drawn pressed.
        press(fixture, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(fixture.dir.exists("CAR.V-4"));
        fixture.responder.queue(MessageService::No);
        press(fixture, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(fixture.responder.texts(), QStringList{"Delete the highlighted row?"});
    }

    // Unavailable commands are disabled and drawn so: grey text, which on
    // the window's grey stays readable.
    void unavailableLooksUnavailable()
    {
        test::MainWindowFixture fixture(2);
        auto* recalculate = fixture.window->findChild<QPushButton*>("BButton1");
        QVERIFY(!recalculate->isEnabled());
        QVERIFY(!fixture.window->findChild<QPushButton*>("BButton3")->isEnabled());
        const QImage image = recalculate->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixelColor(x, y) != QColor(Qt::black) || x < 3 || y < 3 ||
                        x >= image.width() - 3 || y >= image.height() - 3);

        fixture.window->WindowFeatures("Odova", false, false, false, false, false);
        const QPalette menuBar = fixture.window->menuBar()->palette();
        const QColor text = menuBar.color(QPalette::Disabled, QPalette::ButtonText);
        const QColor back = menuBar.color(QPalette::Window);
        QVERIFY(std::abs(text.lightness() - back.lightness()) >= 64);
    }
};
ODOVA_TEST(TestKeyboard)
#include "tst_Keyboard.moc"
