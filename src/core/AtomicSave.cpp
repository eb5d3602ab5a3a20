#include "core/AtomicSave.h"

#include "core/OdovaError.h"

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

} // namespace

// Syncing the directory makes a save that is reported done survive a power
// loss. A file system that cannot sync directories (EINVAL) gives no more
// than it has.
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

PendingSave::PendingSave(const QString& path, std::unique_ptr<QSaveFile> file)
    : m_path(path), m_file(std::move(file))
{
}

PendingSave::PendingSave(PendingSave&&) noexcept = default;
PendingSave& PendingSave::operator=(PendingSave&&) noexcept = default;
// QSaveFile removes its temporary file when it ends uncommitted.
PendingSave::~PendingSave() = default;

void PendingSave::commit()
{
    // QSaveFile syncs again before it renames: the data are already on disk,
    // so what is left to fail is the rename. errno is read right after.
    errno = 0;
    if (!m_file->commit()) {
        const int error = errno;
        if (m_file->error() == QFileDevice::RenameError)
            throw OdovaError(openFailure(error));
        throw OdovaError(writeFailure(error));
    }
}

PendingSave prepareAtomicSave(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only on commit; on any failure, or when it ends uncommitted,
    // the temporary file is removed and the target stays as it was. Failures
    // are told apart by errno, read right after the call that failed.
    if (path.isEmpty())
        throw OdovaError(OdovaError::BadFileName);
    if (QFileInfo(path).isDir())
        throw OdovaError(OdovaError::FileAccess);

    auto file = std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly))
        throw OdovaError(openFailure(errno));

    // Synced here, so that a batch of saves fails before any file is renamed.
    errno = 0;
    if (file->write(bytes) != bytes.size() || !file->flush() || ::fsync(file->handle()) != 0) {
        const int error = errno;
        file->cancelWriting();
        throw OdovaError(writeFailure(error));
    }
    return PendingSave(path, std::move(file));
}

void saveAtomically(const QString& path, const QByteArray& bytes)
{
    // A directory that cannot be synced after the rename fails the save: the
    // new file is in place, but not known to be on disk.
    prepareAtomicSave(path, bytes).commit();
    syncDirectoryOf(path);
}

} // namespace odova
