// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrintFooter.h"

#include "core/ProgramVersion.h"
#include "printing/PrintSurface.h"
#include "printing/PrinterFont.h"

namespace odova {

namespace {
// Builds the line with program name and version and prints it at the left, measured up from the
// page bottom.
constexpr double kFooterSize = 8;
} // namespace

QString footerText()
{
    return QStringLiteral("Odova Vehicle Manager, V") + QLatin1String(kVersionText);
}

void printFooter(PrintSurface& surface, int lines, int gap)
{
    // Set first, so that textHeight() below measures the footer's own font.
    SetPrinterFont(surface, kFooterSize, false);
    surface.drawText(0, surface.pageHeight() - lines * surface.textHeight() - gap, footerText());
}

} // namespace odova
