// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/MessageBoxPresenter.h"
#include "core/ui/ProgramIdentity.h"
#include "main_window/StartUp.h"

#include <QApplication>

// Creates the Qt application first, sets the program's identity and message box presenter, then
// returns runMainProgram's result as the exit code.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    odova::identifyProgram();
    odova::installMessageBoxPresenter();
    return odova::runMainProgram(app);
}
