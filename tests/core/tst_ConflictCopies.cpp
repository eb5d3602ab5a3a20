// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ConflictCopies.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QTest>

using namespace odova;

// The copies sync services leave beside a data file, and names that only
// look like them.
class TestConflictCopies : public QObject {
    Q_OBJECT
private slots:
    // The rows down to "ownCloud" pair a copy's name with the data file it belongs to. The rest
    // expect an empty original, as findConflictCopies has to pass them over.
    void findsCopies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original"); // empty: not a conflict copy of ours

        // The marker sits between base and extension, so the original is what remains when it is
        // cut out: "CAR" and ".V-1" join to CAR.V-1.
        QTest::newRow("Syncthing") << "CAR.sync-conflict-20270105-143200-ABCDEFG.V-1"
                                   << "CAR.V-1";
        QTest::newRow("Syncthing, six letters") << "CAR.sync-conflict-20270105-143200-ABCDEF.V-1"
                                                << "CAR.V-1";
        QTest::newRow("Syncthing settings") << "ODOVA-DF.sync-conflict-20270105-143200-ABCDEFG.DAT"
                                            << "ODOVA-DF.DAT";
        QTest::newRow("Syncthing fill-ups") << "VAN.sync-conflict-20270105-143200-7XKQ2ZP.PFC"
                                            << "VAN.PFC";
        QTest::newRow("Dropbox") << "CAR (conflicted copy 2027-01-05).V-1"
                                 << "CAR.V-1";
        QTest::newRow("Dropbox with a name") << "CAR (Laptop's conflicted copy 2027-01-05).V-9"
                                             << "CAR.V-9";
        QTest::newRow("Dropbox vehicle list") << "ODOVA-VL (conflicted copy 2027-01-05).DAT"
                                              << "ODOVA-VL.DAT";
        QTest::newRow("Nextcloud") << "CAR (conflicted copy 2027-01-05 143200).V-1"
                                   << "CAR.V-1";
        QTest::newRow("conflict") << "CAR (conflict 2027-01-05).V-1"
                                  << "CAR.V-1";
        // Here the marker follows the complete file name and ".txt" comes after it, so both have
        // to go to give CAR.V-1.
        QTest::newRow("after the whole name") << "CAR.V-1 (conflict 2027-01-05).txt"
                                              << "CAR.V-1";
        QTest::newRow("ownCloud") << "ODOVA-CW_conflict-20270105-143200.DAT"
                                  << "ODOVA-CW.DAT";

        QTest::newRow("the data file") << "CAR.V-1"
                                       << "";
        // Differs from "after the whole name" just by the four digits of a time after the date.
        // That time tells a copy Odova kept itself from one a sync service left, so a change to
        // the matching must keep the two rows apart.
        QTest::newRow("Odova's kept copy") << "CAR.V-1 (conflict 2027-01-05 1432).txt"
                                           << "";
        QTest::newRow("Odova's second kept copy") << "ODOVA-DF.DAT (conflict 2027-01-05 1432 2).txt"
                                                  << "";
        QTest::newRow("a leftover save") << "CAR.V-1.cGBJvU"
                                         << "";
        QTest::newRow("Syncthing temporary") << ".syncthing.CAR.V-1.tmp"
                                             << "";
        // A well-formed marker is not enough: cutting it out gives notes.txt, which is no data
        // file of the program.
        QTest::newRow("another program's copy") << "notes (conflicted copy 2027-01-05).txt"
                                                << "";
        QTest::newRow("Syncthing, another program") << "notes.sync-conflict-20270105-143200-ABCDEFG.txt"
                                                    << "";
        // The date has six digits where the accepted names have eight.
        QTest::newRow("Syncthing, short date") << "CAR.sync-conflict-202701-143200-ABCDEFG.V-1"
                                               << "";
        QTest::newRow("a copy") << "CAR (copy).V-1"
                                << "";
        // The word has to end after "conflict"; a plain search for it would match here as well.
        QTest::newRow("word inside another") << "CAR (conflicts 2027).V-1"
                                             << "";
        QTest::newRow("no blank before") << "CAR(conflict 2027-01-05).V-1"
                                         << "";
        // Cutting the marker out leaves the base "MY CAR", and a vehicle's base name may not hold
        // a blank.
        QTest::newRow("base not ours") << "MY CAR (conflict 2027-01-05).V-1"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findsCopies()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        const QList<ConflictCopy> found = findConflictCopies({name});
        // No copy found reads as an empty string, so one column serves for both kinds of row.
        QCOMPARE(found.isEmpty() ? QString() : found.value(0).original, original);
    }

    // Each copy is named once a run, with its file; nothing is removed.
    void namesNewCopiesOnce()
    {
        test::TempDataDir dir;
        dir.write("CAR.V-1", "kept\r\n");
        dir.write("CAR (conflicted copy 2027-01-05).V-1", "theirs\r\n");
        test::ScriptedResponder responder;
        // The set carries what was already named from one call to the next. The caller owns it,
        // and a fresh one would have the same copies told again.
        QSet<QString> named;
        ReportNewConflictCopies(named);
        ReportNewConflictCopies(named);
        dir.write("ODOVA-DF.sync-conflict-20270105-143200-ABCDEFG.DAT", "theirs\r\n");
        ReportNewConflictCopies(named);
        // Comparing the complete list also proves that the second call said nothing and that the
        // third left out the CAR copy.
        QCOMPARE(responder.texts(),
                 (QStringList{conflictCopiesText({{"CAR (conflicted copy 2027-01-05).V-1", "CAR.V-1"}}),
                              conflictCopiesText({{"ODOVA-DF.sync-conflict-20270105-143200-ABCDEFG.DAT",
                                                   "ODOVA-DF.DAT"}})}));
        // The expected texts above come from conflictCopiesText itself, so the wording is checked
        // here against a literal.
        QVERIFY(
            responder.texts().value(0).contains("CAR (conflicted copy 2027-01-05).V-1  (a copy of CAR.V-1)"));
        QCOMPARE(dir.read("CAR (conflicted copy 2027-01-05).V-1"), QByteArray("theirs\r\n"));
    }
};
ODOVA_TEST(TestConflictCopies)
#include "tst_ConflictCopies.moc"
