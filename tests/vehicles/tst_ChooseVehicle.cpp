// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleListFixture.h"
#include "core/Alerts.h"
#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/MessageService.h"
#include "core/Regional.h"
#include "core/ui/WindowPlacement.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/VehicleListLayout.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <cstdio>

using namespace odova;

// Drives a real ChooseVehicle window with key and mouse events and checks what comes out in four
// places: the grid, the vehicle list behind it, the settings, and the list file on disk. Each test
// function, and each of its data rows, gets a fresh data directory, scripted responder,
// application state and fake main window. A test first writes its files and settings, then builds
// the window, and queues the answer to a question before the action that raises it. The small
// helpers find widgets by object name, type as a user would, and translate the one-based rows and
// columns of the vehicle list into the zero-based indexes of the Qt model. ColourPair is declared
// as a metatype so that it can be a column of the test data tables.
Q_DECLARE_METATYPE(odova::ColourPair)

namespace {

// One vehicle as it stands in the list file, without the line ending: name, start date, reading,
// type and file name, each in quotes.
const QString kFord = "\"Ford\",\"1/5/1995\",\"12345\",\"Mile\",\"FORD\"";

// The main window's side: its "Alerts" button takes the colours SetAlerts
// gives, as the real one does.
class AlertsMainWindow : public test::FakeMainWindow {
public:
    explicit AlertsMainWindow(AppState& state) : FakeMainWindow(state)
    {
        // Starts from plain black on grey, so a test that sets no other colours begins with a
        // button that shows no alert.
        alertsButton = {Qt::black, buttonGrey()};
    }
    void updateAlertsButton() override
    {
        // The base call comes first and the assignment second, so the colours left in alertsButton
        // are the ones SetAlerts returned for today's date.
        FakeMainWindow::updateAlertsButton();
        alertsButton = SetAlerts(m_state, false, QDate::currentDate());
    }
};

QTableView* gridOf(QWidget& window)
{
    return window.findChild<QTableView*>("VehicleGrid");
}

QPushButton* button(QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(name);
}

// Returns the editor of the cell being edited, or null when none is open. Only a visible line edit
// counts, because Qt deletes a closed editor later and it can remain a hidden child of the
// viewport for a while.
QWidget* openEditor(QTableView* grid)
{
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Types into the grid as the user does: into the editor once one is open.
void typeKeys(QTableView* grid, const QString& keys)
{
    // The editor is looked up again for every key: the first key goes to the grid and may open an
    // editor, and the following keys must then go to that editor. In the type column no editor
    // opens, so a key sent there would stay with the grid.
    for (const QChar key : keys) {
        QWidget* editor = openEditor(grid);
        // The conversion to char keeps only the low byte, so the keys passed in must be plain
        // ASCII.
        QTest::keyClick(editor ? editor : grid, char(key.unicode()));
    }
}

// The grid ends an edit on Enter once the key has been handled.
void pressEnter(QTableView* grid)
{
    QWidget* editor = openEditor(grid);
    QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
    // Runs the events still waiting after the key, so that callers can check the stored cell and
    // the closed editor as soon as this returns.
    QCoreApplication::processEvents();
}

// The events of a real double-click: the second press comes before the
// double-click event (QTest::mouseDClick leaves that press out).
void doubleClick(QWidget* widget, QPoint position)
{
    // The full order is press, release, press, double-click, release. Code that reacts to the
    // single press or click therefore runs before the double-click is seen, as it does with a real
    // mouse.
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    // The event is built by hand because it needs both the position within the widget and the same
    // point in screen coordinates. sendEvent delivers it at once, before the final release.
    QMouseEvent event(QEvent::MouseButtonDblClick, position, widget->mapToGlobal(position), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

// Rows and columns count from one here, as in the vehicle list, and from zero in the model:
// goTo(grid, 5, 4) makes index (4, 3) current.
void goTo(QTableView* grid, int row, int column)
{
    grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
}

// Reads what the model gives the view, not what the file holds. With metric units a type is shown
// as "Km" here while the saved line says "Mile". A cell without data gives an empty string.
QString shown(QTableView* grid, int row, int column, int role = Qt::DisplayRole)
{
    return grid->model()->index(row - 1, column - 1).data(role).toString();
}

ColourPair lightColours(QWidget& window)
{
    // Text colour first, background second, the order in which the expected pairs are written.
    const QPalette palette = button(window, "ALight")->palette();
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
}

QByteArrayList fileLines(const test::TempDataDir& dir)
{
    // Splitting at the line feed leaves the carriage return on each line, so expected values end
    // in \r. The file must end with a line feed: the empty piece after it is what gets removed.
    // Index 0 is the line of column widths, so vehicle row n is found at index n.
    QByteArrayList lines = dir.read(kVehicleListFile).split('\n');
    lines.removeLast();
    return lines;
}

QList<QStringList> numberedVehicles(int count)
{
    // Row n gets the name "Vn" and the file name "Fn", so after rows have moved, each text still
    // tells which row it came from.
    QList<QStringList> rows;
    for (int row = 1; row <= count; ++row)
        rows << QStringList{"V" + QString::number(row), "", "", "Mile", "F" + QString::number(row)};
    return rows;
}

double dpiOf(QWidget& window)
{
    // The same vertical resolution serves for widths and heights alike in the placement checks.
    return window.screen()->logicalDotsPerInchY();
}

} // namespace

// The vehicle list window on real widgets: its parts, typing into the grid,
// the buttons, the alert light and closing.
class TestChooseVehicle : public QObject {
    Q_OBJECT
private slots:

    // Qt Test calls this before each test function and again before each of its data rows, so no
    // file, setting, message or queued answer carries over. The main window is built last because
    // it takes a reference to the state.
    void init()
    {
        m_dir = std::make_unique<test::TempDataDir>();
        m_responder = std::make_unique<test::ScriptedResponder>();
        m_state = std::make_unique<AppState>();
        m_main = std::make_unique<AlertsMainWindow>(*m_state);
    }
    void cleanup()
    {
        // The main window must go before the state it refers to, and the data directory goes last.
        // The ChooseVehicle window is a local of the test and has been destroyed by then.
        m_main.reset();
        m_responder.reset();
        m_state.reset();
        m_dir.reset();
    }

    void windowParts_data()
    {
        QTest::addColumn<QString>("unitSystem");
        QTest::addColumn<QString>("readingCaption");
        QTest::newRow("miles") << "0"
                               << "Start Mi|Hr";
        QTest::newRow("metric") << "1"
                                << "Start Km|Hr";
    }
    void windowParts()
    {
        QFETCH(QString, unitSystem);
        QFETCH(QString, readingCaption);
        // Both settings must be in place before the window is built, since the caption and name
        // are checked right after construction, without showing the window.
        m_state->settings.setEntry(entry::UnitSystem, unitSystem);
        m_state->settings.setEntry(entry::VehicleName, "My Ford");
        ChooseVehicle window(*m_state);
        QCOMPARE(window.objectName(), QString("ChooseVehicle"));
        QCOMPARE(window.windowTitle(), QString("Vehicle List"));
        const QList<QPair<const char*, QString>> buttons{{"SaveButton", "&Save"},
                                                         {"SelectVehicleButton", "S&elect"},
                                                         {"DeleteRowButton", "&Delete Row"},
                                                         {"CloseButton", "&Close"},
                                                         {"ALight", "&Alerts"}};
        for (const auto& [name, caption] : buttons) {
            // Stops with the button's name if it is not found; otherwise the next line would use a
            // null pointer.
            QVERIFY2(button(window, name), name);
            QCOMPARE(button(window, name)->text(), caption);
        }
        QCOMPARE(window.findChild<QLabel*>("NamePanel")->text(), QString("My Ford"));
        // The caption label is searched for by its text among all labels, so the test does not
        // depend on an object name for it.
        bool labelled = false;
        for (const QLabel* label : window.findChildren<QLabel*>())
            labelled = labelled || label->text() == "Current Vehicle:";
        QVERIFY(labelled);
        QTableView* grid = gridOf(window);
        // The grid always offers 200 rows here, although no list file was written: unused rows are
        // present and empty.
        QCOMPARE(grid->model()->rowCount(), 200);
        QStringList headers;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            headers << grid->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Name", "Start Date", readingCaption, "Type", "File Name"}));
        QVERIFY(m_responder->messages().isEmpty());
    }

    void gridLook_data()
    {
        QTest::addColumn<QString>("fixedColumns");
        QTest::addColumn<QHeaderView::ResizeMode>("resizeMode");
        QTest::newRow("resizable") << "0" << QHeaderView::Interactive;
        QTest::newRow("fixed") << "1" << QHeaderView::Fixed;
    }
    void gridLook()
    {
        QFETCH(QString, fixedColumns);
        QFETCH(QHeaderView::ResizeMode, resizeMode);
        m_state->settings.setEntry(entry::FixedColumnWidths, fixedColumns);
        // 32768 is 128 times 256, so the middle byte holds 128 and the other two are zero.
        m_state->settings.setEntry(entry::AccentColour, "32768"); // (0, 128, 0)
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), resizeMode);
        // Both colour groups are checked so that the highlighted cell keeps its colour when the
        // focus moves out of the window.
        QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 128, 0));
        QCOMPARE(grid->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0, 128, 0));
        // Index (9, 4) is row 10, column 5. The file name column is white on grey even in an empty
        // row, while the date column two lines below gives no background and leaves the colour to
        // the view.
        const QModelIndex fileName = grid->model()->index(9, 4);
        QCOMPARE(fileName.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(fileName.data(Qt::BackgroundRole).value<QColor>(), QColor(128, 128, 128));
        QVERIFY(!grid->model()->index(9, 1).data(Qt::BackgroundRole).isValid());
    }

    void placement_data()
    {
        QTest::addColumn<QString>("storedHeight");
        QTest::addColumn<int>("heightTwips");
        // Heights are in twips. Both limits, 2300 and 14000, are accepted themselves; one twip
        // beyond either of them, or no stored height at all, gives 3348.
        QTest::newRow("stored") << "4500" << 4500;
        QTest::newRow("lowest") << "2300" << 2300;
        QTest::newRow("highest") << "14000" << 14000;
        QTest::newRow("too low") << "2299" << 3348;
        QTest::newRow("too high") << "14001" << 3348;
        QTest::newRow("none") << "" << 3348;
    }
    void placement()
    {
        QFETCH(QString, storedHeight);
        QFETCH(int, heightTwips);
        // Declared before the list window so that it outlives it, and given a position of its own
        // so that centring on it can be told from centring on the screen.
        QWidget mainWindow;
        mainWindow.setGeometry(120, 80, 900, 600);
        m_state->settings.setEntry(entry::VehicleListHeight, storedHeight);
        m_main->window = &mainWindow;
        ChooseVehicle window(*m_state);
        const double dpi = dpiOf(window);
        // A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips and 6696 twips come
        // to a little over 446 pixels. The next check shows that the user cannot change this
        // width, only the height.
        QCOMPARE(window.width(), twipsToPixels(6696, dpi));
        QCOMPARE(window.minimumWidth(), window.maximumWidth());
        QCOMPARE(window.height(), twipsToPixels(heightTwips, dpi));
        QCOMPARE(window.y(), twipsToPixels(1100, dpi));
        // Centres are whole pixels, so an odd and an even width can differ by one.
        QVERIFY(qAbs(window.frameGeometry().center().x() - mainWindow.frameGeometry().center().x()) <= 1);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A new height must reach the settings without the window being closed. At 96 dots per
        // inch, 400 pixels are stored as 6000 twips. The check is repeated for a while because the
        // resize is handled through the event loop.
        window.resize(window.width(), 400);
        QTRY_COMPARE(m_state->settings.entry(entry::VehicleListHeight),
                     QString::number(pixelsToTwips(400, dpi)));
    }

    // The four buttons share the bottom row, one pixel apart, the last one
    // reaching the right edge; the grid fills the space above them.
    void buttonRow()
    {
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QPushButton*> buttons{button(window, "SaveButton"), button(window, "SelectVehicleButton"),
                                          button(window, "DeleteRowButton"), button(window, "CloseButton")};
        // Whole-number division, so up to three pixels can be left over. With a window 446 pixels
        // wide, each button gets 110 and the left edges are 1, 112, 223 and 334.
        const int width = (window.width() - 5) / 4;
        for (int i = 0; i < 4; ++i) {
            const QRect place = buttons[i]->geometry();
            QCOMPARE(place.left(), 1 + i * (width + 1));
            // QRect::bottom() is the last row inside the rectangle, so height - 2 leaves exactly
            // one free pixel row below the buttons.
            QCOMPARE(place.bottom(), window.height() - 2);
            // The last button is left out because it takes up the remainder: in the 446 pixel
            // example it runs from 334 to 445 and is 112 wide, not 110.
            if (i < 3)
                QCOMPARE(place.width(), width);
        }
        QCOMPARE(buttons[3]->geometry().right(), window.width() - 1);
        QTableView* grid = gridOf(window);
        // Again one free pixel row, this time between the grid and the buttons.
        QCOMPARE(grid->geometry().bottom(), buttons[0]->geometry().top() - 2);
        QCOMPARE(grid->width(), window.width());
    }

    void firstOpenCreatesFile()
    {
        ChooseVehicle window(*m_state);
        // Building the window is enough to create the file; it has neither been shown nor saved.
        // The 201 lines are one line of widths and 200 vehicle rows, and an empty row is four bare
        // commas without quotes.
        const QByteArrayList lines = fileLines(*m_dir);
        QCOMPARE(lines.size(), 201);
        QCOMPARE(lines[1], QByteArray(",,,,\r"));
        QCOMPARE(lines[200], QByteArray(",,,,\r"));
        // The widths are shares of the grid's inner width, 0.4, 0.2, 0.2,
        // 0.1, 0.1, with room for every title, so the first view shows all
        // five columns whole.
        QTableView* grid = gridOf(window);
        QCOMPARE(grid->columnWidth(1), grid->columnWidth(2));
        QVERIFY(grid->columnWidth(0) > grid->columnWidth(1));
        for (int column = 0; column < 5; ++column)
            QVERIFY(grid->columnWidth(column) >= grid->horizontalHeader()->sectionSizeHint(column));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The inner width is only reliable once the window is exposed and laid out. The columns
        // may fall short of it by up to five pixels, one for each column, but must not exceed it,
        // or a horizontal scroll bar would appear.
        const int inner = grid->viewport()->width();
        const int used = grid->horizontalHeader()->length();
        QVERIFY2(used <= inner && used >= inner - 5, qPrintable(QString("%1 of %2").arg(used).arg(inner)));
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        QCOMPARE(grid->rowHeight(0), grid->fontMetrics().height() + 6);
        // Creating the file on first opening must not count as a change, or closing an untouched
        // window would ask a question.
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(m_responder->messages().isEmpty());
    }

    // The window opens ready for typing: a current cell in column 1 of the
    // current vehicle's row (else row 1) and the focus in the grid.
    void opensReadyForTyping_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("row");
        // The row is a zero-based model index here. "HONDA" is the file name of the second
        // vehicle, so index 1 is expected; an empty current vehicle leads to index 0.
        QTest::newRow("no current vehicle") << "" << 0;
        QTest::newRow("the current vehicle") << "HONDA" << 1;
    }
    void opensReadyForTyping()
    {
        QFETCH(QString, current);
        QFETCH(int, row);
        m_dir->write(kVehicleListFile, test::vehicleListFile({{"Ford", "", "", "Mile", "FORD"},
                                                              {"Honda", "", "", "Mile", "HONDA"}}));
        m_state->settings.setEntry(entry::BaseName, current);
        ChooseVehicle window(*m_state);
        window.show();
        window.activateWindow();
        // Focus is only given to a widget of the active window, so waiting for exposure alone
        // would not be enough for the focus check.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView* grid = gridOf(window);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentIndex(), grid->model()->index(row, 0));
    }

    // Without a mouse: the first typed name lands in Name, Tab moves on in
    // the grid, Ctrl+Tab leaves it, and Return presses the focused button.
    void keyboardOnly()
    {
        ChooseVehicle window(*m_state);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Keys go to the native window, not to a chosen widget, so Qt passes each one to whatever
        // has the focus. That makes this a test of the focus moves too. The handle exists only
        // after the window has been shown.
        QWindow* keys = window.windowHandle();
        for (const char key : QByteArray("Ford"))
            QTest::keyClick(keys, key);
        QTest::keyClick(keys, Qt::Key_Tab);
        for (const char key : QByteArray("1/5/95"))
            QTest::keyClick(keys, key);
        // Leaving the grid also stores the date still being edited, which is why the list can be
        // checked straight afterwards and holds the reformatted "1/5/1995".
        QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window.vehicleList().cell(1, VehicleList::Name), QString("Ford"));
        QCOMPARE(window.vehicleList().cell(1, VehicleList::StartDate), QString("1/5/1995"));
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        // Ten steps at most: if the tab order never reaches Save, the comparison after the loop
        // fails instead of the loop running for ever.
        for (int step = 0; step < 10 && QApplication::focusWidget() != button(window, "SaveButton"); ++step)
            QTest::keyClick(keys, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(window, "SaveButton"));
        QTest::keyClick(keys, Qt::Key_Return);
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(m_dir->read(kVehicleListFile).contains("\"Ford\",\"1/5/1995\""));
    }

    void storedWidthsApplied()
    {
        // Stored widths are in average character widths, not pixels. The first, 2, is replaced by
        // 20 and the fourth, 16, by 7, while 10 and 12.5 are taken as they are.
        m_dir->write(kVehicleListFile, test::vehicleListFile({}, "\"2\",\"10\",\"10\",\"16\",\"12.5\""));
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        const int character = grid->fontMetrics().averageCharWidth();
        QCOMPARE(grid->columnWidth(0), 20 * character);
        QCOMPARE(grid->columnWidth(3), 7 * character);
        // Fractions are kept until the conversion to pixels: with characters 7 pixels wide, 12.5
        // gives 87.5, rounded to 88.
        QCOMPARE(grid->columnWidth(4), qRound(12.5 * character));
        button(window, "SaveButton")->click();
        // Saving writes the replaced widths, and 12.5 comes back unrounded, so the pixel width is
        // not what gets stored.
        QCOMPARE(fileLines(*m_dir)[0], QByteArray("\"20\",\"10\",\"10\",\"7\",\"12.5\"\r"));
    }

    void typingIntoGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // Each row gives a one-based column, the keys typed, the text expected in the list and the
        // message expected, where an empty message means that none may appear.
        QTest::newRow("file name in capitals") << 5 << "abc"
                                               << "ABC"
                                               << "";
        QTest::newRow("file name at most 8 characters") << 5 << "abcdefghij"
                                                        << "ABCDEFGH"
                                                        << "";
        QTest::newRow("file name without point and blank") << 5 << "a.b c"
                                                           << "ABC"
                                                           << "";
        // A typed quote turns into a comma, here and in the name column. The file puts quotes
        // around its fields, as in kFord, so one inside the text would look like the end of the
        // field.
        QTest::newRow("file name quote") << 5 << "a\"b"
                                         << "A,B"
                                         << "";
        QTest::newRow("name quote") << 1 << "Jo\"e"
                                    << "Jo,e"
                                    << "";
        // The blank only opens the editor: it does not become part of the name, whereas the blank
        // between the two words is kept.
        QTest::newRow("space opens the name") << 1 << " Ann Lee"
                                              << "Ann Lee"
                                              << "";
        // The letter and the minus sign are dropped one by one, and the rest of the keys still
        // count: 1, 2, point, 5.
        QTest::newRow("reading digits and point") << 3 << "12a.5-"
                                                  << "12.5"
                                                  << "";
        QTest::newRow("date reformatted") << 2 << "1/5/95"
                                          << "1/5/1995"
                                          << "";
        QTest::newRow("date symbols dropped") << 2 << "1;/5?/95"
                                              << "1/5/1995"
                                              << "";
        // A refused entry leaves the cell empty after the message instead of keeping the typed
        // text. The same goes for the reserved file name below.
        QTest::newRow("invalid date") << 2 << "13/45/2000"
                                      << ""
                                      << "Invalid date entry";
        QTest::newRow("reserved name") << 5 << "con"
                                       << ""
                                       << "Invalid file name (used by operating system for other purposes).";
    }
    void typingIntoGrid()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* grid = gridOf(window);
        goTo(grid, 2, column);
        typeKeys(grid, keys);
        // Confirms that the keys really opened an editor, so that the check after Enter proves it
        // was closed.
        QVERIFY(openEditor(grid));
        pressEnter(grid);
        QVERIFY(!openEditor(grid));
        QCOMPARE(window.vehicleList().cell(2, column), stored);
        QCOMPARE(m_responder->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Row 2 starts empty, so an entry that was refused leaves nothing changed and must not
        // mark the list as unsaved.
        QCOMPARE(window.hasUnsavedChanges(), !stored.isEmpty());
        // Editing the list must not change the caption of the main window; that is left to
        // selecting a vehicle.
        QVERIFY(m_main->captions.isEmpty());
    }

    void typeCycle_data()
    {
        QTest::addColumn<QString>("unitSystem");
        QTest::addColumn<QString>("distance");
        QTest::newRow("miles") << "0"
                               << "Mile";
        QTest::newRow("metric") << "1"
                                << "Km";
    }
    void typeCycle()
    {
        QFETCH(QString, unitSystem);
        QFETCH(QString, distance);
        m_state->settings.setEntry(entry::UnitSystem, unitSystem);
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* grid = gridOf(window);
        goTo(grid, 5, 4);
        // In the type column a key does not open an editor but moves to the next value. From empty
        // the cycle runs distance, Hour, empty, and then distance again. A letter and the space
        // bar do the same.
        QTest::keyClick(grid, 'x');
        QCOMPARE(shown(grid, 5, 4), distance);
        QVERIFY(window.hasUnsavedChanges());
        QTest::keyClick(grid, ' ');
        QCOMPARE(shown(grid, 5, 4), QString("Hour"));
        QVERIFY(!openEditor(grid));
        // visualRect gives viewport coordinates, so the click must go to the viewport and not to
        // the grid itself.
        const QPoint cell = grid->visualRect(grid->model()->index(4, 3)).center();
        // A click on the current cell moves the cycle on just as a key does: from Hour to empty,
        // and with the next click back to the distance type.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(shown(grid, 5, 4), QString());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(shown(grid, 5, 4), distance);
        // With metric units the list in memory holds "Km" as well, not just the display.
        QCOMPARE(window.vehicleList().cell(5, 4), distance);
        QVERIFY(m_responder->messages().isEmpty());
    }

    void fileNameQuestionsInGrid_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("questions");
        // The answers are in the order of the questions: first whether to change the file name at
        // all, then whether to share one that another vehicle uses. A No to the first ends the
        // matter, so the second is not asked; a No to either brings back "HONDA".
        QTest::newRow("change and share")
            << QList<int>{MessageService::Yes, MessageService::Yes} << "FORD" << 2;
        QTest::newRow("share refused") << QList<int>{MessageService::Yes, MessageService::No} << "HONDA" << 2;
        QTest::newRow("change refused") << QList<int>{MessageService::No} << "HONDA" << 1;
    }
    void fileNameQuestionsInGrid()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, stored);
        QFETCH(int, questions);
        m_dir->write(kVehicleListFile, test::vehicleListFile({{"Ford", "", "", "Mile", "FORD"},
                                                              {"Honda", "", "", "Mile", "HONDA"}}));
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The questions are raised while Enter is being handled, so the answers must be waiting
        // before any key is sent.
        for (const int answer : answers)
            m_responder->queue(answer);
        QTableView* grid = gridOf(window);
        goTo(grid, 2, 5);
        // Typed in small letters, yet it clashes with "FORD", since the capitals are applied
        // before the comparison with the other rows.
        typeKeys(grid, "ford");
        pressEnter(grid);
        QCOMPARE(m_responder->messages().size(), questions);
        QVERIFY(m_responder->texts()[0].startsWith("Note: Changing the filename"));
        if (questions == 2)
            QVERIFY(
                m_responder->texts()[1].startsWith("Note: The filename \"FORD\" is currently being used by "
                                                   "another vehicle (Ford)."));
        QCOMPARE(window.vehicleList().cell(2, 5), stored);
        QCOMPARE(shown(grid, 2, 5), stored);
    }

    void metricShowsKmAndSavesMile()
    {
        m_dir->write(kVehicleListFile,
                     test::vehicleListFile({{"Ford", "1/5/1995", "12345", "Mile", "FORD"}}));
        m_state->settings.setEntry(entry::UnitSystem, "1");
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        // The file says "Mile" and "12345", the grid shows "Km" and "12345.0". Only the wording of
        // the type and the format change; the reading is not converted.
        QCOMPARE(shown(grid, 1, 4), QString("Km"));
        QCOMPARE(shown(grid, 1, 3), QString("12345.0"));
        button(window, "SaveButton")->click();
        // Saving turns both back into the form of the file, so the line is the same as the one
        // loaded.
        QCOMPARE(fileLines(*m_dir)[1], (kFord + "\r").toUtf8());
        // The conversion to "Mile" is for the file alone and must not show through in the grid
        // after a save.
        QCOMPARE(shown(grid, 1, 4), QString("Km"));
        QVERIFY(!window.hasUnsavedChanges());
    }

    // A list another program saves (a file put in place by rename) is shown
    // unasked while the window holds no unsaved changes; with changes, the
    // list stays as this window has it, for the save to ask about.
    void listSavedBehindIsShown()
    {
        const auto otherSaves = [this](const QString& name) {
            m_dir->write("ODOVA-VL.DAT.AbCdEf", test::vehicleListFile({{name, "", "", "Mile", "VAN"}}));
            // The temporary file is written in full and then takes the place of the list in one
            // step. std::rename is used because QFile::rename refuses to replace an existing file.
            QVERIFY(std::rename(QFile::encodeName(m_dir->filePath("ODOVA-VL.DAT.AbCdEf")).constData(),
                                QFile::encodeName(m_dir->filePath(kVehicleListFile)).constData()) == 0);
        };
        otherSaves("Blue Van");
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        goTo(grid, 1, 3);
        otherSaves("Green Van");
        // News of the changed file arrives through the event loop, so the check is repeated until
        // the new name shows or the time runs out.
        QTRY_COMPARE(shown(grid, 1, 1), QString("Green Van"));
        // Loading the list again must not move the user's current cell, which goTo set to row 1,
        // column 3.
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 2));

        // Any edit will do to mark the list as unsaved; row 7 is far from the row whose name is
        // checked.
        window.toggleType(7);
        otherSaves("Grey Van");
        // Nothing is supposed to happen here, so there is no state to wait for. The fixed half
        // second gives the window time to notice the new file, so that the checks below show it
        // was left alone.
        QTest::qWait(500);
        QCOMPARE(shown(grid, 1, 1), QString("Green Van"));
        QVERIFY(window.hasUnsavedChanges());
        QVERIFY(m_responder->messages().isEmpty());
    }

    void saveClearsChanges()
    {
        ChooseVehicle window(*m_state);
        window.toggleType(7);
        QVERIFY(window.hasUnsavedChanges());
        button(window, "SaveButton")->click();
        QVERIFY(!window.hasUnsavedChanges());
        // Index 7 is vehicle row 7, since index 0 holds the widths. One step from empty gives
        // "Mile", and only the filled field is quoted.
        QCOMPARE(fileLines(*m_dir)[7], QByteArray(",,,\"Mile\",\r"));
    }

    void deleteRow_data()
    {
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("deleted");
        // The three cases cover a list with empty rows after it, a full list losing its first row
        // so that every other row moves, and a full list losing its last so that none does.
        QTest::newRow("row 3 of 150") << 150 << 3;
        QTest::newRow("first of 200") << 200 << 1;
        QTest::newRow("last of 200") << 200 << 200;
    }
    void deleteRow()
    {
        QFETCH(int, used);
        QFETCH(int, deleted);
        m_dir->write(kVehicleListFile, test::vehicleListFile(numberedVehicles(used)));
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        goTo(grid, deleted, 1);
        // The question comes up inside click(), so the answer has to be queued first.
        m_responder->queue(MessageService::Yes);
        button(window, "DeleteRowButton")->click();
        QCOMPARE(m_responder->texts(), QStringList{"Delete the highlighted Row?"});
        QCOMPARE(m_responder->messages()[0].style, int(MessageService::YesNoExclamation));
        QCOMPARE(m_responder->messages()[0].caption, QString("Warning"));
        for (int row = 1; row <= 200; ++row) {
            // Rows above the deleted one stay and those below move up by one. With row 3 of 150
            // deleted, row 2 still holds V2, row 3 holds V4, and row 150 would take V151, which
            // does not exist and is therefore empty. The grid keeps its 200 rows.
            const int from = row < deleted ? row : row + 1;
            const QString expected = from <= used ? "V" + QString::number(from) : QString();
            // The grid and the list behind it are checked separately, by name and by file name, so
            // a move of only some columns or only the display would be noticed.
            QCOMPARE(shown(grid, row, 1), expected);
            QCOMPARE(window.vehicleList().cell(row, 5),
                     from <= used ? "F" + QString::number(from) : QString());
        }
        QVERIFY(window.hasUnsavedChanges());
    }

    void deleteRowRefusedOrWithoutRow()
    {
        m_dir->write(kVehicleListFile, test::vehicleListFile(numberedVehicles(5)));
        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        grid->setCurrentIndex(QModelIndex()); // the window opens on row 1
        // With no current cell there is nothing to delete, so not even the question may appear.
        window.deleteRow();
        QVERIFY(m_responder->messages().isEmpty());
        goTo(grid, 2, 1);
        m_responder->queue(MessageService::No);
        window.deleteRow();
        QCOMPARE(m_responder->messages().size(), 1);
        QCOMPARE(shown(grid, 2, 1), QString("V2"));
        QVERIFY(!window.hasUnsavedChanges());
    }

    void selectRefused_data()
    {
        QTest::addColumn<QStringList>("row");
        // Each row lacks just one of the three required fields; the date and reading are filled in
        // all of them, so they cannot be the cause of the refusal.
        QTest::newRow("no type") << QStringList{"Ford", "1/5/1995", "100", "", "FORD"};
        QTest::newRow("no name") << QStringList{"", "1/5/1995", "100", "Mile", "FORD"};
        QTest::newRow("no file name") << QStringList{"Ford", "1/5/1995", "100", "Hour", ""};
    }
    void selectRefused()
    {
        QFETCH(QStringList, row);
        m_dir->write(kVehicleListFile, test::vehicleListFile({row}));
        // Marks every entry in this range with a text of its own, so that a write to any of them
        // shows up in the comparison below.
        for (int number = entry::BaseName; number <= entry::LastBaseName + 4; ++number)
            m_state->settings.setEntry(number, "before " + QString::number(number));
        // A copy taken before the window is built, so opening the window must leave the settings
        // as they were too, not just the refused selection.
        const Settings before = m_state->settings;
        ChooseVehicle window(*m_state);
        goTo(gridOf(window), 1, 1);
        button(window, "SelectVehicleButton")->click();
        QCOMPARE(m_responder->texts(),
                 QStringList{"A vehicle name, vehicle type, and file name must be entered "
                             "before selecting (at least one of these is missing)."});
        QCOMPARE(m_responder->messages()[0].caption, programTitle());
        QVERIFY(m_state->vehicleSelected);
        for (int number = 1; number <= Settings::Count; ++number)
            QCOMPARE(m_state->settings.entry(number), before.entry(number));
        // The refusal must come before anything reaches the main window: no new caption and no
        // update of its alerts button.
        QVERIFY(m_main->captions.isEmpty());
        QCOMPARE(m_main->alertsButtonUpdates, 0);
    }

    void select_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Select button") << "button";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("double-click") << "double-click";
    }
    void select()
    {
        QFETCH(QString, how);
        // The first vehicle has only a name. Selecting must take the current row, not the first,
        // and the short date must come out as "1/5/1995".
        m_dir->write(kVehicleListFile,
                     test::vehicleListFile({{"Audi"}, {"Ford", "1/5/95", "12345", "Mile", "FORD"}}));
        m_state->settings.setEntry(entry::UnitSystem, "1");
        // Leftovers of a previous vehicle. There are no data files for FORD here, so these entries
        // must end up empty and not keep the old values.
        for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
            m_state->settings.setEntry(number, "old");
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* grid = gridOf(window);
        // A cell in the middle of the row is current and no editor is open, so Enter selects the
        // vehicle instead of ending an edit.
        goTo(grid, 2, 3);
        if (how == "button")
            button(window, "SelectVehicleButton")->click();
        else if (how == "enter")
            QTest::keyClick(grid, Qt::Key_Return);
        else
            doubleClick(grid->viewport(), grid->visualRect(grid->model()->index(1, 0)).center());
        // The settings order differs from the columns of the grid: file name, name, reading, date,
        // type. The type is "Mile" although metric units are on, as in the file.
        const QStringList expected{"FORD", "Ford", "12345", "1/5/1995", "Mile"};
        for (int offset = 0; offset < 5; ++offset) {
            // The five values are written twice, to the block starting at LastBaseName and to the
            // one starting at BaseName, and both have to agree.
            QCOMPARE(m_state->settings.entry(entry::LastBaseName + offset), expected[offset]);
            QCOMPARE(m_state->settings.entry(entry::BaseName + offset), expected[offset]);
        }
        for (int number = entry::HighestReading; number <= entry::EarliestDueDate; ++number)
            QCOMPARE(m_state->settings.entry(number), QString());
        QVERIFY(m_state->vehicleSelected);
        QCOMPARE(window.findChild<QLabel*>("NamePanel")->text(), QString("Ford"));
        QCOMPARE(m_main->captions, QStringList{"Odova: Ford"});
        // Exactly one update: the light in this window takes its colours from the main window's
        // button, so that button must have been refreshed once the new vehicle was in place.
        QCOMPARE(m_main->alertsButtonUpdates, 1);
        QCOMPARE(lightColours(window), (ColourPair{Qt::black, buttonGrey()}));
        QVERIFY(window.isVisible());
        QVERIFY(m_responder->messages().isEmpty());
    }

    void selectShowsAlert_data()
    {
        QTest::addColumn<QByteArray>("alertsHeader");
        QTest::addColumn<QString>("alertState");
        QTest::addColumn<ColourPair>("light");
        QTest::newRow("due date passed") << QByteArray("\"\",\"\",\"1/1/2000\"") << "1" << dueColours();
        // Worked out from today's date so that the test does not age: three days ahead is always
        // within the seven warning days set below.
        const QByteArray soon = storedDateText(QDate::currentDate().addDays(3)).toLatin1();
        QTest::newRow("due soon") << "\"\",\"\",\"" + soon + "\""
                                  << "2" << warningColours();
        QTest::newRow("nothing due") << QByteArray("\"\",\"9999999\",\"2900000\"") << "0"
                                     << ColourPair{Qt::black, buttonGrey()};
    }
    void selectShowsAlert()
    {
        QFETCH(QByteArray, alertsHeader);
        QFETCH(QString, alertState);
        QFETCH(ColourPair, light);
        m_dir->write(kVehicleListFile, test::vehicleListFile({{"Ford", "", "", "Mile", "FORD"}}));
        // The alerts file is found by the vehicle's file name, so it must exist under "FORD"
        // before the vehicle is selected.
        m_dir->write("FORD.V-9", alertsHeader + "\r\n");
        m_state->settings.setEntry(entry::WarningDays, "7");
        ChooseVehicle window(*m_state);
        goTo(gridOf(window), 1, 1);
        window.selectVehicle();
        // The state is kept as text: "1" for due, "2" for due soon and "0" for nothing due.
        QCOMPARE(m_state->settings.entry(entry::AlertState), alertState);
        QCOMPARE(lightColours(window), light);
        QCOMPARE(m_main->alertsButton.back, alertState == "0" ? buttonGrey() : light.back);
    }

    void lightFollowsAlertsButton_data()
    {
        QTest::addColumn<ColourPair>("alertsButton");
        QTest::addColumn<ColourPair>("light");
        QTest::newRow("due") << dueColours() << dueColours();
        QTest::newRow("early warning") << warningColours() << warningColours();
        // White on dark blue is neither of the two alert pairs, so the light falls back to plain
        // black on grey instead of copying the button's colours.
        QTest::newRow("selected button")
            << ColourPair{Qt::white, QColor(0, 0, 128)} << ColourPair{Qt::black, buttonGrey()};
    }
    void lightFollowsAlertsButton()
    {
        QFETCH(ColourPair, alertsButton);
        QFETCH(ColourPair, light);
        // Set before the window is built, because the light takes its colours on opening, without
        // any selection or click.
        m_main->alertsButton = alertsButton;
        ChooseVehicle window(*m_state);
        QCOMPARE(lightColours(window), light);
    }

    // The light looks at every listed vehicle and colours its name; the
    // current vehicle's entries are back afterwards.
    void alertsLight()
    {
        const QString soon = storedDateText(QDate::currentDate().addDays(3));
        m_dir->write(kVehicleListFile, test::vehicleListFile({{"No data", "", "", "Mile", "NODATA"},
                                                              {"Due", "", "", "Mile", "DUE"},
                                                              {"Soon", "", "", "Mile", "SOON"},
                                                              {"Near", "", "", "Mile", "NEAR"},
                                                              {"Tractor", "", "", "Hour", "TRACTOR"},
                                                              {"Unnamed file"}}));
        m_dir->write("DUE.V-9", "\"\",\"\",\"1/1/2000\"\r\n");
        m_dir->write("SOON.V-9", "\"\",\"\",\"" + soon.toLatin1() + "\"\r\n");
        // NEAR stands at 1000 and is due at 1050. The 50 left are within the warning distance of
        // 100, so it counts as due soon.
        m_dir->write("NEAR.V-1", "\"1000\",\"\",\"\"\r\n");
        m_dir->write("NEAR.V-9", "\"\",\"1050\",\"2900000\"\r\n");
        // TRACTOR stands at 500 and is due at 520. The 20 left are more than the 10 warning hours,
        // so there is no alert; measured against the distance of 100 there would be one, which
        // shows that the limit follows the vehicle's type.
        m_dir->write("TRACTOR.V-1", "\"500\",\"\",\"\"\r\n");
        m_dir->write("TRACTOR.V-9", "\"\",\"520\",\"2900000\"\r\n");
        // CAR is the current vehicle but is not in the list. Its reading of 77 is written only
        // here and not to the settings, so finding it there afterwards means the file was read.
        m_dir->write("CAR.V-1", "\"77\",\"\",\"\"\r\n");
        Settings& settings = m_state->settings;
        settings.setEntry(entry::WarningDays, "7");
        settings.setEntry(entry::WarningDistance, "100");
        settings.setEntry(entry::WarningHours, "10");
        const QStringList current{"CAR", "My car", "10", "1/1/2020", "Mile"};
        for (int offset = 0; offset < 5; ++offset) {
            settings.setEntry(entry::LastBaseName + offset, current[offset]);
            settings.setEntry(entry::BaseName + offset, current[offset]);
        }
        settings.setEntry(entry::AlertState, "0");

        ChooseVehicle window(*m_state);
        QTableView* grid = gridOf(window);
        QTest::mouseClick(button(window, "ALight"), Qt::LeftButton);
        // In row order: no data files, due, soon by date, near by distance, tractor, no file name,
        // and an empty row. The last two have no file to look at and count as no alert.
        QCOMPARE(std::vector<int>(window.alertStates().begin(), window.alertStates().begin() + 7),
                 (std::vector<int>{0, 1, 2, 2, 0, 0, 0}));
        // Takes a one-based row and gives the background of its name cell.
        const auto back = [grid](int row) {
            return grid->model()->index(row - 1, 0).data(Qt::BackgroundRole);
        };
        QCOMPARE(back(1).value<QColor>(), QColor(Qt::white));
        QCOMPARE(back(2).value<QColor>(), dueColour());
        QCOMPARE(back(3).value<QColor>(), EarlyWarningColour());
        QCOMPARE(grid->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        // While going through the list the other vehicles must not be left behind as the current
        // one, and the state "0" must come back although the last alerts found were "2".
        for (int offset = 0; offset < 5; ++offset)
            QCOMPARE(settings.entry(entry::BaseName + offset), current[offset]);
        QCOMPARE(settings.entry(entry::HighestReading), QString("77"));
        QCOMPARE(settings.entry(entry::AlertState), QString("0"));
        QVERIFY(m_responder->messages().isEmpty());
        // Alert colours belong to the display only and do not mark the list as unsaved.
        QVERIFY(!window.hasUnsavedChanges());
    }

    void closing_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        // An answer of 0 means that no question is expected and none is queued.
        QTest::newRow("unchanged") << false << 0 << false;
        QTest::newRow("changed, No") << true << int(MessageService::No) << true;
        QTest::newRow("changed, Yes") << true << int(MessageService::Yes) << false;
    }
    void closing()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, stillOpen);
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (changed)
            window.toggleType(1);
        if (answer != 0)
            m_responder->queue(answer);
        button(window, "CloseButton")->click();
        QCOMPARE(window.isVisible(), stillOpen);
        // One value serves for both checks: No keeps the window and its changes, while Yes closes
        // it and drops them.
        QCOMPARE(window.hasUnsavedChanges(), stillOpen);
        if (!changed) {
            QVERIFY(m_responder->messages().isEmpty());
            return;
        }
        QCOMPARE(m_responder->texts(),
                 QStringList{"Data has changed, but has not been saved.  Continue anyway?"});
        QCOMPARE(m_responder->messages()[0].style, int(MessageService::YesNoQuestion));
        QCOMPARE(m_responder->messages()[0].caption, QString("Caution"));
        // The close box asks the same.
        if (stillOpen) {
            // The first answer has been used up, so the second question needs one of its own.
            m_responder->queue(MessageService::No);
            window.close();
            QVERIFY(window.isVisible());
            QCOMPARE(m_responder->messages().size(), 2);
        }
    }

    // An edit still open when the window closes is stored and counts as a change.
    void closingCommitsOpenEdit()
    {
        ChooseVehicle window(*m_state);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* grid = gridOf(window);
        goTo(grid, 1, 1);
        // No Enter follows, so the text is still only in the open editor when the window is told
        // to close.
        typeKeys(grid, "Fiat");
        // The No keeps the window open, so the cell can still be read. That the question comes at
        // all shows that the edit was stored before the window looked for changes, as there are no
        // others.
        m_responder->queue(MessageService::No);
        window.reject();
        QCOMPARE(window.vehicleList().cell(1, 1), QString("Fiat"));
        QCOMPARE(m_responder->messages().size(), 1);
        QVERIFY(window.isVisible());
    }

private:
    // Set up by init and released by cleanup around every test. Should they ever be destroyed with
    // the object instead, the reverse order of declaration still takes the main window before the
    // state and the directory last.
    std::unique_ptr<test::TempDataDir> m_dir;
    std::unique_ptr<test::ScriptedResponder> m_responder;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<AlertsMainWindow> m_main;
};

// The test class is defined in this source file and uses Q_OBJECT, so its moc output has to be
// included here, after the class definition.
ODOVA_TEST(TestChooseVehicle)
#include "tst_ChooseVehicle.moc"
