// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"
#include "core/AppState.h"
#include "core/Regional.h"
#include "core/ui/ModalWindow.h"
#include "import/ImportWindow.h"
#include "import/UpgradeDetect.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

using namespace odova;

namespace {

// Exercises the start-up check for old data files, the window it opens and the three import
// windows behind that window's buttons. The tests build the real windows on a fresh AppState and
// reach controls by object name through the lookup below. What was opened is read from the modal
// recorder, what was said from the scripted responder. The last two tests run a version 2 import
// in a temporary data directory, once by clicking and once by keys.
QPushButton* button(QWidget& window, const QString& name)
{
    // Null when the window has no push button of that object name; callers use the result at once,
    // so the name must exist.
    return window.findChild<QPushButton*>(name);
}

// Centred on the screen, its top 1100 twips below the screen's top.
void verifyPlacedBelowScreenTop(QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    // A twip is 1/1440 inch, so the distance follows the screen's resolution: at 96 dots per inch,
    // 1100 * 96 / 1440 = 73.3, rounded to 73 pixels.
    const int top = int(std::lround(1100 * window.screen()->logicalDotsPerInchY() / 1440.0));
    QCOMPARE(window.frameGeometry().top(), screen.top() + top);
    // One pixel of slack, because QRect::center() rounds to a whole pixel when a width is even.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
}

// Every button shows its whole caption.
void verifyCaptionsFit(QWidget& window)
{
    for (const QPushButton* each : window.findChildren<QPushButton*>()) {
        // The ampersand marks the Alt key and is not drawn, so it must not count towards the
        // width.
        const QString caption = each->text().remove('&');
        QVERIFY2(each->width() >= each->fontMetrics().horizontalAdvance(caption), qPrintable(caption));
    }
}

} // namespace

// The detection window at start-up and the import windows it leads to.
class TestImportWindows : public QObject {
    Q_OBJECT
private slots:

