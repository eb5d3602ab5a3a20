// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/PrinterName.h"

#include <QPrinter>

namespace odova {

// The output format decides first: a PDF printer is described by its file, never by its printer
// name, and "None" stands in for whichever of the two is empty.
QString printerName(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty() ? QStringLiteral("None")
                                                  : QStringLiteral("PDF: ") + printer.outputFileName();
    return printer.printerName().isEmpty() ? QStringLiteral("None") : printer.printerName();
}

} // namespace odova
