// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QMap>
#include <QString>

class QDialog;

namespace odova::test {

// The text of a PDF file as pdftotext (poppler-utils) lays it out; empty
// when the tool is missing or the file cannot be read.
QString pdfText(const QString& path);
// Whether pdftotext is installed.
bool havePdfToText();
// The document information pdfinfo (poppler-utils) reads from a PDF file,
// by field ("Title", "Creator", ...).
QMap<QString, QString> pdfInfo(const QString& path);

// Answers a print dialog as the user choosing a PDF file at path; the file
// the dialog proposed is kept when asked.
void answerWithPdfFile(QDialog& printDialog, const QString& path, QString* proposed = nullptr);

} // namespace odova::test
