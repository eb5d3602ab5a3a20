// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/DocumentName.h"

#include <QString>

class QPrinter;
class QWidget;

namespace odova {

// The PDF file the print dialog proposes for a document: its file name
// beside the PDF file printed to last, else in the user's documents folder
// (the home folder when there is none).
QString proposedPdfPath(const DocumentName& document, const QString& lastPdfFile);

// Names the printer's next jobs after the document ("My Car: Fuel", the
// title of a PDF file), with the program as their creator.
void nameJobs(QPrinter& printer, const DocumentName& document);

// The print dialog over `parent`, opened through the modal window service,
// its PDF file proposed for the document. True when it is accepted.
bool openPrintDialog(QPrinter& printer, const DocumentName& document, QWidget* parent,
                     const QString& objectName);

} // namespace odova
