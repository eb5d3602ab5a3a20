// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "RecordingPrinter.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/Regional.h"
#include "printing/ColumnAdjust.h"
#include "printing/PrintDateRange.h"
#include "printing/PrintLog.h"
#include "printing/PrintSetup.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace odova;
using Entries = QMap<int, QString>;

namespace {

// Opens the print windows on a prepared AppState and checks what they show, what they store in the
// numbered settings entries and which messages they raise. The fixture supplies that state
// together with a recording printer, a recorder that answers nested dialogs and a responder that
// collects messages. Starting entries and size refusals must be in place before a window is
// constructed, because fonts are corrected and controls filled on opening. Some tests click the
// controls, others call the handlers directly.
struct WindowFixture {
    explicit WindowFixture(const Entries& entries = {}, const QString& printer = "Test Printer")
        : printer(printer)
    {
        // Entry 65 is the font name and 66 its size. Both get usable defaults first, so that
        // entries passed by a test overwrite them.
        state.settings.setEntry(65, "Surface Sans");
        state.settings.setEntry(66, "10");
        for (auto it = entries.begin(); it != entries.end(); ++it)
            state.settings.setEntry(it.key(), it.value());
        SetColumnLayout(state.columns);
        SetAllDefaultPrintWidths(state.columns);
        // The titles are built from the settings, so this comes after the test's own entries have
        // been stored.
        BuildColumnTitles(state.settings, state.titles);
        state.currentCategory = category::Fuel;
    }
    // The entries used in these tests are 65 and 66 for the font, 74 and 75 for horizontal and
    // vertical lines, 76 for the notebook scale, 90 for whether a date range applies, and 91 and
    // 92 for its two dates.
    QString entry(int number) const { return state.settings.entry(number); }

    test::ScriptedResponder responder;
    test::ModalRecorder modals;
    test::RecordingPrinter printer;
    // Members are destroyed in reverse order, so the state goes first, while the printer and the
    // two recorders still exist.
    AppState state;
};

// Looks a control up by object name and type; QWidget as the type matches a control of whatever
// kind. A wrong name ends the whole run through qFatal, which spares the callers a null check.
template <typename T> T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Chooses a font in the font dialog when it opens.
void chooseFont(test::ModalRecorder& modals, const QString& family, int size)
{
    // The handler runs later, when the dialog opens, so family and size are captured by value.
    modals.onOpen("FontDialog", [family, size](QDialog& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        QFont font(family);
        font.setPointSize(size);
        fonts.setCurrentFont(font);
        dialog.done(QDialog::Accepted); // the dialog takes the font it shows
    });
}

// The size 12 is fixed in this text, so it suits only a test that stores 12. The sentence naming
// the fallback is appended by the test, after the two closing spaces.
const QString kSizeMessage =
    "The currently selected font size (12) is incompatible with the currently selected "
    "printer and/or printer font.  ";

} // namespace

