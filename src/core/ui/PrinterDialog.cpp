// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/ui/PrinterDialog.h"

#include "core/ErrorReport.h"
#include "core/ui/ModalWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace odova {

namespace {

// Proposes where a PDF goes and runs the print dialog with that path filled in. openPrintDialog
// asks the printer for its last PDF file and hands it to proposedPdfPath, which keeps only the
// folder and takes the file name from the document. nameJobs works apart from the dialog and only
// sets names on the printer.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty path is ruled out first because QDir reads it as the current folder, which would
    // pass the exists() test.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString lastPdfFile(const QPrinter& printer)
{
    // Empty for a printer not set to PDF output, which sends the proposal to the documents folder.
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

} // namespace

QString proposedPdfPath(const DocumentName& document, const QString& lastPdfFile)
{
    const QString folder = lastPdfFile.isEmpty() ? documentsFolder() : QFileInfo(lastPdfFile).absolutePath();
    return QDir(folder).filePath(document.fileName(QStringLiteral("pdf")));
}

void nameJobs(QPrinter& printer, const DocumentName& document)
{
    printer.setDocName(document.title());
    printer.setCreator(programTitle());
}

bool openPrintDialog(QPrinter& printer, const DocumentName& document, QWidget* parent,
                     const QString& objectName)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(objectName);
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    // Qt would propose "print.pdf" in the current folder, the program's
    // hidden data folder.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        file->setText(proposedPdfPath(document, lastPdfFile(printer)));
    return openModal(dialog) == QDialog::Accepted;
}

} // namespace odova
