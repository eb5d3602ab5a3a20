// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>
#include <QStringList>

namespace odova {

// Starts the programs that run beside this one, without waiting for them.
// Tests install their own launcher to record the starts instead.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Where this program's companion files lie: the program's own directory.
    virtual QString programDirectory() const;
    // Starts a program with an argument list, never through a shell. False
    // with the platform's text when it cannot be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments, QString& errorText);

    static ProgramLauncher& current();
    // nullptr restores the real launcher.
    static void setCurrent(ProgramLauncher* launcher);
};

} // namespace odova