// The print setup, date range, column width and fuel notebook windows,
// driven through their controls and handlers.
class TestPrintWindows : public QObject {
    Q_OBJECT
private slots:
    void setupForms_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full") << true;
        QTest::newRow("reduced") << false;
    }
    void setupForms()
    {
        QFETCH(bool, full);
        WindowFixture f({{74, "1"}, {75, "0"}, {90, "1"}, {91, "3/1/1995"}, {92, "3/31/1995"}});
        PrintSetup setup(f.state, full ? PrintSetup::Form::Full : PrintSetup::Form::Reduced);
        // A child counts as visible only once its window is shown, so the checks below need this
        // call.
        setup.show();
        for (const char* name : {"DateRangeButton", "CWButton", "HLinesCB", "VLinesCB"})
            QCOMPARE(child<QWidget>(setup, name)->isVisible(), full);
        QVERIFY(child<QWidget>(setup, "PrinterSUButton")->isVisible());
        // The printer button carries the name given to the fixture, which defaults to "Test
        // Printer".
        QCOMPARE(child<QPushButton>(setup, "PrinterSUButton")->text(), QString("Test Printer"));
        QCOMPARE(child<QPushButton>(setup, "FontButton")->text(), QString("Surface Sans, 10 Pt."));
        if (full) {
            QVERIFY(child<QCheckBox>(setup, "HLinesCB")->isChecked());
            QVERIFY(!child<QCheckBox>(setup, "VLinesCB")->isChecked());
            QCOMPARE(child<QPushButton>(setup, "DateRangeButton")->text(), QString("3/1/1995 - 3/31/1995"));
            // The box starts unchecked from entry 75, and one click stores the new value at once,
            // without the print button being pressed.
            QTest::mouseClick(child<QCheckBox>(setup, "VLinesCB"), Qt::LeftButton);
            QCOMPARE(f.entry(75), QString("1"));
        }
        QVERIFY(!setup.printConfirmed());
        QVERIFY(child<QPushButton>(setup, "PrintButton")->isDefault());
    }

    void setupPrintAppliesTheFont()
    {
        WindowFixture f({{65, "Surface Serif"}, {66, "12"}});
        PrintSetup setup(f.state, PrintSetup::Form::Full);
        QTest::mouseClick(child<QPushButton>(setup, "PrintButton"), Qt::LeftButton);
        QVERIFY(setup.printConfirmed());
        // The surface takes over the font from entries 65 and 66. The absence of messages shows
        // that this printer accepts both the name and the size.
        QCOMPARE(f.printer.surface().fontName(), QString("Surface Serif"));
        QCOMPARE(f.printer.surface().fontSize(), 12.0);
        QVERIFY(f.responder.messages().isEmpty());
    }

    void setupPrintRefusesAFontGoneMissing()
    {
        WindowFixture f;
        PrintSetup setup(f.state, PrintSetup::Form::Full);
        // The name is changed after the window has opened, because a missing font present earlier
        // would already have been replaced on opening. This way the print handler itself meets it.
        f.state.settings.setEntry(65, "Gone");
        setup.printClicked();
        // A font that cannot be set leaves the print unconfirmed, so a caller asking
        // printConfirmed() does not go on.
        QVERIFY(!setup.printConfirmed());
        QCOMPARE(f.responder.texts(), QStringList{"Error setting printer font: \"Gone\", Error #5-3"});
    }

    void cancelKeepsANewFont()
    {
        WindowFixture f;
        chooseFont(f.modals, "DejaVu Serif", 12);
        PrintSetup setup(f.state, PrintSetup::Form::Reduced);
        // The chosen font is written to the entries as soon as the font dialog is accepted, not
        // when the setup window is confirmed.
        setup.fontClicked();
        QCOMPARE(f.entry(65), QString("DejaVu Serif"));
        QCOMPARE(f.entry(66), QString("12"));
        QCOMPARE(child<QPushButton>(setup, "FontButton")->text(), QString("DejaVu Serif, 12 Pt."));
        QTest::mouseClick(child<QPushButton>(setup, "CancelButton"), Qt::LeftButton);
        QVERIFY(!setup.printConfirmed());
        // Cancelling gives up the print but does not put the earlier font back.
        QCOMPARE(f.entry(65), QString("DejaVu Serif"));
    }

    void fontDialogSizeLimits_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        // The two limits act differently: a size below 6 is raised to 6, but a size above 30 falls
        // back to 10 rather than to 30. The limit 30 itself is accepted.
        QTest::newRow("4 becomes 6") << 4 << "6"
                                     << "Minimum font size for Odova is 6 point";
        QTest::newRow("40 becomes 10") << 40 << "10"
                                       << "Maximum font size for Odova is 30 point";
        QTest::newRow("30 kept") << 30 << "30" << QString();
    }
    void fontDialogSizeLimits()
    {
        QFETCH(int, chosen);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        WindowFixture f;
        chooseFont(f.modals, "DejaVu Sans", chosen);
        PrintLog log(f.state);
        log.fontClicked();
        QCOMPARE(f.entry(66), kept);
        // An empty message column stands for no message at all, not for a message with empty text.
        QCOMPARE(f.responder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void fontCorrectionsOnOpening_data()
    {
        QTest::addColumn<bool>("setup");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("refuseSize");
        QTest::addColumn<Entries>("after");
        QTest::addColumn<QStringList>("messages");
        const QString missing =
            "The currently selected font (Arial) is incompatible with the currently selected "
            "printer.  Will use the printer's default font instead (Surface Sans).";
        // Both windows go through the same cases. The prefix keeps the row names distinct, and the
        // one difference in outcome is the wording of the size fallback.
        for (const bool setup : {true, false}) {
            const char* window = setup ? "setup: " : "notebook: ";
            // An empty name is taken as Arial. The test printer has no such font, so its own
            // default is stored instead and the user is told.
            QTest::addRow("%sempty name is Arial, missing", window)
                << setup << Entries{{65, ""}} << false << Entries{{65, "Surface Sans"}}
                << QStringList{missing};
            QTest::addRow("%ssize 4", window)
                << setup << Entries{{66, "4"}} << false << Entries{{66, "6"}} << QStringList();
            QTest::addRow("%ssize 40", window)
                << setup << Entries{{66, "40"}} << false << Entries{{66, "10"}} << QStringList();
            // Zero is below the minimum of 6 but becomes 10, unlike size 4, which becomes 6.
            // Corrections of a stored size out of range are made without a message.
            QTest::addRow("%ssize 0", window)
                << setup << Entries{{66, "0"}} << false << Entries{{66, "10"}} << QStringList();
            // The setup window speaks of the printer's default font size, the notebook window of
            // the default font size.
            const QString fallback = setup ? "Will use the printer's default font size instead (10)."
                                           : "Will use the default font size instead (10).";
            QTest::addRow("%ssize refused", window)
                << setup << Entries{{66, "12"}} << true << Entries{{66, "10"}}
                << QStringList{kSizeMessage + fallback};
        }
    }
    void fontCorrectionsOnOpening()
    {
        QFETCH(bool, setup);
        QFETCH(Entries, entries);
        QFETCH(bool, refuseSize);
        QFETCH(Entries, after);
        QFETCH(QStringList, messages);
        WindowFixture f(entries);
        // The refusal is set before the window is made, since the size is tried on opening. With
        // the limit at 11 the stored 12 is refused and the fallback 10 passes.
        if (refuseSize)
            f.printer.surface().setSizeRefusal([](double points) { return points > 11; });
        std::unique_ptr<QDialog> window;
        if (setup)
            window = std::make_unique<PrintSetup>(f.state, PrintSetup::Form::Full);
        else
            window = std::make_unique<PrintLog>(f.state);
        // The after map names just the entries worth checking in a row; others are not compared.
        for (auto it = after.begin(); it != after.end(); ++it)
            QCOMPARE(f.entry(it.key()), it.value());
        QCOMPARE(f.responder.texts(), messages);
        QCOMPARE(child<QPushButton>(*window, "FontButton")->text(),
                 f.entry(65) + ", " + f.entry(66) + " Pt.");
    }

    void noPrinter_data()
    {
        QTest::addColumn<bool>("setup");
        QTest::newRow("setup") << true;
        QTest::newRow("notebook") << false;
    }
    void noPrinter()
    {
        QFETCH(bool, setup);
        // The empty font name would bring up the missing font message if fonts were checked, so
        // the silence below proves that the check is left out.
        WindowFixture f({{65, ""}}, "None");
        std::unique_ptr<QDialog> window;
        if (setup)
            window = std::make_unique<PrintSetup>(f.state, PrintSetup::Form::Full);
        else
            window = std::make_unique<PrintLog>(f.state);
        QCOMPARE(child<QPushButton>(*window, "PrinterSUButton")->text(), QString("None"));
        QVERIFY(!child<QPushButton>(*window, "FontButton")->isEnabled());
        // Without a printer the setup window disables its print button, while the notebook window
        // leaves it enabled. The handler therefore has to refuse by itself.
        QCOMPARE(child<QPushButton>(*window, "PrintButton")->isEnabled(), !setup);
        QVERIFY(f.responder.messages().isEmpty()); // no font check without a printer
        // The handler is called by name because the pointer is a plain QDialog and a click would
        // not reach the disabled button of the setup window.
        QMetaObject::invokeMethod(window.get(), "printClicked");
        QCOMPARE(f.responder.texts(), QStringList{"A printer must be selected before printing."});
        QVERIFY(f.printer.surface().ops().empty());
    }

    // A longer printer name widens the window about its centre.
    void staysCentredWithAnotherPrinter_data() { noPrinter_data(); }
    void staysCentredWithAnotherPrinter()
    {
        QFETCH(bool, setup);
        WindowFixture f;
        // The path becomes the printer button's caption, so repeating the folder name makes the
        // button, and with it the window, wider.
        const QString pdf =
            QDir::temp().filePath(QString("a rather long folder name/").repeated(2) + "x.pdf");
        f.modals.onOpen("PrintDialog", [pdf](QDialog& dialog) { test::answerWithPdfFile(dialog, pdf); });
        std::unique_ptr<QDialog> window;
        if (setup)
            window = std::make_unique<PrintSetup>(f.state, PrintSetup::Form::Full);
        else
            window = std::make_unique<PrintLog>(f.state);
        window->show();
        // The frame is measured only after the window is really on screen, because its geometry
        // may still change before that.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect before = window->frameGeometry();
        QMetaObject::invokeMethod(window.get(), "printerClicked");
        // Layout and resize events can set off further ones, so the queue is worked through
        // several times before measuring again.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        const QRect after = window->frameGeometry();
        QVERIFY(after.width() > before.width());
        // Centres are whole pixels, so halving an odd width can shift them by one.
        QVERIFY(std::abs(after.center().x() - before.center().x()) <= 1);
    }

    void dateRangeSet_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        // The dates are compared as dates: in December to January the month number falls from 12
        // to 1, yet the range is in order because the year rises.
        QTest::newRow("over the new year") << "12/1/1995"
                                           << "1/31/1996" << QString() << "12/1/1995 - 1/31/1996";
        QTest::newRow("to before from") << "12/1/1995"
                                        << "1/31/1995"
                                        << "Date \"From\" must precede date \"To\"" << QString();
        // A range of a single day is allowed; the second date must merely not lie before the
        // first.
        QTest::newRow("equal dates") << "3/1/1995"
                                     << "3/1/1995" << QString() << "3/1/1995 - 3/1/1995";
        QTest::newRow("month name") << "Mar 1 1995"
                                    << "3/31/1995" << QString() << "3/1/1995 - 3/31/1995";
        // There is no month 13, and the text is refused rather than read as day and month swapped.
        QTest::newRow("from no date") << "13/1/1995"
                                      << "3/31/1995"
                                      << "Date \"From\" entered is not in a valid format" << QString();
        QTest::newRow("to no date") << "3/1/1995"
                                    << "x"
                                    << "Date \"To\" entered is not in a valid format" << QString();
    }
    void dateRangeSet()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        WindowFixture f({{90, "0"}});
        // This start value shows whether the callback ran: it must survive when the input is
        // refused.
        QString shown = "unchanged";
        PrintDateRange range(f.state, [&](const QString& text) { shown = text; });
        child<QLineEdit>(range, "DateFrom")->setText(from);
        child<QLineEdit>(range, "DateTo")->setText(to);
        // Entry 90 is 0, yet once the date boxes are filled the button for a limited range is the
        // checked one.
        QVERIFY(child<QRadioButton>(range, "DROB1")->isChecked());
        QTest::mouseClick(child<QPushButton>(range, "SetButton"), Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(f.responder.messages().isEmpty());
            QCOMPARE(shown, caption);
            QCOMPARE(f.entry(90), QString("1"));
            // The entries hold the dates in the files' form, whatever was typed.
            QCOMPARE(f.entry(91), caption.section(" - ", 0, 0));
            QCOMPARE(f.entry(92), caption.section(" - ", 1, 1));
        } else {
            QCOMPARE(f.responder.texts(), QStringList{message});
            QCOMPARE(f.responder.messages().first().style, 64);
            QCOMPARE(f.responder.messages().first().caption, QString("Odova - Entry Error"));
            QCOMPARE(shown, QString("unchanged"));
            // A refused range leaves the switch as it was, so printing still covers all dates.
            QCOMPARE(f.entry(90), QString("0"));
        }
    }

    void dateRangeClearAndAll()
    {
        WindowFixture f({{90, "1"}, {91, "3/1/1995"}, {92, "3/31/1995"}});
        QString shown;
        PrintDateRange range(f.state, [&](const QString& text) { shown = text; });
        QCOMPARE(child<QLineEdit>(range, "DateFrom")->text(), QString("3/1/1995"));
        QVERIFY(child<QRadioButton>(range, "DROB1")->isChecked());
        // The radio buttons exclude each other, so checking this one releases DROB1, which entry
        // 90 had selected.
        child<QRadioButton>(range, "DROB0")->setChecked(true);
        range.setClicked();
        QCOMPARE(shown, QString("All"));
        QCOMPARE(f.entry(90), QString("0"));
        QCOMPARE(f.entry(91), QString("3/1/1995")); // the old dates stay for next time

        // Clearing goes further than choosing all dates: it also empties both stored dates and
        // selects DROB0.
        range.clearClicked();
        QCOMPARE(shown, QString("All"));
        QCOMPARE(f.entry(90), QString("0"));
        QCOMPARE(f.entry(91), QString());
        QCOMPARE(f.entry(92), QString());
        QVERIFY(child<QRadioButton>(range, "DROB0")->isChecked());
        QVERIFY(f.responder.messages().isEmpty());
    }

    void dateBoxesFilterKeys()
    {
        WindowFixture f;
        PrintDateRange range(f.state, [](const QString&) {});
        range.show();
        auto* box = child<QLineEdit>(range, "DateTo");
        // The exclamation mark is dropped while the comma, the slash and even the x stay. Letters
        // pass in general, and whether the text is a date is decided when it is set.
        QTest::keyClicks(box, "Mar 1, 95!/x");
        QCOMPARE(box->text(), QString("Mar 1, 95/x"));
        // A pasted month name of another language keeps its letters.
        box->clear();
        // This text arrives without key presses, so the filter must act on inserted text too. The
        // ä is a letter and stays; the multiplication sign is not and goes.
        box->insert("5. März×2026");
        QCOMPARE(box->text(), QString("5. März2026"));
        QVERIFY(child<QRadioButton>(range, "DROB1")->isChecked());
    }

    void columnAdjustShowsShares_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QStringList>("percents");
        // Widths are stored in tenths of a percent, so 100 is shown as 10.0%. The nine default
        // widths add up to 1000, the full page.
        QTest::newRow("Fuel") << category::Fuel << QStringList{"10.0%", "10.0%", "10.0%", "6.5%", "7.0%",
                                                               "35.5%", "7.0%",  "7.0%",  "7.0%"};
        QTest::newRow("Maint.") << category::Maintenance
                                << QStringList{"10.0%", "9.0%", "30.0%", "17.0%", "9.0%", "25.0%"};
        QTest::newRow("Alerts") << category::Alerts << QStringList{"10.0%", "10.0%", "80.0%"};
    }
    void columnAdjustShowsShares()
    {
        QFETCH(int, category);
        QFETCH(QStringList, percents);
        WindowFixture f;
        // The window reads the category when it is made, so the category is set first.
        f.state.currentCategory = category;
        ColumnAdjust adjust(f.state);
        adjust.show();
        QCOMPARE(adjust.shownPercents(), percents);
        // A divider stands between two columns, so n columns have n - 1 of them: 8 for Fuel, 5 for
        // Maint. and 2 for Alerts. The remaining ones stay hidden.
        for (int divider = 1; divider <= 8; ++divider)
            QCOMPARE(child<QWidget>(adjust, qPrintable(QString("Percent%1").arg(divider)))->isVisible(),
                     divider < percents.size());
        QVERIFY(adjust.windowTitle().endsWith(categoryTitle(f.state.settings, category) + " Category"));
    }

    void columnAdjustMoves_data()
    {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("how");       // left, right, space
        QTest::addColumn<QList<int>>("before"); // widths of columns 1 to 3
        QTest::addColumn<QList<int>>("after");
        // A left click moves one unit across the divider: column 1 gives up 1 and column 2 gains
        // it, so the total stays the same.
        QTest::newRow("Minus1 from 2") << "Minus1"
                                       << "left" << QList<int>{2, 198, 100} << QList<int>{1, 199, 100};
        // A column keeps a width of at least 1, so this step is refused and both columns stay as
        // they are.
        QTest::newRow("Minus1 at 1 refused") << "Minus1"
                                             << "left" << QList<int>{1, 199, 100} << QList<int>{1, 199, 100};
        // A right click moves ten units and is refused when 10 or less would remain. From 20 it
        // would leave 10, so nothing moves; from 21 it leaves 11 and is allowed.
        QTest::newRow("right Minus2 at 20 refused")
            << "Minus2"
            << "right" << QList<int>{100, 20, 180} << QList<int>{100, 20, 180};
        QTest::newRow("right Minus2 from 21")
            << "Minus2"
            << "right" << QList<int>{100, 21, 179} << QList<int>{100, 11, 189};
        QTest::newRow("Space on Plus1") << "Plus1"
                                        << "space" << QList<int>{100, 100, 100} << QList<int>{101, 99, 100};
    }
    void columnAdjustMoves()
    {
        QFETCH(QString, arrow);
        QFETCH(QString, how);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        WindowFixture f;
        f.state.currentCategory = category::Fuel;
        // The three widths add up to 300 in all rows, as the defaults do, so the table still
        // totals 1000 and is not reset on opening.
        for (int column = 1; column <= 3; ++column)
            f.state.columns.set(category::Fuel, column, ColumnConfig::PrintWidth, before[column - 1]);
        ColumnAdjust adjust(f.state);
        adjust.show();
        auto* button = child<QToolButton>(adjust, qPrintable(arrow));
        if (how == "space") {
            button->setFocus();
            // The space key on a focused arrow acts like a left click, moving a single unit.
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, how == "left" ? Qt::LeftButton : Qt::RightButton);
        }
        // The move is written straight to the shared columns, without a confirming button.
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(f.state.columns.value(category::Fuel, column, ColumnConfig::PrintWidth),
                     after[column - 1]);
        QCOMPARE(adjust.shownPercents().first(), widthPercent(after[0]));
    }

    void columnAdjustAllowsMoreDeviationThanPrinting()
    {
        WindowFixture f;
        // The default width is 100, so this adds 8 to the total, a deviation the window still
        // accepts.
        f.state.columns.set(category::Fuel, 1, ColumnConfig::PrintWidth, 108); // a total of 1008
        ColumnAdjust adjust(f.state);
        QCOMPARE(adjust.shownPercents().first(), QString("10.8%"));
        // The total is now 1011, which is too far off. A newly opened window puts the default
        // widths back, so the first column shows 10.0% again.
        f.state.columns.set(category::Fuel, 1, ColumnConfig::PrintWidth, 111);
        ColumnAdjust restored(f.state);
        QCOMPARE(restored.shownPercents().first(), QString("10.0%"));
    }

    void columnAdjustLastColumnAndDefaults()
    {
        WindowFixture f;
        // 139 and 1 add up to the same 140 as the defaults of 70 and 70, so the total stays 1000
        // and opening the window keeps these widths.
        f.state.columns.set(category::Fuel, 8, ColumnConfig::PrintWidth, 139);
        f.state.columns.set(category::Fuel, 9, ColumnConfig::PrintWidth, 1);
        ColumnAdjust adjust(f.state);
        // Widening column 8 would take the unit from column 9, which is already at its minimum of
        // 1, so the step is refused.
        adjust.plusClicked(8, 1);
        QCOMPARE(f.state.columns.value(category::Fuel, 9, ColumnConfig::PrintWidth), 1);
        QTest::mouseClick(child<QPushButton>(adjust, "DefaultButton"), Qt::LeftButton);
        QCOMPARE(f.state.columns.value(category::Fuel, 9, ColumnConfig::PrintWidth), 70);
        QCOMPARE(adjust.shownPercents().last(), QString("7.0%"));
    }

    void notebookScale_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("message");
        // The rows lie on both sides of the limits: 50 and 100 are accepted, 49 and 101 are not.
        QTest::newRow("49") << "49"
                            << "Minimum scaling value is 50%";
        QTest::newRow("50") << "50" << QString();
        QTest::newRow("100") << "100" << QString();
        QTest::newRow("101") << "101"
                             << "Maximum scaling value is 100%";
    }
    void notebookScale()
    {
        QFETCH(QString, scale);
        QFETCH(QString, message);
        WindowFixture f;
        PrintLog log(f.state);
        QCOMPARE(log.windowTitle(), QString("Print Fuel Notebook"));
        child<QLineEdit>(log, "ScaleBox")->setText(scale);
        // The typed text is stored at once, even when it is out of range. The limits are checked
        // when printing is asked for.
        QCOMPARE(f.entry(76), scale);
        QTest::mouseClick(child<QPushButton>(log, "PrintButton"), Qt::LeftButton);
        QCOMPARE(f.responder.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refused scale stops before anything is drawn, so the surface has no operations and no
        // job is ended.
        QCOMPARE(f.printer.surface().ops().empty(), !message.isEmpty());
        QCOMPARE(f.printer.surface().jobsEnded(), message.isEmpty() ? 1 : 0);
    }

    void notebookShownScale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A stored scale above 100 is not cut down to 100; the box shows 75 instead, as it does
        // for an empty entry.
        QTest::newRow("120") << "120"
                             << "75";
        QTest::newRow("80") << "80"
                            << "80";
        QTest::newRow("empty") << ""
                               << "75";
    }
    void notebookShownScale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        WindowFixture f({{76, stored}});
        PrintLog log(f.state);
        log.show();
        auto* box = child<QLineEdit>(log, "ScaleBox");
        QCOMPARE(box->text(), shown);
        // Showing the substitute does not store it, so the entry keeps 120 or stays empty until
        // the user edits the box.
        QCOMPARE(f.entry(76), stored);
        box->clear();
        // The letter is dropped as it is typed, and the remaining digits reach the entry without a
        // print or a confirmation.
        QTest::keyClicks(box, "8a0");
        QCOMPARE(box->text(), QString("80"));
        QCOMPARE(f.entry(76), QString("80"));
    }
};

ODOVA_TEST(TestPrintWindows)
#include "tst_PrintWindows.moc"
