// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "GraphFixture.h"

#include "core/AppState.h"
#include "core/MessageService.h"
#include "core/ProgramLauncher.h"
#include "core/Regional.h"
#include "graphs/GraphWindow.h"
#include "graphs/GraphsProgram.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"
#include "testsupport/ModalRecorder.h"
#include "testsupport/PdfText.h"
#include "testsupport/ScriptedResponder.h"
#include "testsupport/TempDataDir.h"
#include "testsupport/TestRegistry.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace odova;

namespace {

// Records the programs started instead of starting them; their directory
// is a test folder, holding the graphs program's file or not.
class RecordingLauncher : public ProgramLauncher {
public:
    // Installs itself as the current launcher for as long as it lives, and the destructor leaves
    // none installed. The tests declare it before their MainProgram, so it is destroyed after it
    // and is in place whenever the Graphs item is triggered.
    RecordingLauncher() { ProgramLauncher::setCurrent(this); }
    ~RecordingLauncher() override { ProgramLauncher::setCurrent(nullptr); }

    QString programDirectory() const override { return folder.path(); }
    bool startDetached(const QString& program, const QStringList& arguments, QString& errorText) override
    {
        // A non-empty failure makes the start fail with that text, and nothing is recorded in
        // started.
        if (!failure.isEmpty()) {
            errorText = failure;
            return false;
        }
        // The program's path is put in front of its arguments, the shape of a command line, so
        // that a recorded entry can be passed straight to GraphsProgram::start().
        started << QStringList{program} + arguments;
        return true;
    }
    void provideGraphsProgram() const
    {
        // An empty file is enough, because nothing is ever run from this folder. QVERIFY in a
        // helper returns from the helper only: a failure is recorded, but the calling test carries
        // on.
        QFile file(folder.filePath("odovag60"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Native separators, because the expected messages and the recorded program path are compared
    // in that form.
    QString graphsProgram() const { return QDir::toNativeSeparators(folder.filePath("odovag60")); }

    QTemporaryDir folder;
    QList<QStringList> started;
    QString failure;
};

// The main program with vehicle VAN open at its Fuel table.
QStringList startMainProgram(const test::TempDataDir& dir, MainProgram& program)
{
    test::writeBlueVanFiles(dir);
    // Written after writeBlueVanFiles(), which leaves an ODOVA-DF.DAT of its own, so that these
    // entries are the ones the main program reads.
    dir.write("ODOVA-DF.DAT", test::blueVanSettings({{26, "VAN"},
                                                     {27, "Blue Van"},
                                                     {29, "1/1/1999"},
                                                     {30, "Mile"},
                                                     {60, "1"},
                                                     {61, "1"},
                                                     {73, "1"}}));
    const QStringList arguments{"odova60", "--data-dir", dir.path()};
    // An empty list stands for a failed start, and the callers check for it. QVERIFY can't be used
    // here, since it returns without a value.
    if (!program.StartMainProgram(arguments))
        return {};
    return arguments;
}

QAction* graphsItem(MainProgram& program)
{
    return program.window()->findChild<QAction*>("MGraphs");
}

} // namespace

// "&Graphs..." in the main program and a session of the graphs program it starts.
class TestGraphsLaunch : public QObject {
    Q_OBJECT
private slots:

    void missingGraphsProgram()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        RecordingLauncher launcher;
        MainProgram program;
        QVERIFY(!startMainProgram(dir, program).isEmpty());
        // provideGraphsProgram() isn't called, so the folder is empty. The menu item stays enabled
        // all the same, and the missing file is reported only when it is triggered.
        QVERIFY(graphsItem(program)->isEnabled());
        graphsItem(program)->trigger();
        QCOMPARE(responder.texts(),
                 QStringList{"Can't find Odova's graphing module: " + launcher.graphsProgram()});
        QCOMPARE(responder.messages()[0].style, 0);
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
        // The check for the file comes before any attempt to start it, so the launcher is never
        // asked.
        QVERIFY(launcher.started.isEmpty());
    }

    void startsWithTheSavedSettings()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        RecordingLauncher launcher;
        launcher.provideGraphsProgram();
        MainProgram program;
        QVERIFY(!startMainProgram(dir, program).isEmpty());
        // Changes the setting in memory only. The graphs program reads its settings from the file,
        // so the menu item must save them before it starts that program.
        program.state().settings.setEntry(17, "Renamed Van");
        graphsItem(program)->trigger();
        QVERIFY(responder.messages().isEmpty());
        // The "1" is the mark GraphsProgram::start() insists on, and the data folder is handed on
        // so that both programs work on the same files.
        QCOMPARE(launcher.started,
                 (QList<QStringList>{{launcher.graphsProgram(), "1", "--data-dir", dir.path()}}));
        // The line ends on both sides make this match a whole line of the file, not part of a
        // longer entry.
        QVERIFY(dir.read("ODOVA-DF.DAT").contains("\r\n\"Renamed Van\"\r\n"));
    }

    void failedStartIsReported()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        RecordingLauncher launcher;
        launcher.provideGraphsProgram();
        // The file is there, so the check for it passes and the failure comes from the launcher.
        // Its text must appear inside the message, between the program's path and the error
        // number.
        launcher.failure = "Resource error";
        MainProgram program;
        QVERIFY(!startMainProgram(dir, program).isEmpty());
        graphsItem(program)->trigger();
        QCOMPARE(responder.texts(),
                 QStringList{"Error starting graphing module, " + launcher.graphsProgram() +
                             ":  Resource error (Error #75-1-0-0) "});
        QCOMPARE(responder.messages()[0].caption, QString("Odova Error"));
    }

