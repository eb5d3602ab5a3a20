// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/WindowPlacement.h"
#include "setup/International.h"
#include "setup/WelcomeIntro.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace odova;

// The Welcome window: where it opens and the way to International Setup.
class TestWelcomeIntro : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each test function. The runners set below capture locals of the test
    // by reference, so one left in place would refer to destroyed variables when a later dialog
    // opens.
    void cleanup() { setModalRunner({}); }

    // The position is read straight after construction, with no show(), so the constructor itself
    // has to place the window.
    void placedBelowScreenTop()
    {
        AppState state;
        WelcomeIntro welcome(state);
        const QRect screen = welcome.screen()->geometry();
        // The offset scales with the screen's vertical dots per inch: at 96 it is 1500 * 96 / 1440
        // = 100 pixels below the top edge.
        const int expectedTop = int(std::lround(1500 * welcome.screen()->logicalDotsPerInchY() / 1440.0));
        QCOMPARE(welcome.frameGeometry().top(), screen.top() + expectedTop);
        // Integer centres of an odd and an even width can differ by one pixel, hence the
        // tolerance.
        QVERIFY(qAbs(welcome.frameGeometry().center().x() - screen.center().x()) <= 1);
    }

    // The button opens International Setup through the program's modal
    // runner, as opened from the Welcome window; a units change made there
    // reaches the settings and the grid.
    void setupButtonOpensInternationalFromWelcome()
    {
        test::ScriptedResponder responder;
        AppState state;
        test::FakeMainWindow main(state);
        WelcomeIntro welcome(state);
        welcome.show();

        QStringList opened;
        bool fromWelcome = false;
        // The runner stands in for the dialog's own event loop: it works the dialog and returns
        // its result at once, so the click on ISetupButton comes back with everything recorded.
        setModalRunner([&](QDialog& dialog) {
            opened << dialog.objectName();
            auto* window = qobject_cast<International*>(&dialog);
            // The name is already recorded by now, so a wrong dialog shows up in the comparison of
            // opened instead of as a null pointer here.
            if (!window)
                return 0;
            fromWelcome = window->openedFromWelcome();
            window->show();
            QTest::mouseClick(window->findChild<QRadioButton*>("UOM1"), Qt::LeftButton);
            // The value of QDialog::Accepted, as if the user had confirmed the dialog.
            return 1;
        });
        QTest::mouseClick(welcome.findChild<QPushButton*>("ISetupButton"), Qt::LeftButton);

        QCOMPARE(opened, QStringList{"International"});
        QVERIFY(fromWelcome);
        QCOMPARE(state.settings.entry(entry::UnitSystem), QString("1"));
        QCOMPARE(state.titles.slot(2), QString("Start Km"));
        QCOMPARE(main.titleRefreshes, 1);
        QVERIFY(responder.messages().isEmpty());
        QVERIFY(welcome.isVisible());
    }

    // Return presses the focused button, as Space does.
    void returnPressesTheFocusedButton()
    {
        AppState state;
        WelcomeIntro welcome(state);
        QStringList opened;
        // Only the name is recorded; 0 is QDialog::Rejected, so the dialog counts as cancelled.
        setModalRunner([&opened](QDialog& dialog) {
            opened << dialog.objectName();
            return 0;
        });
        welcome.show();
        welcome.activateWindow();
        // Keyboard focus takes effect only in an active window, so the key presses must wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&welcome));
        welcome.findChild<QPushButton*>("ISetupButton")->setFocus(Qt::TabFocusReason);
        // The key goes to the window and not to the button, so it reaches whichever widget has the
        // focus, as a real key press would.
        QTest::keyClick(welcome.windowHandle(), Qt::Key_Return);
        QCOMPARE(opened, QStringList{"International"});
        welcome.findChild<QPushButton*>("ContinueButton")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(welcome.windowHandle(), Qt::Key_Return);
        QCOMPARE(welcome.result(), int(QDialog::Accepted));
    }
};

ODOVA_TEST(TestWelcomeIntro)
#include "tst_WelcomeIntro.moc"
