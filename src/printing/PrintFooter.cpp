#include "printing/PrintFooter.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "printing/PrintSurface.h"
#include "setup/ProgramVersion.h"

namespace odova {

namespace {
constexpr double kFooterSize = 8;
} // namespace

QString footerText()
{
    return QStringLiteral("Odova Vehicle Manager, V") + QLatin1String(kVersionText);
}

void printFooter(PrintSurface& surface, int lines, int gap)
{
    SetPrinterFont(surface, kFooterSize, false);
    surface.drawText(0, surface.pageHeight() - lines * surface.textHeight() - gap, footerText());
}

void SetPrinterFont(PrintSurface& surface, double size, bool bold)
{
    surface.setBold(bold);
    surface.setUnderline(false);
    if (!surface.setFontSize(size))
        ReportError(
            QStringLiteral("Error setting printer font"),
            OdovaError(OdovaError::InvalidValue, QStringLiteral("The printer refuses this font size")), 1,
            int(size));
}

} // namespace odova
