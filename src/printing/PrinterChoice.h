// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/DocumentName.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace odova {

class PrintSurface;

// The printer of this run: the system's default printer until the user
// chooses another, or a PDF file, in the print dialog. Its surface keeps the
// printer font from one printout to the next.
class PrinterChoice {
public:
    PrinterChoice();
    // A fixed surface under a fixed name ("None" for no printer), as tests use.
    PrinterChoice(std::unique_ptr<PrintSurface> surface, QString name);
    ~PrinterChoice();
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;

    // The one the program prints with.
    static PrinterChoice& current();
    // Makes another choice current while it lives (nothing: the system's).
    static void setCurrent(PrinterChoice* choice);

    // The printer's name, "PDF: " and the file for a PDF file, "None" when
    // there is no printer.
    QString name() const { return m_name; }
    PrintSurface& surface() { return *m_surface; }
    // What the next printouts are: their jobs are named after it, and the
    // print dialog proposes its PDF file.
    void setDocument(const DocumentName& document);
    // Opens the print dialog (through the modal window service); false when
    // it is cancelled. The font carries over to the printer chosen.
    bool choose(QWidget* parent);

private:
    void adoptPrinter();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintSurface> m_surface;
    QString m_name;
    DocumentName m_document;
};

// The current printer's name; "None" when there is none.
QString GetDefaultPrinterName();

} // namespace odova
