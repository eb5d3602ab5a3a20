// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/DataFolderLock.h"

#include <QDir>

namespace odova {

DataFolderLock::DataFolderLock()
    : m_lock(QDir::current().absoluteFilePath(QLatin1String(kDataFolderLockFile)))
{
    // Age alone never makes a lock stale: only a holder on this machine
    // that is no longer running does.
    m_lock.setStaleLockTime(0);
}

DataFolderLock::Outcome DataFolderLock::take()
{
    if (m_lock.tryLock(0))
        return Taken;
    return m_lock.error() == QLockFile::LockFailedError ? HeldByOther : Unavailable;
}

QString DataFolderLock::holder() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock.getLockInfo(&pid, &host, &application))
        return QString();
    if (host.isEmpty())
        return QStringLiteral(" (process %1)").arg(pid);
    return QStringLiteral(" (on %1, process %2)").arg(host).arg(pid);
}

} // namespace odova
