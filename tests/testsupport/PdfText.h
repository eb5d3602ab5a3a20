#pragma once

#include <QString>

namespace odova::test {

// The text of a PDF file as pdftotext (poppler-utils) lays it out; empty
// when the tool is missing or the file cannot be read.
QString pdfText(const QString& path);
// Whether pdftotext is installed.
bool havePdfToText();

} // namespace odova::test
