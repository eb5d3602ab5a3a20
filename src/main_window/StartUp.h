// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;

namespace odova {

struct AppState;
class DataFolderLock;
class DataFolderWatch;
class MainWindow;

// The check the program cannot work without: a data directory that is not
// the root of a file system. Shows the refusal and returns false when it
// fails. No regional setting is refused: numbers are in the program's own
// form and dates are converted at the screen.
bool CheckEnvironment(const QString& dataDirectory);

// On a first start (no settings file of this or an earlier version) the
// Welcome window opens.
void DetectFirstStartOrUpgrade(AppState& state);

// Loads the settings, the column widths and the table shown again when
// their files changed on disk and the program holds no edits of them.
void ReloadChangedFiles(AppState& state);

// One run of the main program: the checks, the settings and the main
// window. Tests drive it without an event loop of its own.
class MainProgram {
public:
    MainProgram();
    ~MainProgram();
    MainProgram(const MainProgram&) = delete;
    MainProgram& operator=(const MainProgram&) = delete;

    // Start-up up to the window waiting for the user; false when the
    // program must end at once. From then on, a file another program
    // changes is loaded again quietly while this one holds no edits of it.
    bool StartMainProgram(const QStringList& arguments);

    AppState& state() { return *m_state; }
    MainWindow* window() { return m_window.get(); }

private:
    // Holds the data folder, or asks whether to open it read-only when
    // another Odova holds it; false when the user quits.
    bool takeDataFolder(const QString& dataDirectory);
    void watchDataFolder();

    std::unique_ptr<DataFolderLock> m_lock;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<DataFolderWatch> m_watch;
};

// Runs the main program until its window closes; the exit code.
int runMainProgram(QApplication& app);

} // namespace odova
