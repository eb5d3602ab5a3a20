// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "OldVersionFiles.h"
#include "core/AppState.h"
#include "core/Regional.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QPushButton>
#include <QTest>

using namespace odova;

namespace {

// The name is the button's object name and must belong to a QPushButton inside the dialog, because
// the result of findChild is used at once.
void click(QDialog& dialog, const char* name)
{
    dialog.findChild<QPushButton*>(QLatin1String(name))->click();
}

// Rows and columns count from 1 here and from 0 in Qt's model, so shown(window, 1, 7) reads index
// (0, 6).
QString shown(MainWindow& window, int row, int column)
{
    const QAbstractItemModel* model = window.grid()->model();
    return model->data(model->index(row - 1, column - 1)).toString();
}

} // namespace

// A version 2 user's first start of this version, and the next one.
class TestImportJourney : public QObject {
    Q_OBJECT
private slots:
    void version2UserUpgrades()
    {
        test::TempDataDir dir;
        test::writeVersion2Files(dir);
        const QStringList arguments{"odova60", "--data-dir", dir.path()};
        test::ScriptedResponder responder;
        {
            test::ModalRecorder modals;
            // Both handlers are set before the program starts, because the dialogs open during
            // StartMainProgram.
            modals.onOpen("UGDetect", [](QDialog& detect) {
                click(detect, "ImportButton2");
                click(detect, "ContinueButton");
            });
            modals.onOpen("ImportV2", [](QDialog& import) {
                click(import, "BeginButton");
                click(import, "CloseButton");
            });
            // Declared after the recorder, the program is destroyed before it. The block ends
            // both, so the second start can only know what the first one left on disk.
            MainProgram program;
            QVERIFY(program.StartMainProgram(arguments));
            // Version 2 showed no About window at start; neither does this one now.
            QCOMPARE(modals.opened(), (QStringList{"UGDetect", "ImportV2"}));
            MainWindow* window = program.window();
            QCOMPARE(window->windowTitle(), QString("Odova: Gas For My Car"));
            // The first fuel row runs from 1000 to 1300, which gives 300.0. Its cost of 20 at 1.25
            // a gallon gives 16.00, and 300 / 16 = 18.75 is shown as 18.8.
            QCOMPARE(shown(*window, 1, 7), QString("300.0"));
            QCOMPARE(shown(*window, 1, 8), QString("16.00"));
            QCOMPARE(shown(*window, 1, 9), QString("18.8"));
            window->close();
        }
        QVERIFY(responder.messages().isEmpty());

        test::ModalRecorder modals;
        MainProgram program;
        QVERIFY(program.StartMainProgram(arguments));
        // With the same arguments, the second start must find today's files and offer no import.
        // The title then proves that the same vehicle is opened again.
        QCOMPARE(modals.opened(), QStringList{});
        QCOMPARE(program.window()->windowTitle(), QString("Odova: Gas For My Car"));
        program.window()->close();
    }
};

ODOVA_TEST(TestImportJourney)
#include "tst_ImportJourney.moc"
