// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/PdfText.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace odova::test {

namespace {

// Returns standard output only: the exit code is not looked at, and a tool that cannot start gives
// an empty string.
QString output(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString& path)
{
    // The final "-" sends the text to standard output, where output() picks it up.
    return output(QStringLiteral("pdftotext"), {"-layout", path, "-"});
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QMap<QString, QString> pdfInfo(const QString& path)
{
    QMap<QString, QString> fields;
    for (const QString& line : output(QStringLiteral("pdfinfo"), {path}).split('\n')) {
        // Splits at the first colon only, so "CreationDate: Mon 10:20:30" gives "CreationDate" and
        // "Mon 10:20:30". Lines without a colon are skipped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

void answerWithPdfFile(QDialog& printDialog, const QString& path, QString* proposed)
{
    if (proposed)
        *proposed = printDialog.findChild<QLineEdit*>("filename")->text();
    // The cast is unchecked, so the caller must pass a QPrintDialog.
    QPrinter* printer = static_cast<QPrintDialog&>(printDialog).printer();
    // Set explicitly so that a path without a .pdf suffix still gives a PDF.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printDialog.done(QDialog::Accepted);
}

} // namespace odova::test
