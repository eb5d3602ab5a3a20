// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "main_window/StartUp.h"

#include "core/AppState.h"
#include "core/CommitJournal.h"
#include "core/ConflictCopies.h"
#include "core/DataDirectory.h"
#include "core/DataFiles.h"
#include "core/DataFolderAccess.h"
#include "core/DataFolderLock.h"
#include "core/DataFolderWatch.h"
#include "core/ErrorReport.h"
#include "core/FileExists.h"
#include "core/LeftoverSaveFiles.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "core/SettingsFiles.h"
#include "core/ui/ModalWindow.h"
#include "import/OldFiles.h"
#include "import/UpgradeDetect.h"
#include "main_window/CategoryGrid.h"
#include "main_window/MainWindow.h"
#include "setup/WelcomeIntro.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <functional>

namespace odova {

namespace {

bool checkNotRoot(const QString& dataDirectory)
{
    if (!isRootDirectory(dataDirectory))
        return true;
    MessageService::show(
        QStringLiteral("Sorry, but Odova may not be run in the 'root' directory (") +
            QDir::toNativeSeparators(dataDirectory) +
            QStringLiteral(").  Please create a new directory (Win3.1) or folder (Win95/98), "
                           "move all the Odova files into it, and then run it from there"),
        MessageService::Critical, QStringLiteral("Running from Root Directory Error"));
    return false;
}

// The folder in use by another Odova: the user opens it read-only or quits.
bool openInUseFolder(const QString& dataDirectory, const DataFolderLock& lock)
{
    const int answer = MessageService::show(
        QStringLiteral("The data folder ") + QDir::toNativeSeparators(dataDirectory) +
            QStringLiteral(" is in use by another Odova") + lock.holder() +
            QStringLiteral(
                ".\n\nDo you want to open it read-only?  You can look at everything, but nothing can "
                "be saved, imported or set up.  Choose No to quit."),
        MessageService::YesNoExclamation, programTitle());
    return answer == MessageService::Yes;
}

// One step of the start: a failure is reported and the start goes on.
void runStartStep(qint64 location, const std::function<void()>& step)
{
    Operation start(QStringLiteral("Error starting Odova"));
    start.at(location);
    start.run(step);
}

} // namespace

void DetectFirstStartOrUpgrade(AppState& state)
{
    try {
        // Something else in the settings file's place is no first start:
        // loading the settings reports it.
        if (FileExists(kSettingsFile) || IsNotAFile(kSettingsFile))
            return;
        // An earlier version's settings file: the user may be upgrading.
        if (!earlierVersionSettingsFile().isEmpty()) {
            // An import keeps the printed widths and the widths it does not
            // convert: today's file, or the defaults.
            LoadColumnWidths(state);
            UpgradeDetect detect(state);
            openModal(detect);
            return;
        }
        WelcomeIntro welcome(state);
        openModal(welcome);
    } catch (...) {
        ReportError(QStringLiteral("Error checking for upgrade condition"), OdovaError::current(), 1);
    }
}

void ReloadChangedFiles(AppState& state)
{
    ReloadChangedSettingsFiles(state);
    ReloadChangedCategory(state);
}

bool CheckEnvironment(const QString& dataDirectory)
{
    return checkNotRoot(dataDirectory);
}

MainProgram::MainProgram() : m_state(std::make_unique<AppState>()) {}

void MainProgram::watchDataFolder()
{
    const auto files = [this] {
        return QStringList{kSettingsFile, kColumnWidthFile, m_state->categoryFile.path};
    };
    // An open window may hold the table or the settings, and a cell being
    // edited belongs to the table shown: their end is awaited.
    const auto changed = [this] {
        if (QApplication::activeModalWidget() || m_window->grid()->isEditing())
            m_watch->retryLater();
        else
            ReloadChangedFiles(*m_state);
    };
    m_watch = std::make_unique<DataFolderWatch>(files, changed);
}

MainProgram::~MainProgram()
{
    setDataFolderReadOnly(false);
}

bool MainProgram::takeDataFolder(const QString& dataDirectory)
{
    m_lock = std::make_unique<DataFolderLock>();
    const bool heldByOther = m_lock->take() == DataFolderLock::HeldByOther;
    if (heldByOther && !openInUseFolder(dataDirectory, *m_lock))
        return false;
    setDataFolderReadOnly(heldByOther);
    return true;
}

bool MainProgram::StartMainProgram(const QStringList& arguments)
{
    const QString dataDirectory = chooseDataDirectory(arguments, QProcessEnvironment::systemEnvironment());
    if (!CheckEnvironment(dataDirectory))
        return false;
    if (!enterDataDirectory(dataDirectory)) {
        MessageService::show(QStringLiteral("Odova cannot use the data folder ") +
                                 QDir::toNativeSeparators(dataDirectory) +
                                 QStringLiteral(": it cannot be created or opened."),
                             MessageService::Critical, programTitle());
        return false;
    }
    if (!takeDataFolder(dataDirectory))
        return false;
    // What saves killed on the way left: an import's commit is finished
    // first, whose temporary files the clean-up would take for leftovers. A
    // folder another Odova holds may be in the middle of a save: left alone.
    if (!isDataFolderReadOnly())
        runStartStep(1, [] {
            CompleteInterruptedCommit();
            RemoveLeftoverSaveFiles();
        });
    runStartStep(1, [this] { ReportNewConflictCopies(m_state->namedConflictCopies); });
    runStartStep(2, [this] { DetectFirstStartOrUpgrade(*m_state); });
    runStartStep(3, [this] { LoadSettings(*m_state); });
    // The window shows once it is set up, so that its first paint draws the
    // table; a window opened over it on the way shows it first.
    runStartStep(4, [this] { m_window = std::make_unique<MainWindow>(*m_state); });
    if (!m_window)
        return false;
    runStartStep(5, [this] { LoadColumnWidths(*m_state); });
    runStartStep(6, [this] {
        if (!m_state->settings.flag(entry::HideAboutAtStart)) {
            m_window->show();
            m_window->OpenAbout();
        }
    });
    runStartStep(7, [this] { m_window->SetDefaultWindow(); });
    runStartStep(8, [this] { m_window->SetWindow(); });
    m_window->show();
    holdLoadedSettingsFiles(*m_state);
    watchDataFolder();
    return true;
}

// The program object lives in this frame, so the state and the window outlast the event loop and
// are gone before the caller's QApplication. A refused start gives exit code 1 without entering
// the loop.
int runMainProgram(QApplication& app)
{
    MainProgram program;
    if (!program.StartMainProgram(app.arguments()))
        return 1;
    return app.exec();
}

} // namespace odova
