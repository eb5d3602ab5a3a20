// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QApplication;

namespace odova {

class GraphWindow;
struct GraphState;

// One run of the graphs program: the check that the main program started
// it, the settings and graph defaults, the graph window and the selection
// window over it. Error reports carry the graphs program's caption while it
// lives. Tests drive it without an event loop of its own.
class GraphsProgram {
public:
    GraphsProgram();
    ~GraphsProgram();
    GraphsProgram(const GraphsProgram&) = delete;
    GraphsProgram& operator=(const GraphsProgram&) = delete;

    // Start-up up to the selection window; false when the program must end.
    bool start(const QStringList& arguments);

    GraphState& state() { return *m_state; }
    GraphWindow* window() { return m_window.get(); }

private:
    bool ReadSettings();

    std::unique_ptr<GraphState> m_state;
    std::unique_ptr<GraphWindow> m_window;
    QString m_previousErrorCaption;
};

// The command line less "--data-dir DIR" (and the program's own name),
// joined by blanks, reads as the number 1: the main program started it.
bool startedByMainProgram(const QStringList& arguments);

// Runs the graphs program until its window closes; the exit code.
int runGraphsProgram(QApplication& app);

} // namespace odova
