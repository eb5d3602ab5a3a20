#include "import/ImportRun.h"

#include "core/AppState.h"
#include "core/ErrorReport.h"
#include "core/Hourglass.h"
#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "import/ImportSteps.h"

namespace odova {

void RunImport(AppState& state, const ImportRequest& request, QDate today, const ImportStatus& status)
{
    Hourglass hourglass;
    int location = 0;
    try {
        const ImportContext context{state, request, today, status, OldFileFinder()};
        location = 1;
        importSettings(context);
        letWindowRepaint();
        location = 2;
        const bool listConverted = importVehicleList(context);
        letWindowRepaint();
        location = 3;
        importVehicleData(context, listConverted);
        letWindowRepaint();
        location = 4;
        importColumnWidths(context);
        letWindowRepaint();
    } catch (...) {
        ReportError(QStringLiteral("Error importing %1 data").arg(versionTag(request.version)),
                    OdovaError::current(), location, 0, 0, MessageService::Exclamation);
    }
    state.settings.setEntry(entry::BaseName, QString());
}

} // namespace odova