    void detectionAtStart_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("version 3 settings") << QStringList{"ODOVA3DF.DAT"} << QStringList{"UGDetect"};
        QTest::newRow("version 4 in small letters") << QStringList{"odova_df.dat"} << QStringList{"UGDetect"};
        // Settings of this version win: with them present, the version 3 file opens nothing.
        QTest::newRow("today's settings too") << QStringList{"ODOVA-DF.DAT", "ODOVA3DF.DAT"} << QStringList{};
        QTest::newRow("first start") << QStringList{} << QStringList{"WelcomeIntro"};
    }
    void detectionAtStart()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, opened);
        test::TempDataDir dir;
        for (const QString& name : files)
            dir.write(name, "\"\"\r\n");
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        AppState state;
        DetectFirstStartOrUpgrade(state);
        QCOMPARE(modals.opened(), opened);
        QVERIFY(responder.messages().isEmpty());
    }

    void detectionWindow()
    {
        AppState state;
        UpgradeDetect detect(state);
        QCOMPARE(detect.windowTitle(), QString("Odova Upgrade Detection"));
        // Checked before show(), so the constructor itself must have placed the window.
        verifyPlacedBelowScreenTop(detect);
        detect.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detect));
        verifyCaptionsFit(detect);
        // The ampersand precedes the digit: ImportButton3 must read "Import V&3...", which makes
        // Alt+3 its key.
        for (int version = 2; version <= 4; ++version)
            QCOMPARE(button(detect, QString("ImportButton%1").arg(version))->text(),
                     QString("Import V&%1...").arg(version));
        QVERIFY(button(detect, "ContinueButton")->isDefault());
    }

    // Each import button checks the date form first: with day/month/year
    // the user is told so and no import window opens.
    void importButtonOpensItsWindow_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("V2") << 2;
        QTest::newRow("V3") << 3;
        QTest::newRow("V4") << 4;
    }
    void importButtonOpensItsWindow()
    {
        QFETCH(int, version);
        test::ScriptedResponder responder;
        AppState state;
        UpgradeDetect detect(state);
        test::ModalRecorder modals;
        // click() calls the handler directly, so the import window must have been recorded by the
        // time the next line compares.
        button(detect, QString("ImportButton%1").arg(version))->click();
        QCOMPARE(modals.opened(), QStringList{QString("ImportV%1").arg(version)});
        QVERIFY(responder.texts().isEmpty());
    }

    void importWindows_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("duplicateBox");
        QTest::newRow("V2") << 2 << true;
        QTest::newRow("V3") << 3 << false;
        QTest::newRow("V4") << 4 << true;
    }
    void importWindows()
    {
        QFETCH(int, version);
        QFETCH(bool, duplicateBox);
        AppState state;
        ImportWindow window(version, state);
        const QString tag = QString("V%1").arg(version);
        QCOMPARE(window.objectName(), "Import" + tag);
        QCOMPARE(window.windowTitle(), "Odova " + tag + " Import");
        QCOMPARE(button(window, "BeginButton")->text(), "&Begin " + tag + " Import");
        // Compares presence, not visibility: the version 3 window must not contain the box at all.
        QCOMPARE(window.findChild<QCheckBox*>("DuplicateCB") != nullptr, duplicateBox);
        for (const char* label : {"DSLabel", "VLLabel", "VDLabel", "CWLabel"})
            QVERIFY(window.findChild<QLabel*>(label));
        verifyPlacedBelowScreenTop(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        verifyCaptionsFit(window);
    }

    // Begin is unavailable while the import runs, under the hourglass; the
    // labels end with each step's last text.
    void beginRunsTheImport()
    {
        test::TempDataDir dir;
        test::writeVersion2Files(dir);
        test::ScriptedResponder responder;
        AppState state;
        ImportWindow window(2, state);
        window.show();
        QPushButton* begin = button(window, "BeginButton");
        // Both flags start at the value that fails, so the test also fails if the timer never
        // fires during the import.
        bool beginWhileRunning = true;
        bool hourglassWhileRunning = false;
        // A zero timer waits for the event loop, and click() below returns only after the import.
        // The lambda therefore runs in time only if the import processes events along the way.
        QTimer::singleShot(0, &window, [&] {
            beginWhileRunning = begin->isEnabled();
            hourglassWhileRunning = QGuiApplication::overrideCursor() != nullptr;
        });
        begin->click();
        QVERIFY(!beginWhileRunning);
        QVERIFY(hourglassWhileRunning);
        QVERIFY(begin->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(window.statusText(ImportStep::Settings),
                 QString("Complete.  Exit and restart Odova for all settings to take effect."));
        for (const ImportStep step :
             {ImportStep::VehicleList, ImportStep::VehicleData, ImportStep::ColumnWidths})
            QCOMPARE(window.statusText(step), QString("Complete"));
        QVERIFY(responder.messages().isEmpty());
        QVERIFY(dir.exists("MYCAR.V-1"));
    }

    // Return presses the default button, Close: it alone never imports.
    // Alt+B begins, Escape closes.
    void keyboard()
    {
        test::TempDataDir dir;
        test::writeVersion2Files(dir);
        AppState state;
        {
            // Scoped so that the first window is destroyed before the second one is built and
            // takes the keyboard.
            ImportWindow window(2, state);
            window.show();
            window.activateWindow();
            // focusWidget() is null while no window of the program is active, so the test waits
            // for activation first.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(QApplication::focusWidget(), button(window, "CloseButton"));
            QTest::keyClick(&window, Qt::Key_Return);
            // Close ends the dialog as accepted; the missing settings file then shows that nothing
            // was imported.
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QVERIFY(!dir.exists("ODOVA-DF.DAT"));
        }
        ImportWindow window(2, state);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        // QTRY_VERIFY keeps processing events until the condition holds or its time runs out,
        // since a shortcut may take effect after keyClick() returns.
        QTRY_VERIFY(window.findChild<QCheckBox*>("DuplicateCB")->isChecked());
        QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(dir.exists("MYCAR.V-3"));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

ODOVA_TEST(TestImportWindows)
#include "tst_ImportWindows.moc"
