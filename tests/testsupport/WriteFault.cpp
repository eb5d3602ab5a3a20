// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/WriteFault.h"

#include "core/OdovaError.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace odova::test {

namespace {

// Writes a file until the file system holds no more.
void fillUp(const QString& path)
{
    QFile file(path);
    // Unbuffered matters for the loop below: each write goes straight to the file system, so its
    // return value tells whether the bytes were taken. With a buffer, QFile could accept a block
    // that later finds no room.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot create the filler file");
    const QByteArray block(4096, 'x');
    // Ends at the first short or failed write. The file is left in place, since its bytes are what
    // keep the file system full until the destructor removes the folder.
    while (file.write(block) == block.size()) {
    }
}

} // namespace

InjectedWriteFault::InjectedWriteFault(WriteFault fault, const QString& directory, rlim_t sizeLimit)
{
    if (fault == WriteFault::ReadOnlyDirectory) {
        m_readOnly = std::make_unique<ReadOnlyDirectory>(directory);
        return;
    }
    if (fault == WriteFault::FullFileSystem) {
        // The filler sits in a subfolder because directoryContents lists files and no folders, so
        // comparing the directory before and after a save doesn't pick it up.
        m_filler = directory + QStringLiteral("/filler");
        if (!QDir().mkpath(m_filler))
            throw std::runtime_error("cannot make the filler folder");
        fillUp(m_filler + QStringLiteral("/space"));
        return;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // The signal is ignored before the limit is lowered. In the other order, a write between the
    // two calls could end the process.
    if (::sigaction(SIGXFSZ, &ignore, &m_previousAction) != 0 ||
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit) != 0)
        throw std::runtime_error("cannot set up the file-size limit");
    // Starts from the previous limit so that the hard limit stays as it was. Lowering that too
    // would keep an unprivileged process from raising the soft limit again in the destructor.
    rlimit limit = m_previousLimit;
    limit.rlim_cur = sizeLimit;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file-size limit");
    m_limited = true;
}

InjectedWriteFault::~InjectedWriteFault()
{
    if (!m_filler.isEmpty())
        QDir(m_filler).removeRecursively();
    // Undone in reverse order: SIGXFSZ stays ignored until the old limit is back.
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
}

int faultErrorNumber(WriteFault fault)
{
    switch (fault) {
    case WriteFault::FileSizeLimit:
        return OdovaError::DeviceIO;
    case WriteFault::ReadOnlyDirectory:
        return OdovaError::PermissionDenied;
    case WriteFault::FullFileSystem:
        break;
    }
    return OdovaError::DiskFull;
}

QString faultErrorText(WriteFault fault)
{
    return OdovaError::standardText(faultErrorNumber(fault));
}

QString faultReportStart(const QString& message, WriteFault fault)
{
    // Stops at the hyphen after the number, so callers match it with startsWith and leave the rest
    // of the report open.
    return message + QStringLiteral(":  ") + faultErrorText(fault) + QStringLiteral(" (Error #") +
           QString::number(faultErrorNumber(fault)) + u'-';
}

QMap<QString, QByteArray> directoryContents(const QString& path)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read a file of the directory");
        contents.insert(name, file.readAll());
    }
    return contents;
}

} // namespace odova::test
