// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ProgramLauncher.h"

#include <QCoreApplication>
#include <QProcess>

namespace odova {

namespace {

// Starts companion programs through QProcess, by way of a launcher that can be replaced at run
// time.
ProgramLauncher*& installed()
{
    static ProgramLauncher* launcher = nullptr;
    return launcher;
}

} // namespace

QString ProgramLauncher::programDirectory() const
{
    return QCoreApplication::applicationDirPath();
}

bool ProgramLauncher::startDetached(const QString& program, const QStringList& arguments, QString& errorText)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return true;
    // The text is written only on failure; after a successful start the caller's string is
    // unchanged.
    errorText = process.errorString();
    return false;
}

ProgramLauncher& ProgramLauncher::current()
{
    static ProgramLauncher real;
    // Looked up on every call, so setCurrent takes effect at once. The installed launcher is not
    // owned and must outlive its use.
    return installed() ? *installed() : real;
}

void ProgramLauncher::setCurrent(ProgramLauncher* launcher)
{
    installed() = launcher;
}

} // namespace odova
