// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "core/Regional.h"
#include "graphs/GraphState.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QAction>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace odova;

namespace {

// Starts GraphsProgram on a prepared data folder and checks each stage of its life. start() fails
// with one message when the arguments or the ODOVA-DF.DAT settings are unusable; otherwise it
// opens the ChooseGraph window and returns true, whether or not a graph was made there. The graph
// decides which menu items are enabled, and the menu items change the ChartPreferences, which are
// read from ODOVAGDF.DAT at the start and written back at exit. Dialog handlers must be registered
// on a ModalRecorder before start(), and the responder collects the messages shown.
QAction* action(GraphWindow* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

QString today()
{
    // Month and day without leading zeros, the form in which the selection window shows its dates.
    return QDate::currentDate().toString("M/d/yyyy");
}

} // namespace

// The graphs program's start, its selection window and the options it keeps.
class TestGraphsProgram : public QObject {
    Q_OBJECT
private slots:

    void startedOnlyByTheMainProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("started");
        // DIR stands for the data folder, which doesn't exist yet when the rows are built. The
        // rows show that the mark is compared as a number, since "1.0" passes and "12" doesn't,
        // and that it may stand before or after the directory option.
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("2") << QStringList{"2"} << false;
        QTest::newRow("12") << QStringList{"12", "--data-dir", "DIR"} << false;
        QTest::newRow("1.0") << QStringList{"1.0", "--data-dir", "DIR"} << true;
        QTest::newRow("1 after the directory") << QStringList{"--data-dir", "DIR", "1"} << true;
        QTest::newRow("1 before the directory") << QStringList{"1", "--data-dir", "DIR"} << true;
    }
    void startedOnlyByTheMainProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, started);
        test::TempDataDir dir;
        dir.write("ODOVA-DF.DAT", test::blueVanSettings());
        // Replaces the text in place; rows without DIR are left as they are.
        arguments.replaceInStrings("DIR", dir.path());
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        GraphsProgram program;
        // The program's own name goes first, as on a command line, so the row's arguments begin at
        // index 1.
        QCOMPARE(program.start(QStringList{"odovag60"} + arguments), started);
        if (started) {
            QVERIFY(responder.messages().isEmpty());
            return;
        }
        QCOMPARE(responder.texts(),
                 QStringList{"This is Odova's graphing module, which must be run through Odova's "
                             "main module:  odova60"});
        // The refusal comes before any window is opened.
        QVERIFY(modals.opened().isEmpty());
    }

    void endsWithoutTheSettingsFile()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        {
            // The program is destroyed at the end of this block, so the check below would also
            // catch options written on the way out.
            GraphsProgram program;
            QVERIFY(!program.start(test::graphsArguments(dir.path())));
            // A failed start leaves no window, so callers must check the result of start() before
            // using window().
            QVERIFY(!program.window());
        }
        QCOMPARE(responder.texts(),
                 QStringList{"Error:  ODOVA-DF.DAT File Not Found.  Try restarting graphs from "
                             "Odova.  If unsuccesful, contact Quillon Software."});
        QVERIFY(!dir.exists("ODOVAGDF.DAT"));
    }

    void shortSettingsFileEndsTheProgram()
    {
        test::TempDataDir dir;
        // One entry where many are expected, so reading runs past the end of the file. Unlike a
        // missing file, this is reported with an error number, and the program ends before the
        // selection window opens.
        dir.write("ODOVA-DF.DAT", "\"Fuel\"\r\n");
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        GraphsProgram program;
        QVERIFY(!program.start(test::graphsArguments(dir.path())));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(responder.texts()[0].startsWith(
            "Error loading Odova defaults for graphing module:  Input past end "
            "of file (Error #62-1-2-0) Try reloading graphing module from Odova."));
        QCOMPARE(responder.messages()[0].caption, QString("Odova Graphs Error"));
        QVERIFY(modals.opened().isEmpty());
    }

    void startShowsTheSelection_data()
    {
        QTest::addColumn<QString>("startDate");
        QTest::addColumn<QString>("shownStart");
        QTest::newRow("valid") << "2/3/1999"
                               << "2/3/1999";
        // February has no 30th day, so the stored date is dropped and the box comes up blank,
        // without a message.
        QTest::newRow("invalid") << "2/30/1999"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void startShowsTheSelection()
    {
        QFETCH(QString, startDate);
        QFETCH(QString, shownStart);
        test::TempDataDir dir;
        // Entry 19 of the settings holds the starting date offered in the selection window.
        dir.write("ODOVA-DF.DAT", test::blueVanSettings({{19, startDate}}));
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        QString start;
        QString end;
        // Only reads the boxes and creates no graph, so the window is later checked in its state
        // without one.
        modals.onOpen("ChooseGraph", [&](QDialog& selection) {
            start = selection.findChild<QLineEdit*>("SDBox")->text();
            end = selection.findChild<QLineEdit*>("EDBox")->text();
        });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        GraphWindow* window = program.window();
        QCOMPARE(modals.opened(), QStringList{"ChooseGraph"});
        QCOMPARE(start, shownStart);
        // The ending date is always today's and doesn't depend on the stored starting date.
        QCOMPARE(end, today());
        QCOMPARE(window->windowTitle(), QString("Odova Graphs: Blue Van"));
        // With no graph there is nothing to print, copy or adjust, but the selection window must
        // stay within reach to make one.
        QVERIFY(action(window, "MGraphs")->isEnabled());
        for (const char* unavailable : {"MPrint", "MCopy", "MOptions"})
            QVERIFY2(!action(window, unavailable)->isEnabled(), unavailable);
        QVERIFY(window->chartView()->isHidden());
        QVERIFY(responder.messages().isEmpty());
    }

    void defaultsShownAsCheckMarks_data()
    {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QStringList>("checked");
        // Without a defaults file only MGO1 is checked. Its mark is the reverse of the stored
        // origin: 0 shows it checked, 1 unchecked.
        QTest::newRow("none") << QByteArray() << QStringList{"MGO1"};
        // Grid and statistics are sums of bits, one per menu item. Grid 3 = 1 + 2 checks MGG0 and
        // MGG1; statistics 10 = 2 + 8 checks MGS1 and MGS3. Thick lines check MGO0, and origin 1
        // leaves MGO1 unchecked.
        QTest::newRow("grid 3, stats 10, origin 1, thick")
            << QByteArray("13\r\n0\r\n100\r\n3\r\n1\r\n1\r\n10\r\n")
            << QStringList{"MGG0", "MGG1", "MGS1", "MGS3", "MGO0"};
        // Grid 2 checks only MGG1, and statistics 5 = 1 + 4 checks MGS0 and MGS2. Origin 0 brings
        // the mark on MGO1 back.
        QTest::newRow("grid 2, stats 5") << QByteArray("0\r\n0\r\n100\r\n2\r\n0\r\n0\r\n5\r\n")
                                         << QStringList{"MGG1", "MGS0", "MGS2", "MGO1"};
    }
    void defaultsShownAsCheckMarks()
    {
        QFETCH(QByteArray, defaults);
        QFETCH(QStringList, checked);
        test::TempDataDir dir;
        dir.write("ODOVA-DF.DAT", test::blueVanSettings());
        // The seven values of the row are followed by thirteen zeros, which gives the twenty lines
        // the program itself writes. An empty row writes no file at all.
        if (!defaults.isEmpty())
            dir.write("ODOVAGDF.DAT", defaults + QByteArray("0\r\n").repeated(13));
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        QStringList shown;
        // The expected lists must name their items in the order of this loop, as the comparison is
        // sensitive to order.
        for (const char* item : {"MGG0", "MGG1", "MGS0", "MGS1", "MGS2", "MGS3", "MGO0", "MGO1"})
            if (action(program.window(), item)->isChecked())
                shown << item;
        QCOMPARE(shown, checked);
    }

    void dateRefusals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // The ending date is looked at first: when both are missing, or both are malformed, the
        // message is about the ending date. The starting date is reported only when the ending one
        // passes the same check.
        QTest::newRow("no start") << ""
                                  << "1/1/2000"
                                  << "A starting date must be entered";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "An ending date must be entered";
        QTest::newRow("bad start") << "13/1/1999"
                                   << "1/1/2000"
                                   << "The starting date is not in a valid format";
        QTest::newRow("both bad") << "13/1/1999"
                                  << "1/"
                                  << "The ending date is not in a valid format";
        // The ending date has to be strictly later, so a range of a single day is refused.
        QTest::newRow("same day") << "1/1/1999"
                                  << "1/1/1999"
                                  << "The ending date must succeed the starting date";
    }
    void dateRefusals()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        // Neither Rejected (0) nor Accepted (1), so a handler that never ran can't pass for a
        // refusal.
        int result = -1;
        modals.onOpen("ChooseGraph", [&](QDialog& selection) {
            test::createGraph(selection, 0, start, end);
            // Read right after the attempt to create the graph: a refusal must not have accepted
            // the window.
            result = selection.result();
        });
        GraphsProgram program;
        // A refused graph isn't a failed start. The program runs on with an empty window.
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        QCOMPARE(responder.texts(), QStringList{message});
        QCOMPARE(responder.messages()[0].caption, QString("Odova Vehicle Management"));
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!program.window()->graph());
    }

    void refusedGraphLeavesNothingToPrint()
    {
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        // A graph that succeeds comes first, so that there is a chart on show for the refused one
        // to take away.
        modals.onOpen("ChooseGraph", [](QDialog& selection) { test::createGraph(selection, 6); });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        GraphWindow* window = program.window();
        QVERIFY(window->graph());
        QVERIFY(action(window, "MPrint")->isEnabled());
        QVERIFY(window->chartView()->isVisible());

        int result = -1;
        // Registering the same name again replaces the earlier handler, so the next opening asks
        // for graph 8 instead of 6.
        modals.onOpen("ChooseGraph", [&](QDialog& selection) {
            test::createGraph(selection, 8); // no Repairs file
            result = selection.result();
        });
        action(window, "MGraphs")->trigger();
        QCOMPARE(responder.texts(), QStringList{"No Repairs data was found for this vehicle."});
        QCOMPARE(result, int(QDialog::Rejected));
        // The earlier chart must not stay on show or be printable once a new choice has been
        // refused. Only MGraphs stays enabled, to choose again.
        QVERIFY(window->chartView()->isHidden());
        for (const char* unavailable : {"MPrint", "MCopy", "MOptions"})
            QVERIFY2(!action(window, unavailable)->isEnabled(), unavailable);
        QVERIFY(action(window, "MGraphs")->isEnabled());
    }

    void optionsSavedAndRestored()
    {
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        modals.onOpen("ChooseGraph", [](QDialog& selection) { test::createGraph(selection, 0); });
        {
            GraphsProgram program;
            QVERIFY(program.start(test::graphsArguments(dir.path())));
            GraphWindow* window = program.window();
            // A reference to the program's own preferences, so each comparison below sees the
            // effect of the trigger before it.
            const ChartPreferences& preferences = program.state().preferences;
            // Each grid item switches its own bit: 0 + 1 + 2 = 3, and triggering MGG0 a second
            // time takes its 1 away again and leaves 2.
            action(window, "MGG0")->trigger();
            action(window, "MGG1")->trigger();
            QCOMPARE(preferences.grid, 3);
            action(window, "MGG0")->trigger();
            QCOMPARE(preferences.grid, 2);
            // The statistics work the same way, with 1 for MGS0 and 8 for MGS3, which makes 9.
            action(window, "MGS0")->trigger();
            action(window, "MGS3")->trigger();
            QCOMPARE(preferences.statistics, 9);
            // MGO1 starts checked with origin 0, so triggering it unchecks it and stores 1.
            action(window, "MGO1")->trigger();
            QCOMPARE(preferences.origin, 1);
            action(window, "MGO0")->trigger();
            QCOMPARE(preferences.thickLines, 1);
            action(window, "MExit")->trigger();
            QVERIFY(!window->isVisible());
        }
        // Lines four to seven hold the choices made above: grid 2, then 1 and 1 for the origin and
        // the thick lines, then statistics 9.
        QCOMPARE(dir.read("ODOVAGDF.DAT"),
                 "0\r\n0\r\n100\r\n2\r\n1\r\n1\r\n9\r\n" + QByteArray("0\r\n").repeated(13));
        // Replaces the first handler, since this run needs no graph: the options are restored by
        // start() alone.
        modals.onOpen("ChooseGraph", [](QDialog&) {});
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        // Font family, size, grid, the two switches and statistics come back exactly as the first
        // run left them.
        QCOMPARE(program.state().preferences, (ChartPreferences{0, 100, 2, 1, 1, 9}));
        program.window()->close(); // closing saves too
        QCOMPARE(dir.read("ODOVAGDF.DAT"),
                 "0\r\n0\r\n100\r\n2\r\n1\r\n1\r\n9\r\n" + QByteArray("0\r\n").repeated(13));
        QVERIFY(responder.messages().isEmpty());
    }

    void aboutWindow()
    {
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        QString name;
        // The handler closes the window through its own button after reading the name, so the
        // button is exercised too.
        modals.onOpen("About", [&](QDialog& about) {
            name = about.findChild<QLabel*>("Nameplate")->text();
            about.findChild<QPushButton*>("CloseButton")->click();
        });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        action(program.window(), "MAbout")->trigger();
        // ChooseGraph is listed first because start() opened it, though no handler was registered
        // for it here.
        QCOMPARE(modals.opened(), (QStringList{"ChooseGraph", "About"}));
        QCOMPARE(name, QString("Odova Graphs"));
        QVERIFY(responder.messages().isEmpty());
    }

    void optionsOfferedByTheGraph_data()
    {
        QTest::addColumn<int>("graph");
        QTest::addColumn<QStringList>("offered");
        // Line graphs offer everything. Bars have axes, so they keep the grid and the origin, but
        // not the statistics or the thick lines. The pie has no axes, which leaves only the
        // titles.
        const QStringList all{"MOTitles", "MOGrid", "MOGraphStats", "MGO0", "MGO1"};
        QTest::newRow("line") << 0 << all;
        QTest::newRow("category line") << 9 << all;
        QTest::newRow("bars") << 4 << QStringList{"MOTitles", "MOGrid", "MGO1"};
        QTest::newRow("stacked bars") << 5 << QStringList{"MOTitles", "MOGrid", "MGO1"};
        QTest::newRow("pie") << 3 << QStringList{"MOTitles"};
    }
    void optionsOfferedByTheGraph()
    {
        QFETCH(int, graph);
        QFETCH(QStringList, offered);
        test::TempDataDir dir;
        test::writeBlueVanFiles(dir);
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        modals.onOpen("ChooseGraph", [graph](QDialog& selection) { test::createGraph(selection, graph); });
        GraphsProgram program;
        QVERIFY(program.start(test::graphsArguments(dir.path())));
        // Checked before the menu items, because a refused graph would disable the options and
        // make the comparison below misleading.
        QVERIFY(responder.messages().isEmpty());
        QCOMPARE(program.state().graphChoice, graph);
        QStringList shown;
        for (const char* item : {"MOTitles", "MOGrid", "MOGraphStats", "MGO0", "MGO1"})
            if (action(program.window(), item)->isEnabled())
                shown << item;
        QCOMPARE(shown, offered);
    }
};
ODOVA_TEST(TestGraphsProgram)
#include "tst_GraphsProgram.moc"
