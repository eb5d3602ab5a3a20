// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AlertColours.h"
#include "core/Categories.h"
#include "core/MainWindowLink.h"
#include "core/ui/PanelLook.h"
#include "core/ui/WindowPlacement.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindowFixture.h"
#include "setup/Setup.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace odova;

namespace {

// A main window showing a category of vehicle CAR, and its Setup window.
struct Fixture {
    // The main window is built first, with the category and entries already in place, because
    // Setup reads both the settings and the main window when it opens.
    explicit Fixture(const QMap<int, QString>& entries = {}, int category = category::Fuel)
        : main(category, entries)
    {
    }

    // The fixture keeps the window it returns. The pointer is declared last in the struct, so
    // Setup is destroyed before the main window and the state it was given.
    Setup& open()
    {
        window = std::make_unique<Setup>(main.state, main.window.get());
        window->show();
        return *window;
    }
    template <typename T = QPushButton> T* child(const QString& name) const
    {
        // A misspelt name ends the run at once and prints the name, which is easier to trace than
        // a null pointer used later in a test.
        T* found = window->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QPushButton* topButton(int category) const
    {
        return main.window->findChild<QPushButton*>(QStringLiteral("TopButton%1").arg(category));
    }
    QString entry(int number) const { return main.state.settings.entry(number); }

    test::MainWindowFixture main;
    test::ModalRecorder modals;
    std::unique_ptr<Setup> window;
};

// The caption as shown, without its access-key marker.
QString shownCaption(const QAbstractButton* button)
{
    // A doubled "&&" stands for a real ampersand and a single one marks the access key. The
    // doubles are parked as \x01 while the single ones are removed, then put back: "Print &Fuel &&
    // Oil" becomes "Print Fuel & Oil". Removing first would lose both kinds.
    QString text = button->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// The control Tab moves to from this one.
QWidget* nextTabStop(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    // The focus chain is a ring, so the loop needs the test against the starting control to end
    // when nothing else takes Tab; the start itself is then returned. Disabled or hidden controls
    // are not skipped.
    while (next != from && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

} // namespace

// The Setup window over a main window: what loading shows, what each change
// writes to the settings and shows in the main window at once.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    // The rows give stored texts and the options they must mark. A stored "9" marks DM10, the
    // option that itself writes 10, and so does an empty entry. For the vehicle, letters and an
    // empty text both mark DV0.
    void loadingMarksWithoutWriting_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("categoryOption");
        QTest::addColumn<QString>("vehicleOption");
        QTest::newRow("category 5, last vehicle") << "5"
                                                  << "1"
                                                  << "DM5"
                                                  << "DV1";
        QTest::newRow("Alerts, vehicle list") << "9"
                                              << " 2"
                                              << "DM10"
                                              << "DV2";
        QTest::newRow("none, letters") << "11"
                                       << "x"
                                       << "DM11"
                                       << "DV0";
        QTest::newRow("empty") << ""
                               << ""
                               << "DM10"
                               << "DV0";
    }
    void loadingMarksWithoutWriting()
    {
        QFETCH(QString, category);
        QFETCH(QString, vehicle);
        QFETCH(QString, categoryOption);
        QFETCH(QString, vehicleOption);
        Fixture f({{entry::StartCategory, category}, {entry::StartVehicle, vehicle}});
        f.open();
        QVERIFY(f.child<QRadioButton>(categoryOption)->isChecked());
        QVERIFY(f.child<QRadioButton>(vehicleOption)->isChecked());
        // Marking an option while loading must not count as the user choosing it. Otherwise "9"
        // would turn into " 10" and "x" into " 0" just by opening the window.
        QCOMPARE(f.entry(entry::StartCategory), category);
        QCOMPARE(f.entry(entry::StartVehicle), vehicle);
    }

    // Every option writes its number with a blank in front, also when it has two digits, as in "
    // 10".
    void optionClicksWriteBlankFirst_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("entryNumber");
        QTest::addColumn<QString>("written");
        QTest::newRow("category 3") << "DM3" << entry::StartCategory << " 3";
        QTest::newRow("last selected") << "DM10" << entry::StartCategory << " 10";
        QTest::newRow("vehicle list") << "DV2" << entry::StartVehicle << " 2";
        QTest::newRow("no vehicle") << "DV0" << entry::StartVehicle << " 0";
    }
    void optionClicksWriteBlankFirst()
    {
        QFETCH(QString, option);
        QFETCH(int, entryNumber);
        QFETCH(QString, written);
        // Starts with DM11 and DV1 marked, which no row clicks, so each click changes the
        // selection.
        Fixture f({{entry::StartCategory, "11"}, {entry::StartVehicle, "1"}});
        f.open();
        f.child<QRadioButton>(option)->click();
        QCOMPARE(f.entry(entryNumber), written);
    }

