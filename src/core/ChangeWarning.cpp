// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ChangeWarning.h"

#include "core/AppState.h"
#include "core/Hourglass.h"
#include "core/MainWindowLink.h"
#include "core/MessageService.h"
#include "core/Operation.h"

namespace odova {

// Settles whether unsaved edits may be given up, in a fixed order: commit the pending edit, test
// the unsaved flag, then ask. The steps run inside an Operation, and a run that does not succeed
// returns 0 even if an answer was already set.
int ChangeWarning(AppState& state)
{
    int answer = 0;
    Operation warn(QStringLiteral("Error with change warning"));
    warn.naming(answer);
    const bool asked = warn.run([&] {
        warn.at(1);
        if (state.mainWindow) {
            state.mainWindow->commitPendingEdit();
            letWindowRepaint();
        }
        warn.at(2);
        // Tested only after the commit, so that an edit still open in the grid can count as a
        // change.
        if (!state.unsavedChanges)
            return;
        warn.at(3);
        answer = MessageService::show(
            QStringLiteral("Data has changed, but has not been saved.  Continue anyway?"),
            MessageService::YesNoQuestion, QStringLiteral("Caution"));
        if (answer == MessageService::Yes)
            state.unsavedChanges = false;
    });
    return asked ? answer : 0;
}

} // namespace odova
