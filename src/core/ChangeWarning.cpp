// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ChangeWarning.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"

namespace odova {

int ChangeWarning(AppState& state)
{
    int location = 0;
    int answer = 0;
    try {
        location = 1;
        if (state.mainWindow) {
            state.mainWindow->commitPendingEdit();
            letWindowRepaint();
        }
        location = 2;
        if (!state.unsavedChanges)
            return 0;
        location = 3;
        answer = MessageService::show(
            QStringLiteral("Data has changed, but has not been saved.  Continue anyway?"),
            MessageService::YesNoQuestion, QStringLiteral("Caution"));
        if (answer == MessageService::Yes)
            state.unsavedChanges = false;
        return answer;
    } catch (...) {
        ReportError(QStringLiteral("Error with change warning"), OdovaError::current(), location, answer);
        return 0;
    }
}

} // namespace odova