    // A double quote is stored as an apostrophe, and typing stops at 25 characters: of 26 typed,
    // the last is refused and the first 25 stay.
    void titleTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("double quote") << "6\" tyres"
                                      << "6' tyres";
        QTest::newRow("26th refused") << QString(26, 'x') << QString(25, 'x');
    }
    void titleTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Titles are numbered from 1 but their entries are counted from FirstCategoryTitle, so
        // title 2 is at offset 1. It starts empty, so the result comes from the typing alone.
        Fixture f({{entry::FirstCategoryTitle + 1, ""}});
        f.open();
        QTest::keyClicks(f.child<QLineEdit>("CT2"), typed);
        QCOMPARE(f.entry(entry::FirstCategoryTitle + 1), kept);
        // The main window's button takes the new title while Setup is still open; there is no
        // separate step to apply it.
        QCOMPARE(f.topButton(2)->text(), kept);
    }

    void titleDropsWideCharacters()
    {
        Fixture f;
        f.open();
        auto* box = f.child<QLineEdit>("CT3");
        box->clear();
        // Inserted in one go, as pasted text would be, so the filter has to deal with a whole
        // string. Both the é and the € are dropped, which shows that the limit is tighter than
        // Latin-1, where é has a place.
        box->insert(QStringLiteral("Caf\u00e9s\u20ac"));
        QCOMPARE(f.entry(entry::FirstCategoryTitle + 2), QString("Cafs"));
    }

    void firstTitleNamesNotebookButton()
    {
        Fixture f({{entry::FirstCategoryTitle, "Fuel"}});
        f.open();
        // Compared without access-key markers, since the caption is made from a title the user can
        // change.
        QCOMPARE(shownCaption(f.child("PrintLogButton")), QString("Print Fuel Notebook..."));
        auto* box = f.child<QLineEdit>("CT1");
        box->selectAll();
        QTest::keyClicks(box, "Gas");
        QCOMPARE(f.topButton(1)->text(), QString("Gas"));
        QCOMPARE(shownCaption(f.child("PrintLogButton")), QString("Print Gas Notebook..."));
        // An empty first title is allowed. It is stored as empty and must not disable the button
        // whose caption is made from it.
        box->clear();
        QCOMPARE(f.entry(entry::FirstCategoryTitle), QString());
        QVERIFY(f.child("PrintLogButton")->isEnabled());
    }

    // Only digits are accepted, up to 2 for days, 4 for miles and 3 for hours. The limits apply to
    // typing; the row with "12345" shows that a longer stored number is loaded whole.
    void earlyWarningBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("entryNumber");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownAtLoad");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The stored "abc" has no digits and is emptied on loading. Of the typed "1a2b3" the
        // letters are dropped and the 3 is refused, because 12 already fills the box.
        QTest::newRow("days: letters emptied, 2 digits") << "DaysBox" << entry::WarningDays << "abc"
                                                         << ""
                                                         << "1a2b3"
                                                         << "12";
        QTest::newRow("miles: 4 digits") << "MilesBox" << entry::WarningDistance << ""
                                         << ""
                                         << "123456"
                                         << "1234";
        // The stored margin is over the typing limit of 4 digits. It must not be cut on loading,
        // and the typed 6 is refused, so the value stays 12345.
        QTest::newRow("miles: longer stored margin kept") << "MilesBox" << entry::WarningDistance << "12345"
                                                          << "12345"
                                                          << "6"
                                                          << "12345";
        // Typing adds to the stored 7: the x is dropped, 8 and 9 are taken, and the blank and dash
        // are dropped. The 0 would be a fourth digit, so it is refused and 789 is left.
        QTest::newRow("hours: 3 digits") << "HoursBox" << entry::WarningHours << "7"
                                         << "7"
                                         << "x8 9-0"
                                         << "789";
    }
    void earlyWarningBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, entryNumber);
        QFETCH(QString, stored);
        QFETCH(QString, shownAtLoad);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f({{entryNumber, stored}});
        f.open();
        auto* edit = f.child<QLineEdit>(box);
        QCOMPARE(edit->text(), shownAtLoad);
        // Unlike the start options, loading may write here: a text the box cannot show is emptied
        // in the settings too, so box and entry agree from the start.
        QCOMPARE(f.entry(entryNumber), shownAtLoad);
        edit->end(false);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(f.entry(entryNumber), kept);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // The entry follows deletions as well as typing. The overlong 12345 can be shortened this
        // way and becomes 1234.
        QCOMPARE(f.entry(entryNumber), kept.chopped(1));
    }

    void distanceLabelFollowsUnits()
    {
        Fixture f({{entry::UnitSystem, "1"}});
        f.open();
        auto* label = f.child<QLabel>("EWDistanceLabel");
        QCOMPARE(label->text(), QString("Kms:"));
        // The handler has to be registered before the button is clicked, because the click opens
        // the window and the handler works inside it.
        f.modals.onOpen("International", [](QDialog& international) {
            international.findChild<QRadioButton*>("UOM0")->click();
        });
        f.child("InternationalSetupButton")->click();
        QCOMPARE(f.modals.opened(), QStringList{"International"});
        QCOMPARE(label->text(), QString("Miles:"));
        QCOMPARE(f.entry(entry::UnitSystem), QString("0"));
    }

    // The next service is due at 30500 and the highest reading is 30000, so 500 remain. A margin
    // of 400 is not yet reached and gives state 0; a margin of 500 is met exactly and gives state
    // 2, so the limit itself counts as a warning.
    void setButtonEvaluatesAlerts()
    {
        Fixture f({{entry::WarningDistance, "400"}});
        f.main.state.settings.setEntry(entry::HighestReading, "30000");
        f.main.state.settings.setEntry(entry::LowestDueReading, "30500");
        f.open();
        f.child("MWSetButton")->click();
        QCOMPARE(f.entry(entry::AlertState), QString("0"));
        QCOMPARE(panelColours(*f.topButton(category::Alerts)), (ColourPair{Qt::black, buttonGrey()}));
        auto* miles = f.child<QLineEdit>("MilesBox");
        miles->clear();
        QTest::keyClicks(miles, "500");
        f.child("MWSetButton")->click();
        QCOMPARE(f.entry(entry::AlertState), QString("2"));
        QCOMPARE(panelColours(*f.topButton(category::Alerts)), warningColours());
    }

    // The selected category's button takes the new colour, with one exception: an Alerts button
    // that is showing an alert keeps its alert colours. A due reading of 29000 lies below the
    // highest reading of 30000, so that row is already due.
    void colourApplied_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("dueReading"); // of the Alerts table
        QTest::addColumn<bool>("keepsAlertColour");
        QTest::newRow("Fuel selected") << int(category::Fuel) << "" << false;
        QTest::newRow("Alerts selected, none due") << int(category::Alerts) << "" << false;
        QTest::newRow("Alerts selected and due") << int(category::Alerts) << "29000" << true;
    }
    void colourApplied()
    {
        QFETCH(int, shown);
        QFETCH(QString, dueReading);
        QFETCH(bool, keepsAlertColour);
        Fixture f({}, shown);
        f.main.state.settings.setEntry(entry::HighestReading, "30000");
        f.main.state.settings.setEntry(entry::LowestDueReading, dueReading);
        // Colours the Alerts button from the readings just stored. It must run before the colours
        // are saved below, or the last row would compare against a button that shows no alert yet.
        f.main.state.mainWindow->updateAlertsButton();
        const ColourPair before = panelColours(*f.topButton(shown));
        f.open();
        const QColor chosen(0, 128, 255);
        f.modals.onOpen("ColorDialog", [chosen](QDialog& dialog) {
            static_cast<QColorDialog&>(dialog).setCurrentColor(chosen);
            dialog.done(QDialog::Accepted);
        });
        f.child("ColorButton")->click();

        // Red is the low byte, so 0 + 128 * 256 + 255 * 65536 = 16744448, written with a leading
        // blank.
        QCOMPARE(f.entry(entry::AccentColour), QString(" 16744448"));
        QCOMPARE(f.main.window->grid()->highlightColour(), chosen);
        QCOMPARE(panelColours(*f.topButton(shown)),
                 (keepsAlertColour ? before : ColourPair{Qt::white, chosen}));
        // Picks a button that is not selected in either case: 2 when Fuel is shown, otherwise
        // Fuel. It must keep the plain button colours.
        const int other = shown == category::Fuel ? 2 : category::Fuel;
        QCOMPARE(panelColours(*f.topButton(other)), (ColourPair{Qt::black, buttonGrey()}));
    }

    void colourCancelled()
    {
        Fixture f({{entry::AccentColour, " 255"}});
        f.open();
        const QColor before = f.main.window->grid()->highlightColour();
        f.modals.onOpen("ColorDialog", [](QDialog& dialog) {
            // Picks another colour before cancelling, so the test fails if Setup takes the
            // dialog's current colour without looking at how it was closed.
            static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::green);
            dialog.done(QDialog::Rejected);
        });
        f.child("ColorButton")->click();
        // Proves that the dialog did open; without this the unchanged values below would also pass
        // if the button did nothing.
        QCOMPARE(f.modals.opened(), QStringList{"ColorDialog"});
        QCOMPARE(f.entry(entry::AccentColour), QString(" 255"));
        QCOMPARE(f.main.window->grid()->highlightColour(), before);
    }

    // The weight entry runs against intuition: "0" is stored for bold and "1" for not bold.
    void tableFont_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("weightEntry");
        QTest::newRow("bold") << true << true << "0";
        QTest::newRow("not bold") << false << true << "1";
        QTest::newRow("cancelled") << true << false << "keep";
    }
    void tableFont()
    {
        QFETCH(bool, bold);
        QFETCH(bool, accepted);
        QFETCH(QString, weightEntry);
        // The text "keep" is none that an accepted font would store here, so finding it afterwards
        // shows that an entry was not written.
        Fixture f(
            {{entry::GridFontName, "keep"}, {entry::GridFontSize, "keep"}, {entry::GridFontWeight, "keep"}});
        CategoryGrid* grid = f.main.window->grid();
        const QFont before = grid->font();
        f.open();
        f.modals.onOpen("FontDialog", [bold, accepted](QDialog& dialog) {
            QFont font("DejaVu Serif");
            font.setPointSize(12);
            font.setBold(bold);
            font.setItalic(true); // not kept by the settings, so not applied
            static_cast<QFontDialog&>(dialog).setCurrentFont(font);
            dialog.done(accepted ? QDialog::Accepted : QDialog::Rejected);
        });
        f.child("FontButton")->click();
        QCOMPARE(f.entry(entry::GridFontWeight), weightEntry);
        // After a cancel neither the grid nor the settings may change, and the checks for an
        // accepted font do not apply.
        if (!accepted) {
            QCOMPARE(grid->font(), before);
            QCOMPARE(f.entry(entry::GridFontName), QString("keep"));
            return;
        }
        QCOMPARE(f.entry(entry::GridFontName), QString("DejaVu Serif"));
        QCOMPARE(f.entry(entry::GridFontSize), QString("12"));
        QCOMPARE(grid->font().family(), QString("DejaVu Serif"));
        QCOMPARE(grid->font().bold(), bold);
        QVERIFY(!grid->font().italic());
        // The rows grow with the font.
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), grid->fontMetrics().height() + 6);
    }

    // Both entries are the reverse of their box: clearing the tick stores "1" and setting it
    // stores "0". Both boxes start ticked when the settings say nothing.
    void checkBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("entryNumber");
        QTest::newRow("column widths") << "ColumnWidthsCB" << entry::FixedColumnWidths;
        QTest::newRow("About at start") << "AboutCB" << entry::HideAboutAtStart;
    }
    void checkBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, entryNumber);
        Fixture f;
        f.open();
        auto* check = f.child<QCheckBox>(box);
        QVERIFY(check->isChecked());
        QHeaderView* header = f.main.window->grid()->horizontalHeader();
        check->click();
        QCOMPARE(f.entry(entryNumber), QString("1"));
        // Only the column widths box acts on the grid at once. Fixed stops the user from dragging
        // the columns, Interactive allows it again.
        if (entryNumber == entry::FixedColumnWidths)
            QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
        check->click();
        QCOMPARE(f.entry(entryNumber), QString("0"));
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);
    }

    void loadingShowsCheckBoxes()
    {
        Fixture f({{entry::HideAboutAtStart, "1"}});
        // Sets the mode on the grid's header directly and leaves the entry alone. The box must
        // open unticked all the same, so it shows what the grid is doing and not what the settings
        // say.
        f.main.window->grid()->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        f.open();
        QVERIFY(!f.child<QCheckBox>("AboutCB")->isChecked());
        QVERIFY(!f.child<QCheckBox>("ColumnWidthsCB")->isChecked());
    }

    void notebookButtonOpensPrintLog()
    {
        Fixture f;
        f.open();
        f.child("PrintLogButton")->click();
        f.child("AdvSettingsButton")->click();
        // The list is in order of opening, so each button is tied to its own window.
        QCOMPARE(f.modals.opened(), (QStringList{"PrintLog", "SetupAdv"}));
    }

    void placedBelowMainWindowTop()
    {
        Fixture f;
        const Setup setup(f.main.state, f.main.window.get());
        const QRect main = f.main.window->frameGeometry();
        // 1100 twips is a little over three quarters of an inch. The conversion goes through the
        // program's own helper with the Setup window as reference, so the test holds at other
        // screen resolutions.
        QCOMPARE(setup.frameGeometry().top(), main.top() + screenTwipsToPixels(1100, setup));
        QVERIFY(qAbs(setup.frameGeometry().center().x() - main.center().x()) <= 1);
    }

    void keyboard()
    {
        Fixture f;
        Setup& setup = f.open();
        // As the default button, Close is what Enter presses when no other button has the focus.
        QVERIFY(f.child("CloseButton")->isDefault());
        // Down the titles first, then the start category.
        QCOMPARE(nextTabStop(f.child<QLineEdit>("CT1")), f.child<QLineEdit>("CT2"));
        // These pairs check the joins between groups of controls, where a control added or moved
        // in the window is most likely to break the Tab order.
        QCOMPARE(nextTabStop(f.child<QLineEdit>("CT8")), f.child<QRadioButton>("DM1"));
        QCOMPARE(nextTabStop(f.child<QRadioButton>("DM11")), f.child<QRadioButton>("DV0"));
        QCOMPARE(nextTabStop(f.child<QCheckBox>("ColumnWidthsCB")), f.child("CloseButton"));
        // Sent to the window itself, as Escape has to close it wherever the focus is.
        QTest::keyClick(&setup, Qt::Key_Escape);
        QVERIFY(!setup.isVisible());
    }
};

ODOVA_TEST(TestSetup)
#include "tst_Setup.moc"
