/*
 * Tries the date order on a sample before an import starts, and answers false both when the sample
 * fails and when the test itself throws. Either way the user has been told by then, so a caller
 * can just stop.
 */
#include "import/ImportDateCheck.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/Regional.h"

namespace odova {

bool CheckImportDateFormat(QDate today)
{
    try {
        // The sample works because 31 can be no month; a date such as 01/02/97 would read in
        // either order.
        if (RegionalSettings::current().parseDate(QStringLiteral("12/31/97"), today))
            return true;
        tellUser(QStringLiteral(
            "In order to properly process the import, the Windows' International settings for date format "
            "must "
            "be set to month/day/year.  Currently, it does not appear to be set that way.  Please exit "
            "Odova, "
            "check/modify the setting, restart Odova, and then complete the import.  After the import is "
            "completed, the date format may be changed to anything (and Odova will follow it).  If the "
            "problem "
            "persists, please contact Quillon Software."));
    } catch (...) {
        // Has to run inside the handler, where the exception being handled is still current.
        const OdovaError error = OdovaError::current();
        tellUser(QStringLiteral("Error checking date format for data imports:  ") + error.text() +
                 QStringLiteral(" (Error #") + QString::number(error.number()) + QStringLiteral("-1"));
    }
    return false;
}

} // namespace odova
