// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DocumentName.h"
#include "core/ui/PrinterDialog.h"
#include "testsupport/TempHome.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace odova;

// What printouts and graphs are called: the title of their document and
// the PDF file proposed for them.
class TestDocumentName : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the two parts of a name and both forms made from them. The title keeps the
    // parts as typed, joined by a colon and a blank; the file name joins them by a blank alone and
    // replaces what a file system may refuse.
    void titleAndFileName_data()
    {
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("vehicle and table") << "My Car"
                                           << "Fuel"
                                           << "My Car: Fuel"
                                           << "My Car Fuel.pdf";
        // Without a vehicle the joining marks go too, so neither form starts with a colon or a
        // blank.
        QTest::newRow("no vehicle") << ""
                                    << "Fuel Notebook"
                                    << "Fuel Notebook"
                                    << "Fuel Notebook.pdf";
        QTest::newRow("letters of any script") << "Käfer Ω"
                                               << "Oil"
                                               << "Käfer Ω: Oil"
                                               << "Käfer Ω Oil.pdf";
        // Each refused character becomes a dash of its own and runs are not merged: the six marks
        // after D give six dashes. The blank after the colon stays.
        QTest::newRow("separators and marks") << "A/B\\C: D?*\"<>|"
                                              << "Fuel"
                                              << "A/B\\C: D?*\"<>|: Fuel"
                                              << "A-B-C- D------ Fuel.pdf";
        // The tab stays in the title, but in the file name it is replaced like a separator.
        QTest::newRow("control character") << "Van\t2"
                                           << "Tires"
                                           << "Van\t2: Tires"
                                           << "Van-2 Tires.pdf";
        // Leading points are dropped, not turned into dashes, as a name that starts with a point
        // is a hidden file on Unix systems.
        QTest::newRow("leading points") << "..Van"
                                        << "Oil"
                                        << "..Van: Oil"
                                        << "Van Oil.pdf";
    }
    void titleAndFileName()
    {
        QFETCH(QString, vehicle);
        QFETCH(QString, subject);
        const DocumentName name{vehicle, subject};
        // QTEST compares with the named column of the current row, so the expected texts need no
        // fetch of their own.
        QTEST(name.title(), "title");
        QTEST(name.fileName("pdf"), "fileName");
    }

    // Into the documents folder, the home folder without one, else beside
    // the PDF file printed to last.
    void proposedFolder()
    {
        test::TempHome home;
        const DocumentName name{"My Car", "Fuel"};
        // This must come before makeDocuments(), while the home folder has no documents folder to
        // prefer.
        QCOMPARE(proposedPdfPath(name, QString()), QDir(home.path()).filePath("My Car Fuel.pdf"));
        const QString documents = home.makeDocuments();
        QCOMPARE(proposedPdfPath(name, QString()), QDir(documents).filePath("My Car Fuel.pdf"));
        // Only the folder of the last path is taken over; its file name, for Oil, gives way to the
        // one for Fuel.
        QCOMPARE(proposedPdfPath(name, "/srv/reports/My Car Oil.pdf"),
                 QString("/srv/reports/My Car Fuel.pdf"));
    }
};

ODOVA_TEST(TestDocumentName)
#include "tst_DocumentName.moc"
