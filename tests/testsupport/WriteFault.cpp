// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/WriteFault.h"

#include "core/OdovaError.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace odova::test {

InjectedWriteFault::InjectedWriteFault(WriteFault fault, const QString& directory, rlim_t sizeLimit)
{
    if (fault == WriteFault::ReadOnlyDirectory) {
        m_readOnly = std::make_unique<ReadOnlyDirectory>(directory);
        return;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGXFSZ, &ignore, &m_previousAction) != 0 ||
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit) != 0)
        throw std::runtime_error("cannot set up the file-size limit");
    rlimit limit = m_previousLimit;
    limit.rlim_cur = sizeLimit;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file-size limit");
    m_limited = true;
}

InjectedWriteFault::~InjectedWriteFault()
{
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
}

int faultErrorNumber(WriteFault fault)
{
    return fault == WriteFault::FileSizeLimit ? OdovaError::DeviceIO : OdovaError::PermissionDenied;
}

QString faultErrorText(WriteFault fault)
{
    return OdovaError::standardText(faultErrorNumber(fault));
}

QString faultReportStart(const QString& message, WriteFault fault)
{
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
