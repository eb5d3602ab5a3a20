/*
 * Runs pdftotext with "-" as its output file, so the text arrives on standard output and is
 * decoded as UTF-8.
 */
#include "testsupport/PdfText.h"

#include <QProcess>
#include <QStandardPaths>

namespace odova::test {

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace odova::test
