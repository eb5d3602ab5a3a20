// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/Categories.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindowFixture.h"
#include "setup/SetupAdv.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace odova;

namespace {

// A main window showing the Fuel table of vehicle CAR, and Advanced Setup.
struct Fixture {
    // MainWindowFixture is given the Fuel category, so each test begins with that table in the
    // grid.
    Fixture() : main(category::Fuel) {}

    // The window is displayed with show() rather than run modally, so control returns to the test,
    // which then drives the controls itself. Call this before child(), because window is null
    // until then.
    SetupAdv& open()
    {
        window = std::make_unique<SetupAdv>(main.state, main.window.get());
        window->show();
        return *window;
    }
    // Looks a control up by object name and type. A name that matches nothing ends the whole run
    // through qFatal, so callers can use the pointer unchecked. Push buttons are the default type;
    // line edits need the template argument.
    template <typename T = QPushButton> T* child(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    int gridRows() const { return main.window->grid()->model()->rowCount(); }

    // Members are destroyed in reverse order, so the SetupAdv window goes before the main window
    // that is its Qt parent. Declared the other way round, the parent would delete the window
    // first and the unique_ptr would delete it again.
    test::MainWindowFixture main;
    test::ModalRecorder modals;
    std::unique_ptr<SetupAdv> window;
};

} // namespace

// Advanced Setup: the grid's row count and the imports of earlier versions;
// and the Setup command of the main window that opens both windows.
class TestSetupAdv : public QObject {
    Q_OBJECT
private slots:
    // The cases sit on both sides of the limits 12 and 2000. A refused number expects its message
    // and the 2000 rows the grid started with; an accepted one expects no message and the typed
    // count.
    void rowCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // "" none
        QTest::addColumn<int>("rows");
        const QString minimum = "The minimum number of rows is  12.";
        QTest::newRow("11") << "11" << minimum << 2000;
        QTest::newRow("empty") << "" << minimum << 2000;
        QTest::newRow("2001") << "2001"
                              << "The maximum number of rows is 2000" << 2000;
        QTest::newRow("12") << "12"
                            << "" << 12;
        QTest::newRow("2000") << "2000"
                              << "" << 2000;
    }
    void rowCount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, rows);
        Fixture f;
        // The marker is not a number, so a refused count that still wrote the entry would be
        // noticed.
        f.main.state.settings.setEntry(entry::RowsInCategories, "keep");
        f.main.select(30, 2);
        // A hidden column is recorded as -1, which no visible width can equal, so the comparison
        // catches a column that was shown or hidden as well as one that was resized.
        const auto columnLook = [&f] {
            QList<int> look;
            for (int column = 0; column < 9; ++column)
                look << (f.main.window->grid()->isColumnHidden(column)
                             ? -1
                             : f.main.window->grid()->columnWidth(column));
            return look;
        };
        const QList<int> columnsBefore = columnLook();
        f.open();
        QCOMPARE(f.child<QLineEdit>("CurrentRowsBox")->text(), QString("2000"));
        // In the empty case nothing is typed, and Set is clicked with the box as it opened.
        QTest::keyClicks(f.child<QLineEdit>("NewRowsBox"), typed);
        f.child("SetButton")->click();
        QCOMPARE(f.main.responder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.child<QLineEdit>("CurrentRowsBox")->text(), QString::number(rows));
        QCOMPARE(f.gridRows(), rows);
        QCOMPARE(f.main.state.settings.entry(entry::RowsInCategories),
                 message.isEmpty() ? QString::number(rows) : QString("keep"));
        QCOMPARE(columnLook(), columnsBefore);
        // The current row stays within the grid.
        const QModelIndex current = f.main.window->grid()->currentIndex();
        // The fixture's select(30, 2) counts from 1, so the model index is row 29, column 1. With
        // 12 rows the expected row is min(29, 11) = 11, the last one; with 2000 rows it stays 29.
        QCOMPARE(current.row(), std::min(29, rows - 1));
        QCOMPARE(current.column(), 1);
    }

    // Letters, the hyphen and the blank are dropped while typing, and the box is full after four
    // digits, so the final 5 is dropped too and 1234 remains.
    void newRowsTyping()
    {
        Fixture f;
        f.open();
        auto* box = f.child<QLineEdit>("NewRowsBox");
        QTest::keyClicks(box, "1a2-b 345");
        QCOMPARE(box->text(), QString("1234"));
        // The key goes to the window and not to a button, so this works only while SetButton is
        // the dialog's default button.
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        QCOMPARE(f.gridRows(), 1234);
    }

    void importOpensAndRebuildsTheMainWindow()
    {
        Fixture f;
        f.open();
        f.child("ImportButton3")->click();
        QCOMPARE(f.modals.opened(), QStringList{"ImportV3"});
        QVERIFY(f.main.responder.texts().isEmpty());
        QVERIFY(f.main.state.vehicleSelected);
    }

    void captionsAndPlace()
    {
        // Removing the ampersand keeps the caption check independent of which letter is the
        // shortcut.
        Fixture f;
        SetupAdv& window = f.open();
        QCOMPARE(window.windowTitle(), QString("Advanced Setup"));
        QCOMPARE(f.child("ImportButton2")->text().remove('&'), QString("Odova V2.x..."));
        QCOMPARE(f.child("ImportButton2")->width(), f.child("ImportButton4")->width());
        QVERIFY(f.child("SetButton")->isDefault());
    }

    // Setup from the menu: an import window opened, even left untouched,
    // rebuilds the main window once Setup closes; otherwise nothing reloads.
    void setupCommand_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("import window opened") << true;
        QTest::newRow("nothing opened") << false;
    }
    void setupCommand()
    {
        QFETCH(bool, import);
        Fixture f;
        // Both handlers must be registered before the menu action is triggered, because the
        // windows open inside one another: the click in Setup opens SetupAdv, whose handler opens
        // ImportV4. That last window has no handler of its own here.
        f.modals.onOpen("Setup", [import](QDialog& setup) {
            if (import)
                setup.findChild<QPushButton*>("AdvSettingsButton")->click();
        });
        f.modals.onOpen("SetupAdv",
                        [](QDialog& adv) { adv.findChild<QPushButton*>("ImportButton4")->click(); });
        // Only a reload from the file brings the stored cell back.
        f.main.state.table.setCell(1, 1, CellValue::fromText("changed"));
        f.main.window->findChild<QAction*>("MSetup")->trigger();
        QCOMPARE(f.modals.opened(),
                 import ? (QStringList{"Setup", "SetupAdv", "ImportV4"}) : QStringList{"Setup"});
        QCOMPARE(f.main.state.currentCategory, int(category::Fuel));
        // The edit was made only in memory, so it must be gone after an import window was opened
        // and still be there when Setup alone was opened.
        QCOMPARE(f.main.stored(1, 1) == "changed", !import);
    }

    // The answer is queued first because the question is asked while OpenSetup runs. No must stop
    // the command after that single question, before any window opens.
    void unsavedEditsAnsweredNo()
    {
        Fixture f;
        f.main.state.unsavedChanges = true;
        f.main.responder.queue(MessageService::No);
        f.main.window->OpenSetup();
        QCOMPARE(f.main.responder.texts().size(), 1);
        QVERIFY(f.modals.opened().isEmpty());
    }
};

ODOVA_TEST(TestSetupAdv)
#include "tst_SetupAdv.moc"
