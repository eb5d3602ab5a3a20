// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "WindowSections.h"

#include "core/Categories.h"
#include "core/HelpFile.h"
#include "exchange/ExportTablesWindow.h"
#include "exchange/ImportOtherProgramsWindow.h"
#include "graphs/ChooseGraph.h"
#include "graphs/GraphAbout.h"
#include "graphs/GraphPrintSetup.h"
#include "graphs/GraphState.h"
#include "graphs/GraphTitles.h"
#include "graphs/GraphWindow.h"
#include "import/ImportWindow.h"
#include "import/UpgradeDetect.h"
#include "main_window/MainWindowFixture.h"
#include "printing/ColumnAdjust.h"
#include "printing/PrintDateRange.h"
#include "printing/PrintLog.h"
#include "printing/PrintSetup.h"
#include "printing/WidthBar.h"
#include "setup/About.h"
#include "setup/International.h"
#include "setup/Setup.h"
#include "setup/SetupAdv.h"
#include "setup/WelcomeIntro.h"
#include "statistics/Statistics.h"
#include "statistics/StatisticsPicture.h"
#include "testsupport/TestRegistry.h"
#include "tools/PartialFillups.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"
#include "vehicles/ChooseVehicle.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHash>
#include <QShortcut>
#include <QTest>

using namespace odova;

namespace {

// Takes the URLs the help opens, in place of the user's browser, while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so "open" must stay a slot taking one QUrl. Only the
    // file scheme is diverted, which is the scheme of the URLs sectionUrl builds.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration must end with the object, or QDesktopServices would go on sending file URLs
    // to a receiver that is gone.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Builds the URL a test expects: the local help file with the section's id as fragment, so "setup"
// gives the file's URL ending in #setup.
QUrl sectionUrl(const QString& section)
{
    QUrl url = QUrl::fromLocalFile(helpFilePath());
    url.setFragment(section);
    return url;
}

// The windows the others open over: a main window with a vehicle showing
// Insurance (a table the filler serves) and the graphs program's window.
struct Openers {
    // Members are destroyed in reverse order. The windows in kept go first, while the state and
    // the opener windows they were built with still exist; keep this order when adding a member.
    test::MainWindowFixture main{category::FirstExpense};
    GraphState graphState;
    // Built from graphState, so it has to be declared after it.
    GraphWindow graphWindow{graphState};
    std::vector<std::unique_ptr<QWidget>> kept;

    // Takes ownership and hands back a plain pointer that is good as long as this Openers lives.
    // Growth of the vector moves the unique_ptrs, not the widgets, so earlier pointers stay valid.
    QWidget* keep(std::unique_ptr<QWidget> window)
    {
        kept.push_back(std::move(window));
        return kept.back().get();
    }
    QWidget* mainWindow() { return main.window.get(); }
};

using Factory = std::function<QWidget*(Openers&)>;

// Makes a factory for a window from one callable per constructor argument. The callables run only
// when the factory is called, each with the Openers of that test, so one shared table serves every
// test with fresh objects.
template <typename Window, typename... Arguments> Factory made(Arguments... arguments)
{
    // The callables are captured by copy because the factory outlives the locals of factories()
    // they come from.
    return [=](Openers& o) { return o.keep(std::make_unique<Window>(arguments(o)...)); };
}

// Each window built as its program builds it, by its class name.
const QHash<QString, Factory>& factories()
{
    // The return type is spelled out because a lambda would otherwise return the state by value,
    // and the window would be given a copy instead of the state the fixture holds.
    const auto state = [](Openers& o) -> AppState& { return o.main.state; };
    const auto mainWindow = [](Openers& o) { return o.mainWindow(); };
    const auto graphState = [](Openers& o) -> GraphState& { return o.graphState; };
    const auto graphWindow = [](Openers& o) -> GraphWindow& { return o.graphWindow; };
    // The keys must equal the class names in windowSections(), as the test looks factories up by
    // them. The two main windows are not made here but taken from Openers, which already holds
    // them. A constant argument is wrapped in a lambda too, since made calls each argument; for
    // PrintDateRange the outer lambda returns the callback that the window receives.
    static const QHash<QString, Factory> all{
        {"odova::MainWindow", [](Openers& o) { return o.mainWindow(); }},
        {"odova::ChooseVehicle", made<ChooseVehicle>(state, mainWindow)},
        {"odova::TableFiller", made<TableFiller>(state, mainWindow)},
        {"odova::Sorter", made<Sorter>(state, mainWindow)},
        {"odova::PartialFillups", made<PartialFillups>(state, mainWindow)},
        {"odova::Statistics", made<Statistics>(state, mainWindow)},
        {"odova::PrintSetup", made<PrintSetup>(
                                  state, [](Openers&) { return PrintSetup::Form::Full; }, mainWindow)},
        {"odova::PrintDateRange", made<PrintDateRange>(
                                      state, [](Openers&) { return [](const QString&) {}; }, mainWindow)},
        {"odova::ColumnAdjust", made<ColumnAdjust>(state, mainWindow)},
        {"odova::PrintLog", made<PrintLog>(state, mainWindow)},
        {"odova::Setup", made<Setup>(state, mainWindow)},
        {"odova::SetupAdv", made<SetupAdv>(state, mainWindow)},
        {"odova::International", made<International>(
                                     state, [](Openers&) { return false; }, mainWindow)},
        {"odova::WelcomeIntro", made<WelcomeIntro>(state)},
        {"odova::About", made<About>(state, mainWindow)},
        {"odova::UpgradeDetect", made<UpgradeDetect>(state)},
        {"odova::ImportWindow", made<ImportWindow>([](Openers&) { return 3; }, state, mainWindow)},
        {"odova::exchange::ExportTablesWindow",
         made<exchange::ExportTablesWindow>(
             [](Openers& o) -> const Settings& { return o.main.state.settings; }, mainWindow)},
        {"odova::exchange::ImportOtherProgramsWindow",
         made<exchange::ImportOtherProgramsWindow>(state, mainWindow)},
        {"odova::GraphWindow", [](Openers& o) -> QWidget* { return &o.graphWindow; }},
        {"odova::ChooseGraph", made<ChooseGraph>(graphState, graphWindow)},
        {"odova::GraphTitles", made<GraphTitles>(graphState, graphWindow)},
        {"odova::GraphPrintSetup", made<GraphPrintSetup>(graphWindow)},
        {"odova::GraphAbout",
         made<GraphAbout>(graphState, [](Openers& o) -> QWidget* { return &o.graphWindow; })},
    };
    return all;
}

// F1 as the user presses it: the window shown and active, the key on the
// widget that has the focus.
void pressHelpKey(QWidget* window)
{
    window->show();
    window->activateWindow();
    // A failing QVERIFY leaves only this function, not the test that called it. The failure is
    // recorded and no key is sent, so the caller finds no URL caught.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The focus widget can be null or belong to another window; the key then goes to the window
    // itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
}

} // namespace

