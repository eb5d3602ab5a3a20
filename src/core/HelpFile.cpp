#include "core/HelpFile.h"

#include <QCoreApplication>
#include <QDir>

namespace odova {

QString helpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("odova60.html"));
}

} // namespace odova
