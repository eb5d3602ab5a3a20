// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/AtomicSave.h"

#include "core/FileExists.h"
#include "core/OdovaError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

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

// A save replaces only a file: a folder, device or pipe in its place stays
// as it is. A link is followed only to a file, so that a link to a device
// (as /dev/null) is never replaced by a file, nor a file made where a link
// leads nowhere.
void checkSaveTarget(const QString& path)
{
    if (path.isEmpty())
        throw OdovaError(OdovaError::BadFileName);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.isFile())
        throw OdovaError(OdovaError::NotAFile, path + QStringLiteral(" is a link to ") +
                                                   info.symLinkTarget() +
                                                   QStringLiteral(", which is not a file"));
    if (IsNotAFile(path))
        throw OdovaError::notAFile(path);
}

// The target's name, a point and six letters: the names the leftover
// clean-up knows (those of QSaveFile, which earlier saves used).
QString temporaryNameFor(const QString& path)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString name = path + u'.';
    for (int letter = 0; letter < 6; ++letter)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return name;
}

// The file a save replaces: a link (checked to lead to a file) is saved
// through, to the file at the end of its chain.
QString savedPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

// Creates a temporary file of a new name beside the target, for writing.
QString openTemporaryFor(const QString& path, QFile& file)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        file.setFileName(temporaryNameFor(path));
        errno = 0;
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file.fileName();
        if (errno != EEXIST)
            throw OdovaError(openFailure(errno));
    }
    throw OdovaError(OdovaError::FileAccess);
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

StagedSave::StagedSave(const QString& path, const QString& temporary) : m_path(path), m_temporary(temporary)
{
}

StagedSave::StagedSave(StagedSave&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::exchange(other.m_temporary, QString()))
{
}

StagedSave& StagedSave::operator=(StagedSave&& other) noexcept
{
    if (this != &other) {
        if (!m_temporary.isEmpty())
            QFile::remove(m_temporary);
        m_path = std::move(other.m_path);
        m_temporary = std::exchange(other.m_temporary, QString());
    }
    return *this;
}

StagedSave::~StagedSave()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

void renameOver(const QString& from, const QString& to)
{
    errno = 0;
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw OdovaError(openFailure(errno));
}

void StagedSave::commit()
{
    renameOver(m_temporary, m_path);
    m_temporary.clear();
}

StagedSave stageAtomicSave(const QString& target, const QByteArray& bytes)
{
    checkSaveTarget(target);
    const QString path = savedPath(target);
    QFile file;
    // From here on the temporary file is removed should anything fail.
    StagedSave staged(path, openTemporaryFor(path, file));
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        throw OdovaError(writeFailure(errno));
    if (QFileInfo::exists(path))
        file.setPermissions(QFile::permissions(path));
    file.close();
    return staged;
}

void saveAtomically(const QString& path, const QByteArray& bytes)
{
    // The file is written and synced once, closed and renamed; a directory
    // that cannot be synced after the rename fails the save: the new file is
    // in place, but not known to be on disk.
    StagedSave staged = stageAtomicSave(path, bytes);
    staged.commit();
    syncDirectoryOf(staged.path());
}

} // namespace odova
