/*
 * Reads the source whole into memory before the target is opened, then writes it through a
 * QSaveFile.
 */
#include "import/FileCopy.h"

#include "core/OdovaError.h"

#include <QFile>
#include <QSaveFile>

namespace odova {

void copyFileOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw OdovaError(in.exists() ? OdovaError::FileAccess : OdovaError::FileNotFound);
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even after a read error, so without this test a shortened copy
    // could be committed.
    if (in.error() != QFileDevice::NoError)
        throw OdovaError(OdovaError::DeviceIO);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw OdovaError(OdovaError::PermissionDenied);
    if (out.write(bytes) != bytes.size() || !out.commit())
        throw OdovaError(OdovaError::DeviceIO);
}

} // namespace odova