    void unsavedEditsAskFirst()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        RecordingLauncher launcher;
        launcher.provideGraphsProgram();
        MainProgram program;
        QVERIFY(!startMainProgram(dir, program).isEmpty());
        program.state().unsavedChanges = true;
        // The answer has to be queued before the trigger that raises the question. With No, that
        // question is the only message and nothing is started.
        responder.queue(MessageService::No);
        graphsItem(program)->trigger();
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY(launcher.started.isEmpty());
    }

    void journey()
    {
        if (!test::havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        RecordingLauncher launcher;
        launcher.provideGraphsProgram();
        {
            // The main program lives only in this block, so it is gone before the graphs program
            // starts. Just the recorded command line and the files in the folder pass from one to
            // the other.
            MainProgram program;
            QVERIFY(!startMainProgram(dir, program).isEmpty());
            graphsItem(program)->trigger();
        }
        QCOMPARE(launcher.started.size(), 1);
        const QStringList arguments = launcher.started.first();

        const QString pdf = dir.filePath("journey.pdf");
        // All the dialog handlers are registered before start(), because ChooseGraph opens during
        // it and the others follow from the menu actions below.
        test::ModalRecorder modals;
        modals.onOpen("ChooseGraph", [](QDialog& selection) { test::createGraph(selection, 0); });
        modals.onOpen("Setup", [](QDialog& titles) {
            titles.findChild<QLineEdit*>("TitleBox")->setText("Miles on every gallon");
            titles.findChild<QPushButton*>("TextSetButton")->click();
            titles.findChild<QPushButton*>("CloseButton")->click();
        });
        modals.onOpen("PrintSetup", [](QDialog& setup) {
            setup.findChild<QPushButton*>("PrinterSUButton")->click();
            setup.findChild<QPushButton*>("PrintButton")->click();
        });
        test::choosePdfFile(modals, pdf);
        GraphsProgram graphs;
        QVERIFY(graphs.start(arguments));
        GraphWindow* window = graphs.window();
        QCOMPARE(window->windowTitle(), QString("Odova Graphs: Blue Van"));
        // Switches on the first statistic. It shows up twice below: as "Mean" in the printed text
        // and as the 1 on the seventh line of the saved options.
        window->findChild<QAction*>("MGS0")->trigger();
        window->findChild<QAction*>("MOTitles")->trigger();
        window->findChild<QAction*>("MPrint")->trigger();
        window->findChild<QAction*>("MExit")->trigger();
        QVERIFY(!window->isVisible());
        // PrinterDialog comes last because it is opened from within the print setup window, by
        // PrinterSUButton.
        QCOMPARE(modals.opened(), (QStringList{"ChooseGraph", "Setup", "PrintSetup", "PrinterDialog"}));
        QVERIFY(responder.messages().isEmpty());

        const QString text = test::pdfText(pdf);
        QVERIFY(text.contains("Miles on every gallon"));
        QVERIFY(text.contains("1/1/1999 - 12/31/2000"));
        QVERIFY(text.contains("Mean"));
        // Seven option lines and thirteen zeros make twenty lines. The third is the font size of
        // 100 percent, and the edited title isn't among them.
        QCOMPARE(dir.read("ODOVAGDF.DAT"),
                 "0\r\n0\r\n100\r\n0\r\n0\r\n0\r\n1\r\n" + QByteArray("0\r\n").repeated(13));
    }

    // A main program that opened the folder read-only saves no settings
    // before the start, and the graphs program it starts writes nothing,
    // not even its defaults at exit.
    void readOnlyFolderStaysUntouched()
    {
        test::TempDataDir dir;
        test::ScriptedResponder responder;
        test::ModalRecorder modals;
        RecordingLauncher launcher;
        launcher.provideGraphsProgram();
        // Stays alive for the whole test, so the second main program finds the folder already open
        // and asks whether to open it read-only.
        MainProgram holder;
        QVERIFY(!startMainProgram(dir, holder).isEmpty());
        // Taken after the holder has started, so that anything it wrote at start-up is part of the
        // state that must not change.
        const QByteArray settings = dir.read("ODOVA-DF.DAT");
        QStringList arguments;
        {
            MainProgram reader;
            responder.queue(MessageService::Yes); // open it read-only
            QVERIFY(reader.StartMainProgram({"odova60", "--data-dir", dir.path()}));
            // The same edit that startsWithTheSavedSettings() finds in the file. Here it must stay
            // in memory.
            reader.state().settings.setEntry(17, "Renamed Van");
            graphsItem(reader)->trigger();
            QCOMPARE(launcher.started.size(), 1);
            arguments = launcher.started.first();
        }
        // The read-only state travels to the graphs program as an extra argument at the end.
        // Without it, that program would write its options at exit, as journey() shows.
        QCOMPARE(arguments,
                 (QStringList{launcher.graphsProgram(), "1", "--data-dir", dir.path(), "--read-only"}));
        QCOMPARE(responder.messages().size(), 1); // the question, nothing after it

        GraphsProgram graphs;
        QVERIFY(graphs.start(arguments));
        graphs.window()->findChild<QAction*>("MExit")->trigger();
        QCOMPARE(responder.messages().size(), 1);
        QCOMPARE(dir.read("ODOVA-DF.DAT"), settings);
        QVERIFY(!dir.exists("ODOVAGDF.DAT"));
    }
};
ODOVA_TEST(TestGraphsLaunch)
#include "tst_GraphsLaunch.moc"
