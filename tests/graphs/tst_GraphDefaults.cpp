// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "graphs/GraphDefaults.h"
#include "graphs/GraphLoader.h"
#include "graphs/GraphState.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace odova;

namespace {

// Exercises the graph defaults file and the loading of category files into a GraphState, using
// real files in a temporary directory. The defaults file is 20 lines ending in CR LF, the first
// seven of which map to the graph choice and the chart preferences. The tests write bytes, load
// them into a state, often save again, and compare the state, the bytes on disk and the messages
// caught by a ScriptedResponder. The responder has to exist before the call that is expected to
// report something.
QByteArray defaultsFile(const QList<QByteArray>& first)
{
    QByteArray bytes;
    // Records not given are filled with "0", so a row need list only the leading ones it cares
    // about.
    for (int record = 0; record < 20; ++record)
        bytes += first.value(record, "0") + "\r\n";
    return bytes;
}

// The defaults file as a save of a state holding the font size writes it.
QByteArray savedWithSize(int size)
{
    // The size is the third record; the 17 zeros that follow complete the 20.
    QByteArray bytes = "0\r\n0\r\n" + QByteArray::number(size) + "\r\n";
    for (int record = 0; record < 17; ++record)
        bytes += "0\r\n";
    return bytes;
}

QList<int> recordsOf(const GraphState& state)
{
    // The order is that of the records in the file, so a row's loaded list lines up with its
    // records.
    const ChartPreferences& p = state.preferences;
    return {state.graphChoice, p.fontFamily, p.fontSize, p.grid, p.thickLines, p.origin, p.statistics};
}

} // namespace

// The graph defaults file and the loading of category tables for graphs.
class TestGraphDefaults : public QObject {
    Q_OBJECT
private slots:
    void savedWithoutAFile()
    {
        test::TempDataDir dir;
        GraphState state;
        // With no file to read, the state keeps its defaults, of which only the font size of 100
        // is not zero.
        LoadGraphDefaults(state);
        SaveGraphDefaults(state);
        QByteArray expected = "0\r\n0\r\n100\r\n";
        for (int record = 0; record < 17; ++record)
            expected += "0\r\n";
        QCOMPARE(dir.read("ODOVAGDF.DAT"), expected);
        // Two records of 3 bytes, one of 5 and 17 of 3 make 62, line ends included.
        QCOMPARE(expected.size(), 62);
    }

