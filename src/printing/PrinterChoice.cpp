// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "printing/PrinterChoice.h"

#include "core/ErrorReport.h"
#include "core/OdovaError.h"
#include "core/ui/PrinterDialog.h"
#include "printing/PrinterSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace odova {

namespace {

// Holds the printer in use, the surface that draws on it and the name shown for it. current()
// returns the installed choice, or else a system one. adoptPrinter() rebuilds surface and name
// from the QPrinter, both at the start and after an accepted print dialog, so a reference got from
// surface() does not outlive a successful choose().
const QString kNoPrinter = QStringLiteral("None");

PrinterChoice*& installed()
{
    static PrinterChoice* choice = nullptr;
    return choice;
}

} // namespace

PrinterChoice::PrinterChoice() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull())
        m_printer->setPrinterName(system.printerName());
    adoptPrinter();
}

PrinterChoice::PrinterChoice(std::unique_ptr<PrintSurface> surface, QString name)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_surface(std::move(surface)),
      m_name(std::move(name))
{
}

// Defined here because unique_ptr needs the complete QPrinter to delete it, and the header only
// declares that class.
PrinterChoice::~PrinterChoice() = default;

PrinterChoice& PrinterChoice::current()
{
    if (installed())
        return *installed();
    // Built on first use, so the system's printer is not looked up while another choice is
    // installed.
    static PrinterChoice system;
    return system;
}

void PrinterChoice::setCurrent(PrinterChoice* choice)
{
    // Only the pointer is kept, so it must be reset before that choice is destroyed.
    installed() = choice;
}

void PrinterChoice::setDocument(const DocumentName& document)
{
    m_document = document;
    nameJobs(*m_printer, document);
}

bool PrinterChoice::choose(QWidget* parent)
{
    // Pages already drawn are sent off before the dialog can change the printer beneath them.
    m_surface->endJob();
    if (!openPrintDialog(*m_printer, m_document, parent, QStringLiteral("PrintDialog")))
        return false;
    // Read before adoptPrinter() replaces the surface. If the new printer refuses either value,
    // its surface keeps its own.
    const QString font = m_surface->fontName();
    const double size = m_surface->fontSize();
    adoptPrinter();
    m_surface->setFontName(font);
    m_surface->setFontSize(size);
    return true;
}

// Qt gives a PDF file no printer name, which would read as no printer.
void PrinterChoice::adoptPrinter()
{
    m_surface = std::make_unique<PrinterSurface>(*m_printer);
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        m_name = QStringLiteral("PDF: ") + m_printer->outputFileName();
    else if (!m_printer->printerName().isEmpty())
        m_name = m_printer->printerName();
    else
        m_name = kNoPrinter;
}

QString GetDefaultPrinterName()
{
    try {
        return PrinterChoice::current().name();
    } catch (...) {
        ReportError(QStringLiteral("Error getting printer name"), OdovaError::current(), 1);
        return kNoPrinter;
    }
}

} // namespace odova
