// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "setup/International.h"
#include "testsupport/FakeMainWindow.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TestRegistry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace odova;

namespace {

// The main window's side: a grid whose title refresh can be made to fail.
class TitlesMainWindow : public test::FakeMainWindow {
public:
    using FakeMainWindow::FakeMainWindow;
    // The throw comes before the base class is called, so a refresh made to fail never reaches the
    // base class's own handling.
    void refreshGridTitles() override
    {
        if (refreshFails)
            throw OdovaError(OdovaError::DiskFull);
        FakeMainWindow::refreshGridTitles();
    }
    bool refreshFails = false;
};

// The state with built titles, and the main window counting the grid
// refreshes asked for.
struct Fixture {
    // The entries go in before the titles are built, because BuildColumnTitles works from the
    // settings. With the order reversed, the slots would not reflect the unit system or currency a
    // test passes in.
    explicit Fixture(const QMap<int, QString>& entries, int category = category::Fuel)
    {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            state.settings.setEntry(it.key(), it.value());
        state.currentCategory = category;
        BuildColumnTitles(state.settings, state.titles);
    }

    // Opens the window and hands back a reference that stays valid until the next call or the end
    // of the fixture, since the fixture owns the window. The units callback is attached only after
    // construction, so distanceLabels records changes made by the test, not anything done while
    // the window loads.
    International& open(bool fromWelcome = false)
    {
        window = std::make_unique<International>(state, fromWelcome);
        window->setOnUnitsChanged([this](const QString& label) { distanceLabels << label; });
        window->show();
        return *window;
    }

    // Yields null when no control has this name and type. The callers use the result unchecked, so
    // a renamed control shows up as a crash and not as a failed comparison.
    template <typename T> T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // On the option's indicator and caption: a wider option takes no click beyond them.
    void click(const char* option) const
    {
        auto* button = child<QRadioButton>(option);
        QTest::mouseClick(button, Qt::LeftButton, {}, QRect(QPoint(), button->sizeHint()).center());
    }
    QString slot(int number) const { return state.titles.slot(number); }
    QString entry(int number) const { return state.settings.entry(number); }

    // Members are destroyed in reverse order. The window goes first, while the state it refers to
    // and the label list its callback writes to still exist; main is declared after state because
    // it is built from it.
    test::ScriptedResponder responder;
    AppState state;
    TitlesMainWindow main{state};
    QStringList distanceLabels;
    std::unique_ptr<International> window;
};

// Neither map sets MetricEfficiency, so a window opened from them starts with FEC0 marked. A click
// on FEC1 is then a real change.
const QMap<int, QString> kMetric{{entry::CurrencySymbol, "$"}, {entry::UnitSystem, "1"}};
const QMap<int, QString> kUs{{entry::CurrencySymbol, "$"}, {entry::UnitSystem, ""}};

} // namespace

