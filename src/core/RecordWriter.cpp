#include "core/RecordWriter.h"

#include "core/Numbers.h"
#include "core/OdovaError.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace odova {

namespace {

// Number for a save that could not start, from the errno the open left.
OdovaError::Number openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OdovaError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return OdovaError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return OdovaError::DiskFull;
    default:
        return OdovaError::FileAccess;
    }
}

// Number for a save whose bytes did not reach the disk.
OdovaError::Number writeFailure(int error)
{
    return (error == ENOSPC || error == EDQUOT) ? OdovaError::DiskFull : OdovaError::DeviceIO;
}

// A rename reaches the disk only with its directory: syncing the directory
// makes a save that is reported done survive a power loss. A file system
// that cannot sync directories (EINVAL) gives no more than it has.
void syncDirectoryOf(const QString& path)
{
    const QByteArray directory = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw OdovaError(writeFailure(errno));
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL)
        throw OdovaError(writeFailure(error));
}

} // namespace

void RecordWriter::separate()
{
    if (m_recordStarted)
        m_contents += u',';
    m_recordStarted = true;
}

void RecordWriter::text(QStringView value)
{
    // The separator, the quotes and the text go in at once (the contents
    // grow geometrically). Items are not escaped: a double quote would end
    // the item early and shift every item after it, so it is stored as an
    // apostrophe instead.
    const qsizetype start = m_contents.size();
    const bool separated = m_recordStarted;
    m_recordStarted = true;
    m_contents.resize(start + (separated ? 1 : 0) + value.size() + 2);
    QChar* out = m_contents.data() + start;
    if (separated)
        *out++ = u',';
    *out++ = u'"';
    for (const QChar c : value)
        *out++ = c == u'"' ? QChar(u'\'') : c;
    *out = u'"';
}

void RecordWriter::number(double value)
{
    separate();
    m_contents += plainNumber(value);
}

void RecordWriter::empty()
{
    separate();
}

void RecordWriter::endRecord()
{
    m_contents += QLatin1String("\r\n");
    m_recordStarted = false;
}

void RecordWriter::save(const QString& path) const
{
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only once everything is written and synced; on any failure
    // the temporary file is removed and the target stays as it was. Failures
    // are told apart by errno, read right after the call that failed. A
    // directory that cannot be synced after the rename fails the save: the
    // new file is in place, but not known to be on disk.
    if (path.isEmpty())
        throw OdovaError(OdovaError::BadFileName);
    if (QFileInfo(path).isDir())
        throw OdovaError(OdovaError::FileAccess);

    const QByteArray bytes = encodeFileText(m_contents);
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw OdovaError(openFailure(errno));

    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        throw OdovaError(writeFailure(error));
    }

    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        if (file.error() == QFileDevice::RenameError)
            throw OdovaError(openFailure(error));
        throw OdovaError(writeFailure(error));
    }
    syncDirectoryOf(path);
}

} // namespace odova
