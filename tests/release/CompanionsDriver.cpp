// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Runs this build's main program with its companions, the graphs program and
// the help, taken from another program directory laid out as an installed
// copy (PROGRAM_DIR/odovag60, PROGRAM_DIR/../share/odova/odova60.html):
//     companions_driver PROGRAM_DIR DATA_DIR
// It writes a data directory with one vehicle (so no first-start window
// opens), starts the main program on it, opens the help and chooses
// "&Graphs...", which starts PROGRAM_DIR/odovag60 for real and leaves it
// running. Every message and window the program shows is printed to standard
// error and fails the run, and so does a help page opened anywhere else or a
// main window without the program's icon.

#include "core/AppState.h"
#include "core/DataDirectory.h"
#include "core/MessageService.h"
#include "core/ProgramLauncher.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/ui/ModalWindow.h"
#include "core/ui/ProgramIdentity.h"
#include "main_window/MainWindow.h"
#include "main_window/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QUrl>
#include <QWindow>
#include <cstdio>

using namespace odova;

namespace {

int problems = 0;

void report(const QString& text)
{
    ++problems;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Finds the companion programs in the given directory and starts them as the
// program does.
class CompanionsLauncher : public ProgramLauncher {
public:
    explicit CompanionsLauncher(QString directory) : m_directory(std::move(directory)) { setCurrent(this); }
    ~CompanionsLauncher() override { setCurrent(nullptr); }
    CompanionsLauncher(const CompanionsLauncher&) = delete;
    CompanionsLauncher& operator=(const CompanionsLauncher&) = delete;

    QString programDirectory() const override { return m_directory; }

private:
    QString m_directory;
};

// Takes the pages the program asks the desktop to open.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> pages;

public slots:
    void open(const QUrl& url) { pages << url; }
};

// One vehicle, shown at start, and no About window.
void writeSettings()
{
    AppState state;
    const QStringList vehicle{"CAR", "My Car", "12000", "1/1/2026", "Mile"};
    for (int item = 0; item < vehicle.size(); ++item) {
        state.settings.setEntry(entry::BaseName + item, vehicle[item]);
        state.settings.setEntry(entry::LastBaseName + item, vehicle[item]);
    }
    state.settings.setEntry(entry::StartVehicle, "1");
    state.settings.setEntry(entry::StartCategory, "1");
    state.settings.setEntry(entry::HideAboutAtStart, "1");
    SaveSettings(state);
}

void trigger(MainWindow& window, const QString& item)
{
    if (QAction* action = window.findChild<QAction*>(item))
        action->trigger();
    else
        report(QStringLiteral("no menu item ") + item);
}

void reportEveryMessageAndWindow()
{
    MessageService::setResponder([](const QString& text, int style, const QString& caption) {
        report(QStringLiteral("message \"") + caption + QStringLiteral("\": ") + text);
        return MessageService::defaultAnswer(style);
    });
    setModalRunner([](QDialog& window) {
        report(QStringLiteral("window opened: ") + window.objectName());
        return int(QDialog::Rejected);
    });
}

// "Help & Info." opens the page installed beside the program directory.
void checkHelp(MainWindow& window, const QString& programs)
{
    PageRecorder desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    trigger(window, QStringLiteral("MVHelp"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QUrl help =
        QUrl::fromLocalFile(QDir::cleanPath(programs + QStringLiteral("/../share/odova/odova60.html")));
    if (desktop.pages != QList<QUrl>{help})
        report(QStringLiteral("help pages opened: ") +
               QUrl::toStringList(desktop.pages).join(QLatin1Char(' ')) + QStringLiteral(", not ") +
               help.toString());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    identifyProgram();
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: companions_driver PROGRAM_DIR DATA_DIR\n");
        return 2;
    }
    const QString programs = QDir(arguments[1]).absolutePath();
    const QString data = QDir(arguments[2]).absolutePath();
    reportEveryMessageAndWindow();
    CompanionsLauncher launcher(programs);
    if (!enterDataDirectory(data)) {
        report(QStringLiteral("cannot use the data directory ") + data);
        return 1;
    }
    writeSettings();
    MainProgram program;
    if (!program.StartMainProgram({QStringLiteral("odova60"), QStringLiteral("--data-dir"), data})) {
        report(QStringLiteral("the main program did not start"));
        return 1;
    }
    if (program.window()->windowHandle()->icon().isNull())
        report(QStringLiteral("the main window shows no icon"));
    checkHelp(*program.window(), programs);
    trigger(*program.window(), QStringLiteral("MGraphs"));
    return problems == 0 ? 0 : 1;
}

#include "CompanionsDriver.moc"