// F1 in every window of both programs opens the help at that window's
// section, and only there.
class TestHelpKeys : public QObject {
    Q_OBJECT
private slots:
    void f1OpensTheWindowsSection_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("section");
        // The class name is also the row's name, so a failure names its window.
        for (const test::WindowSection& window : test::windowSections())
            QTest::newRow(qPrintable(window.className)) << window.className << window.section;
    }

    void f1OpensTheWindowsSection()
    {
        QFETCH(QString, className);
        QFETCH(QString, section);
        // An unknown name yields an empty function, which the next check stops before it is
        // called.
        const Factory factory = factories().value(className);
        QVERIFY2(factory, "no way to build the window");
        Openers openers;
        QWidget* window = factory(openers);
        // A class without its own Q_OBJECT reports the name of its base here, so this also proves
        // that the row tests the window it names.
        QCOMPARE(QString(window->metaObject()->className()), className);
        QVERIFY(window->isWindow());
        // Drops whatever was recorded while the windows were built, so that the last check sees
        // only what F1 brought up.
        openers.main.responder.clear();
        // Created after the window, so only URLs opened from here on are counted.
        UrlCatcher catcher;
        pressHelpKey(window);
        // The whole list is compared: a key handled twice would give two URLs and fail just as a
        // wrong section would.
        QCOMPARE(catcher.urls, QList<QUrl>{sectionUrl(section)});
        QCOMPARE(openers.main.responder.texts(), QStringList());
    }

    void graphsHelpMenuOpensTheGraphsSection()
    {
        Openers openers;
        UrlCatcher catcher;
        // The menu item leads to the section "graphs", while F1 in the same window leads to
        // "graph-window".
        openers.graphWindow.findChild<QAction*>("MVHelp")->trigger();
        QCOMPARE(catcher.urls, QList<QUrl>{sectionUrl("graphs")});
    }

    // The Help menu items of both programs show F1, which stays the help key
    // of their windows (the test above presses it there).
    void helpMenuItemsShowF1()
    {
        Openers openers;
        // The cast gives both entries of the braced list the same type, without which the loop
        // would not compile.
        for (QWidget* window : {openers.mainWindow(), static_cast<QWidget*>(&openers.graphWindow)}) {
            const QAction* item = window->findChild<QAction*>("MVHelp");
            QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
            // The key has its own shortcut object beside the menu item; exactly one is expected
            // among all descendants of the window.
            QCOMPARE(window->findChildren<QShortcut*>("HelpKey").size(), 1);
        }
    }

    // The widgets listed as drawn inside windows are so in the windows that
    // hold them.
    void childWidgetsAreNotWindows()
    {
        Openers openers;
        // Both windows must stay in openers while their children are examined. The order is that
        // of childWidgetClasses(), which the final comparison relies on.
        const QList<QWidget*> children{
            factories().value("odova::Statistics")(openers)->findChild<StatisticsPicture*>(),
            factories().value("odova::ColumnAdjust")(openers)->findChild<WidthBar*>()};
        QStringList classes;
        for (QWidget* child : children) {
            // findChild returns null when the window holds no such widget, so this comes before
            // the first use of the pointer.
            QVERIFY(child);
            QVERIFY(!child->isWindow());
            classes << child->metaObject()->className();
        }
        QCOMPARE(classes, test::childWidgetClasses());
    }
};
ODOVA_TEST(TestHelpKeys)
#include "tst_HelpKeys.moc"