    void acceptedValues_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::addColumn<QList<int>>("loaded");
        QTest::newRow("all in range") << QList<QByteArray>{"13", "2", "250", "3", "1", "1", "10"}
                                      << QList<int>{13, 2, 250, 3, 1, 1, 10};
        // An unacceptable record falls back to its own default and leaves its neighbours alone:
        // 600 becomes 100, the other six stay.
        QTest::newRow("size 600") << QList<QByteArray>{"5", "1", "600", "2", "1", "0", "15"}
                                  << QList<int>{5, 1, 100, 2, 1, 0, 15};
        QTest::newRow("choice 14") << QList<QByteArray>{"14", "0", "50", "1"}
                                   << QList<int>{0, 0, 50, 1, 0, 0, 0};
        // Together with the next row this brackets the ranges: 49 is refused while 50 is accepted
        // above, and a choice of 14 is refused while 13 is accepted.
        QTest::newRow("below the ranges") << QList<QByteArray>{"-1", "-1", "49", "-1", "-1", "-1", "-1"}
                                          << QList<int>{0, 0, 100, 0, 0, 0, 0};
        QTest::newRow("above the ranges")
            << QList<QByteArray>{"14", "3", "501", "4", "2", "2", "16"} << QList<int>{0, 0, 100, 0, 0, 0, 0};
        // Fractions are not rounded: 3.5 becomes the default 0, and 120.5 becomes 100 although it
        // lies within the size range.
        QTest::newRow("not whole") << QList<QByteArray>{"3.5", "1", "120.5", "1.2"}
                                   << QList<int>{0, 1, 100, 0, 0, 0, 0};
    }
    void acceptedValues()
    {
        QFETCH(QList<QByteArray>, records);
        QFETCH(QList<int>, loaded);
        test::TempDataDir dir;
        dir.write("ODOVAGDF.DAT", defaultsFile(records));
        GraphState state;
        LoadGraphDefaults(state);
        QCOMPARE(recordsOf(state), loaded);
        // Saving and loading again must give the same values, so a default that replaced a bad
        // record is itself acceptable.
        SaveGraphDefaults(state);
        GraphState reloaded;
        LoadGraphDefaults(reloaded);
        QCOMPARE(recordsOf(reloaded), loaded);
    }

    // The graphs program's one write goes through the check of a file
    // changed on disk since it was loaded, as the main program's do.
    void defaultsChangedBehind_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("onDisk"); // the font size the file holds after
        QTest::addColumn<bool>("copy");  // ours kept beside
        QTest::addColumn<int>("held");
        const int yes = MessageService::Yes;
        const int no = MessageService::No;
        // Two questions are asked in each case. Yes to the first takes the disk's 200. No leads on
        // to the choice between keeping both, where ours goes to a copy and the disk's value is
        // held, and overwriting.
        QTest::newRow("reload") << QList<int>{yes, yes} << 200 << false << 200;
        QTest::newRow("keep both") << QList<int>{no, yes} << 200 << true << 200;
        QTest::newRow("overwrite") << QList<int>{no, no} << 300 << false << 300;
    }
    void defaultsChangedBehind()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, onDisk);
        QFETCH(bool, copy);
        QFETCH(int, held);
        test::TempDataDir dir;
        dir.write("ODOVAGDF.DAT", savedWithSize(100));
        GraphState ours;
        // Ours must be loaded before the other state saves; that order is what makes the file
        // change behind it.
        LoadGraphDefaults(ours);
        GraphState other;
        LoadGraphDefaults(other);
        other.preferences.fontSize = 200;
        SaveGraphDefaults(other);

        test::ScriptedResponder responder;
        for (int answer : answers)
            responder.queue(answer);
        ours.preferences.fontSize = 300;
        SaveGraphDefaults(ours);
        QCOMPARE(responder.messages().size(), answers.size());
        QVERIFY(responder.texts()[0].startsWith("ODOVAGDF.DAT has changed on disk since Odova loaded it"));
        QCOMPARE(dir.read("ODOVAGDF.DAT"), savedWithSize(onDisk));
        const QStringList copies = QDir(dir.path()).entryList({"ODOVAGDF.DAT (conflict *).txt"}, QDir::Files);
        QCOMPARE(copies.size(), copy ? 1 : 0);
        // The copy holds our 300, so the edit is not lost although the state now holds 200.
        if (copy)
            QCOMPARE(dir.read(copies[0]), savedWithSize(300));
        QCOMPARE(ours.preferences.fontSize, held);
    }

    void shortFileKeepsWhatWasRead()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        dir.write("ODOVAGDF.DAT", "7\r\n1\r\n");
        GraphState state;
        LoadGraphDefaults(state);
        // The two records read before the end of the file are kept, and the remaining ones stay at
        // their defaults.
        QCOMPARE(recordsOf(state), (QList<int>{7, 1, 100, 0, 0, 0, 0}));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(
            responder.texts()[0].startsWith("Error loading graph default settings:  Input past end of file"));
    }

    void loadCategory()
    {
        test::TempDataDir dir;
        dir.write("VAN.V-2", test::vehicleFile({{"1/1/1999", "100", "Oil", "Joe", "30", ""},
                                                {"2/1/1999", "200", "Tyres", "", "80", "two, front"}}));
        // This file ends partway through its second record, after a complete first one; the next
        // ends within its first.
        dir.write("VAN.V-3", test::vehicleFile({{"1/1/1999"}}) + "\"3/1/1999\",\"1\"");
        dir.write("VAN.V-4", "\"\",\"\"");
        GraphState state;
        // Entry 16 gives the file name, to which ".V-" and the category number are added.
        state.settings.setEntry(16, "VAN");
        test::ScriptedResponder responder;

        QVERIFY(graphFileExists(state, 2));
        QVERIFY(LoadCategoryForGraph(state, 2));
        QCOMPARE(state.table.rowCount(), 2);
        QCOMPARE(state.loadedCategory, 2);
        // Cells are addressed by column, then row, both counted from 1: column 5 of the second row
        // is the 80.
        QCOMPARE(state.table.cell(5, 2).toNumber(), 80.0);
        // Only the columns graphs are drawn from are kept.
        QVERIFY(state.table.cell(3, 2).isEmpty());
        QVERIFY(state.table.cell(6, 2).isEmpty());

        QVERIFY(!graphFileExists(state, 5));
        // A missing file counts as a successful load of nothing. It must also clear the rows left
        // from category 2, or a graph would draw another category's data.
        QVERIFY(LoadCategoryForGraph(state, 5));
        QCOMPARE(state.table.rowCount(), 0);
        QVERIFY(state.table.cell(1, 1).isEmpty());
        QVERIFY(responder.messages().isEmpty());

        // Running out of input is a failure wherever the record breaks off, and each attempt
        // reports it exactly once.
        for (const int broken : {3, 4}) {
            QVERIFY(!LoadCategoryForGraph(state, broken));
            QVERIFY(responder.texts().last().startsWith(
                "Error loading data from disk for graphing.:  Input past end of file (Error #62-"));
            QCOMPARE(responder.messages().last().caption, QString("Odova Error"));
        }
        QCOMPARE(responder.messages().size(), 2);
    }
};
ODOVA_TEST(TestGraphDefaults)
#include "tst_GraphDefaults.moc"
