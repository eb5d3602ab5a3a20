// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/ImportRun.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/Operation.h"
#include "import/ImportSteps.h"

namespace odova {

namespace {

constexpr int kFinishLocation = 5;

// Puts what the run made in place; when a file could not be written, none
// is, the steps that had made changes end with "Error" and the user is
// told that today's data stay.
void finishImport(const ImportContext& context)
{
    if (!context.pending.failed()) {
        context.pending.apply(context.state);
        return;
    }
    for (const ImportStep step : context.pending.changedSteps())
        context.say(step, QStringLiteral("Error"));
    tellUser(QStringLiteral("Not every file of the %1 import could be written, so nothing was imported: "
                            "your data are as they were before the import.")
                 .arg(context.tag()));
}

} // namespace

void RunImport(AppState& state, const ImportRequest& request, QDate today, const ImportStatus& status)
{
    Hourglass hourglass;
    PendingImport pending;
    Operation import(QStringLiteral("Error importing %1 data").arg(versionTag(request.version)));
    import.reportAs(MessageService::Exclamation);
    import.run([&] {
        const ImportContext context{state, request, today, status, OldFileFinder(), pending};
    import.at(1);
    importSettings(context);
    letWindowRepaint();
    import.at(2);
    const ListOutcome list = importVehicleList(context);
    letWindowRepaint();
    import.at(3);
    importVehicleData(context, list);
    letWindowRepaint();
    import.at(4);
    importColumnWidths(context);
    letWindowRepaint();
    import.at(kFinishLocation);
    finishImport(context);
});
state.settings.setEntry(entry::BaseName, QString());
} // namespace odova

} // namespace odova