// The International Setup window: what it shows on opening and what each
// change writes to the settings, the titles and the main grid.
class TestInternational : public QObject {
    Q_OBJECT
private slots:
    // The first three columns are the stored texts, the rest what the window must show and what
    // the unit entry must hold afterwards. Qt Test runs this first and then calls loading() once
    // for each row.
    void loading_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("shownCurrency");
        QTest::addColumn<QString>("checkedEfficiency"); // "" none
        QTest::addColumn<QString>("checkedUnits");
        QTest::addColumn<QString>("unitsAfter");
        QTest::newRow("metric, L/100Km") << "€"
                                         << " 1"
                                         << "1"
                                         << "€"
                                         << "FEC1"
                                         << "UOM1"
                                         << "1";
        // A blank before the digit is accepted, and the entry keeps it: " 1" marks UOM1 and is
        // still " 1" after opening, not tidied to "1".
        QTest::newRow("leading blank reads 1") << "$"
                                               << "1"
                                               << " 1"
                                               << "$"
                                               << "FEC1"
                                               << "UOM1"
                                               << " 1";
        QTest::newRow("empty reads U.S., Km/L") << "$"
                                                << ""
                                                << ""
                                                << "$"
                                                << "FEC0"
                                                << "UOM0"
                                                << "";
        // Only the unit entry is emptied. The efficiency text " 0" also stands for its first
        // option, yet it stays as stored.
        QTest::newRow("0 emptied") << "$"
                                   << " 0"
                                   << "0"
                                   << "$"
                                   << "FEC0"
                                   << "UOM0"
                                   << "";
        // The two entries treat an unknown number differently: efficiency "2" leaves both options
        // unmarked, while units "2" fall back to UOM0 and the entry is emptied.
        QTest::newRow("2 emptied") << "$"
                                   << "2"
                                   << "2"
                                   << "$"
                                   << ""
                                   << "UOM0"
                                   << "";
        // A symbol the box will not show is still kept in the settings. The box opens empty here,
        // but the entry must remain " ", so just looking at the window loses nothing.
        QTest::newRow("blank symbol hidden") << " "
                                             << "0"
                                             << "1"
                                             << ""
                                             << "FEC0"
                                             << "UOM1"
                                             << "1";
        QTest::newRow("two characters hidden") << "DM"
                                               << "0"
                                               << "1"
                                               << ""
                                               << "FEC0"
                                               << "UOM1"
                                               << "1";
    }
    void loading()
    {
        QFETCH(QString, currency);
        QFETCH(QString, efficiency);
        QFETCH(QString, units);
        QFETCH(QString, shownCurrency);
        QFETCH(QString, checkedEfficiency);
        QFETCH(QString, checkedUnits);
        QFETCH(QString, unitsAfter);
        Fixture f({{entry::CurrencySymbol, currency},
                   {entry::MetricEfficiency, efficiency},
                   {entry::UnitSystem, units}});
        // A copy taken before the window opens, so that the slots can be compared one by one
        // afterwards.
        const ColumnTitles before = f.state.titles;
        f.open();

        QCOMPARE(f.child<QLineEdit>("CurrencyBox")->text(), shownCurrency);
        // Both options are checked against the expected name. With an empty name neither matches,
        // which is how the "2 emptied" row demands that no option is marked.
        for (const char* option : {"FEC0", "FEC1"})
            QCOMPARE(f.child<QRadioButton>(option)->isChecked(), checkedEfficiency == QLatin1String(option));
        QVERIFY(f.child<QRadioButton>(qPrintable(checkedUnits))->isChecked());
        const bool metric = checkedUnits == QLatin1String("UOM1");
        // The choice between Km/L and L/100Km has a meaning only in metric units, so the frame and
        // both its options are disabled under U.S. units.
        for (const char* control : {"FECFrame", "FEC0", "FEC1"})
            QCOMPARE(f.child<QWidget>(control)->isEnabled(), metric);

        // Opening touches entry 81 alone: no other entry, no title, no grid.
        QCOMPARE(f.entry(entry::UnitSystem), unitsAfter);
        QCOMPARE(f.entry(entry::CurrencySymbol), currency);
        QCOMPARE(f.entry(entry::MetricEfficiency), efficiency);
        // Title slots are numbered from 1, so the loop includes Count itself.
        for (int number = 1; number <= ColumnTitles::Count; ++number)
            QCOMPARE(f.slot(number), before.slot(number));
        QCOMPARE(f.main.titleRefreshes, 0);
        QVERIFY(f.responder.messages().isEmpty());
    }

    void placedOverOpener()
    {
        QWidget opener;
        opener.setGeometry(200, 150, 700, 500);
        AppState state;
        International window(state, false, &opener);
        QCOMPARE(window.frameGeometry().top(), opener.frameGeometry().top());
        // Halving an odd width rounds, so the two centres may differ by one pixel.
        QVERIFY(qAbs(window.frameGeometry().center().x() - opener.frameGeometry().center().x()) <= 1);
    }

    // The price title is rewritten whichever category is shown, but the grid is asked to refresh
    // only when it shows Fuel. That is why the last two rows expect a new title together with 0
    // refreshes.
    void currencyChange_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("priceTitle");
        QTest::addColumn<int>("refreshes");
        // The title written by a currency change ends in "/Gal." with a full stop, while a full
        // rebuild of the titles gives "/Gal" without one. Expected texts have to follow that
        // difference.
        QTest::newRow("U.S., Fuel shown") << false << category::Fuel << "£/Gal." << 1;
        QTest::newRow("metric, Fuel shown") << true << category::Fuel << "£/L" << 1;
        QTest::newRow("Maint. shown") << false << category::Maintenance << "£/Gal." << 0;
        QTest::newRow("nothing shown") << true << category::None << "£/L" << 0;
    }
    void currencyChange()
    {
        QFETCH(bool, metric);
        QFETCH(int, category);
        QFETCH(QString, priceTitle);
        QFETCH(int, refreshes);
        Fixture f(metric ? kMetric : kUs, category);
        f.open();
        auto* box = f.child<QLineEdit>("CurrencyBox");
        // The box opens holding "$". Selecting it makes the typed "£" take its place.
        box->selectAll();
        QTest::keyClicks(box, "£");
        QCOMPARE(f.entry(entry::CurrencySymbol), QString("£"));
        QCOMPARE(f.slot(7), priceTitle);
        QCOMPARE(f.main.titleRefreshes, refreshes);
    }

    // Emptying the box is not treated as a new symbol. The title still reading "$/Gal", without
    // the full stop a currency change would add, shows that the title was not rewritten either.
    void deletingSymbolKeepsEntry()
    {
        Fixture f(kUs);
        f.open();
        auto* box = f.child<QLineEdit>("CurrencyBox");
        // Moves the cursor to the end without selecting, so that Backspace has the single
        // character before it to delete.
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QCOMPARE(f.entry(entry::CurrencySymbol), QString("$"));
        QCOMPARE(f.slot(7), QString("$/Gal"));
        QCOMPARE(f.main.titleRefreshes, 0);
    }

    void blankAndQuoteDiscarded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<char>("key");
        QTest::newRow("blank into empty box") << "" << ' ';
        QTest::newRow("quote into empty box") << "" << '"';
        QTest::newRow("blank over symbol") << "$" << ' ';
        QTest::newRow("quote over symbol") << "$" << '"';
    }
    // A refused key must leave the box as it was, even when its text is selected: a blank typed
    // over a selected "$" may not delete the "$". With nothing stored, the box and the entry both
    // stay empty.
    void blankAndQuoteDiscarded()
    {
        QFETCH(QString, stored);
        QFETCH(char, key);
        Fixture f({{entry::CurrencySymbol, stored}});
        f.open();
        auto* box = f.child<QLineEdit>("CurrencyBox");
        box->selectAll();
        QTest::keyClick(box, key);
        QCOMPARE(box->text(), stored);
        QCOMPARE(f.entry(entry::CurrencySymbol), stored);
        QCOMPARE(f.main.titleRefreshes, 0);
    }

    // The entry is written with a blank before the digit, " 1" or " 0". The title in slot 11
    // depends on the vehicle type too, and the grid is refreshed only for Fuel shown with a
    // vehicle counted in miles.
    void efficiencyClick_data()
    {
        QTest::addColumn<QString>("vehicleType");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QString>("efficiencyTitle");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("L/100Km, Fuel") << "Mile" << category::Fuel << "FEC1"
                                       << " 1"
                                       << "L/100Km" << 1;
        QTest::newRow("L/100Km, Repairs") << "Mile" << category::Repairs << "FEC1"
                                          << " 1"
                                          << "L/100Km" << 0;
        // With a vehicle counted in hours the title is "L/Hr" even though L/100Km was clicked, and
        // the grid is left alone although Fuel is shown.
        QTest::newRow("hours vehicle") << "Hour" << category::Fuel << "FEC1"
                                       << " 1"
                                       << "L/Hr" << 0;
        QTest::newRow("back to Km/L") << "Mile" << category::Fuel << "FEC0"
                                      << " 0"
                                      << "Km/L" << 1;
    }
    void efficiencyClick()
    {
        QFETCH(QString, vehicleType);
        QFETCH(int, category);
        QFETCH(QString, option);
        QFETCH(QString, entryAfter);
        QFETCH(QString, efficiencyTitle);
        QFETCH(int, refreshes);
        // Start from the other option, so the click is a change.
        Fixture f({{entry::VehicleType, vehicleType},
                   {entry::UnitSystem, "1"},
                   {entry::MetricEfficiency, option == "FEC1" ? "0" : "1"}},
                  category);
        // The unit entry "1" set above matters here: under U.S. units the efficiency options are
        // disabled and the click would do nothing.
        f.open();
        f.click(qPrintable(option));
        QCOMPARE(f.entry(entry::MetricEfficiency), entryAfter);
        QCOMPARE(f.slot(11), efficiencyTitle);
        QCOMPARE(f.main.titleRefreshes, refreshes);
    }

    // Unlike the efficiency entry, the unit entry is written without a leading blank.
    void unitsClick_data()
    {
        QTest::addColumn<bool>("toMetric");
        QTest::addColumn<bool>("fromWelcome");
        QTest::addColumn<QString>("entryAfter");
        QTest::addColumn<QStringList>("fuelTitles"); // slots 2, 4, 7, 9, 10, 11
        QTest::addColumn<QStringList>("distanceLabels");
        const QStringList metricTitles{"Start Km", "End Km", "$/L", "Km", "Lit", "Km/L"};
        const QStringList usTitles{"Start Mi", "End Mi", "$/Gal", "Miles", "Gal", "MPG"};
        QTest::newRow("to metric") << true << false << "1" << metricTitles << QStringList{"Kms:"};
        // The click stores "0", although opening the window with "0" stored empties the entry, as
        // loading() shows. Both texts therefore mean U.S. units and readers of the entry have to
        // accept either.
        QTest::newRow("to U.S.") << false << false << "0" << usTitles << QStringList{"Miles:"};
        // Opened from Welcome, the window changes the entry, the titles and the grid as usual but
        // does not call the units callback, hence the empty label list.
        QTest::newRow("to metric from Welcome") << true << true << "1" << metricTitles << QStringList{};
    }
    void unitsClick()
    {
        QFETCH(bool, toMetric);
        QFETCH(bool, fromWelcome);
        QFETCH(QString, entryAfter);
        QFETCH(QStringList, fuelTitles);
        QFETCH(QStringList, distanceLabels);
        // Starts from the opposite unit system, so that the clicked option is not already marked.
        Fixture f(toMetric ? kUs : kMetric);
        // A currency change's "/Gal." lasts only until the titles are rebuilt.
        f.state.titles.setSlot(7, "$/Gal.");
        f.open(fromWelcome);
        f.click(toMetric ? "UOM1" : "UOM0");

        QCOMPARE(f.entry(entry::UnitSystem), entryAfter);
        // The price slot is the telling one: it was set to "$/Gal." above and must come back as
        // "$/L" or "$/Gal", which only a rebuild of the titles gives.
        QCOMPARE((QStringList{f.slot(2), f.slot(4), f.slot(7), f.slot(9), f.slot(10), f.slot(11)}),
                 fuelTitles);
        for (const char* control : {"FECFrame", "FEC0", "FEC1"})
            QCOMPARE(f.child<QWidget>(control)->isEnabled(), toMetric);
        QCOMPARE(f.distanceLabels, distanceLabels);
        QCOMPARE(f.main.titleRefreshes, 1);
    }

    void failureShownWindowStaysOpen_data()
    {
        QTest::addColumn<QString>("option"); // "" types a currency symbol
        QTest::addColumn<QString>("message");
        QTest::newRow("currency") << ""
                                  << "Error setting currency symbol: ";
        QTest::newRow("efficiency") << "FEC1"
                                    << "Error setting fuel efficiency calculation type: ";
        QTest::newRow("units") << "UOM0"
                               << "Error setting international units of measurement: ";
    }
    // Each of the three changes ends in a grid refresh that throws. The window must catch the
    // error itself and show one message, made of a prefix naming the change and the standard text
    // for the error.
    void failureShownWindowStaysOpen()
    {
        QFETCH(QString, option);
        QFETCH(QString, message);
        Fixture f(kMetric);
        // Can be set before opening, because opening the window asks for no refresh. The first
        // failure then comes from the change under test.
        f.main.refreshFails = true;
        International& window = f.open();
        if (option.isEmpty()) {
            f.child<QLineEdit>("CurrencyBox")->selectAll();
            QTest::keyClicks(f.child<QLineEdit>("CurrencyBox"), "£");
        } else {
            f.click(qPrintable(option));
        }
        // Comparing the whole list also proves that the failure is reported once and not repeated.
        QCOMPARE(f.responder.texts(), QStringList{message + OdovaError::standardText(OdovaError::DiskFull)});
        QCOMPARE(f.responder.messages()[0].style, 0);
        QCOMPARE(f.responder.messages()[0].caption, programTitle());
        QVERIFY(window.isVisible());
    }
};

ODOVA_TEST(TestInternational)
#include "tst_International.moc"
