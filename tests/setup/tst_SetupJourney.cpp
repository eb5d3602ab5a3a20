// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Regional.h"
#include "core/SettingsFiles.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace odova;

namespace {

// A user who has just made one vehicle, CAR, shown at start in its Fuel table.
void writeSettings()
{
    // This state serves only to write the settings file; the program under test loads its own.
    // Both tests create the TempDataDir before calling this function.
    AppState state;
    Settings& settings = state.settings;
    settings.setEntry(entry::LastBaseName, "CAR");
    settings.setEntry(entry::LastBaseName + 1, "My Car");
    settings.setEntry(entry::LastBaseName + 4, "Mile");
    settings.setEntry(entry::StartVehicle, "1");
    settings.setEntry(entry::StartCategory, "1");
    settings.setEntry(entry::HideAboutAtStart, "1");
    SaveSettings(state);
}

// Returns null when no child has that name and type, and the callers use the result directly, so
// the names here must match the object names of the windows.
template <typename T = QPushButton> T* child(QObject* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

// Entries stand one to a line, and each keeps its surrounding double quotes. The index is the
// entry number less one: title entry 1 is at(0).
QStringList settingsLines(const test::TempDataDir& dir)
{
    return QString::fromLatin1(dir.read("ODOVA-DF.DAT")).split("\r\n");
}

} // namespace

// Setup from the menu: the choices reach the settings file at exit and the
// next start shows them.
class TestSetupJourney : public QObject {
    Q_OBJECT
private slots:
    void setUpAndRestart()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        writeSettings();
        // The handlers run only when the menu action opens the windows. The AdvSettingsButton
        // click returns after SetupAdv has closed, so the Setup window is closed last.
        modals.onOpen("Setup", [](QDialog& setup) {
            auto* title = child<QLineEdit>(&setup, "CT1");
            // Without the selection the typed text would be added to the title already in the box.
            title->selectAll();
            QTest::keyClicks(title, "Gas");
            child<QRadioButton>(&setup, "DM10")->click();
            QTest::keyClicks(child<QLineEdit>(&setup, "DaysBox"), "30");
            child(&setup, "AdvSettingsButton")->click();
            child(&setup, "CloseButton")->click();
        });
        modals.onOpen("SetupAdv", [](QDialog& adv) {
            QTest::keyClicks(child<QLineEdit>(&adv, "NewRowsBox"), "100");
            child(&adv, "SetButton")->click();
            child(&adv, "CloseButton")->click();
        });
        {
            // The inner block destroys the first program before the file is read and the second
            // one starts, so whatever the second shows must have come from the disk.
            MainProgram program;
            QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
            program.window()->findChild<QAction*>("MSetup")->trigger();
            // The new title and row count must already show in the running program once Setup has
            // closed, before any restart.
            QCOMPARE(child(program.window(), "TopButton1")->text(), QString("Gas"));
            QCOMPARE(program.window()->grid()->model()->rowCount(), 100);
            program.window()->ExitCommand();
        }
        const QStringList lines = settingsLines(dir);
        QCOMPARE(lines.at(0), QString("\"Gas\""));
        // The start category is stored with a blank before its digits, while the row count and the
        // days below are stored as typed.
        QCOMPARE(lines.at(60), QString("\" 10\""));
        QCOMPARE(lines.at(66), QString("\"100\""));
        QCOMPARE(lines.at(68), QString("\"30\""));
        QCOMPARE(responder.texts(), QStringList());

        MainProgram again;
        QVERIFY(again.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        QCOMPARE(again.window()->grid()->model()->rowCount(), 100);
        QCOMPARE(child(again.window(), "TopButton1")->text(), QString("Gas"));
        // The first start opened category 1 from the entry "1". The entry now holds option 10,
        // last selected, so the second start has to return to the category that was on screen at
        // exit.
        QCOMPARE(again.state().currentCategory, 1);
    }

    // What Advanced Setup changed (an import brings titles and options)
    // shows in Setup as soon as it closes.
    void setupShowsWhatAdvancedSetupChanged()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        writeSettings();
        MainProgram program;
        QString titleAfter;
        // Starts as true so that the final check fails if the Setup handler never runs.
        bool aboutTickedAfter = true;
        modals.onOpen("Setup", [&](QDialog& setup) {
            // The click returns only when SetupAdv has closed, so the two reads after it see the
            // Setup window as it was refreshed.
            child(&setup, "AdvSettingsButton")->click();
            titleAfter = child<QLineEdit>(&setup, "CT1")->text();
            aboutTickedAfter = child<QCheckBox>(&setup, "AboutCB")->isChecked();
        });
        modals.onOpen("SetupAdv", [&](QDialog&) {
            // Entry 1 is the title that Setup shows in CT1.
            program.state().settings.setEntry(1, "Imported");
            program.state().settings.setEntry(entry::HideAboutAtStart, "1");
        });
        QVERIFY(program.StartMainProgram({"odova60", "--data-dir", dir.path()}));
        // AboutCB shows the reverse of this entry. With "0" the box is ticked when Setup opens;
        // the SetupAdv handler then stores "1", and the box must be cleared. Without this line it
        // would be clear from the start and the check would prove nothing.
        program.state().settings.setEntry(entry::HideAboutAtStart, "0");
        program.window()->findChild<QAction*>("MSetup")->trigger();
        QCOMPARE(titleAfter, QString("Imported"));
        QVERIFY(!aboutTickedAfter);
        QVERIFY(responder.texts().isEmpty());
    }
};

ODOVA_TEST(TestSetupJourney)
#include "tst_SetupJourney.moc"
