// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "testsupport/Unprivileged.h"

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <memory>
#include <signal.h>
#include <sys/resource.h>

namespace odova::test {

// The ways a save is made to fail: a full disk, simulated by a limit on the
// size of the files the process writes (a file stops growing after a few
// bytes), a data directory that may not be written to, or a full file
// system: a data directory on a small file system of its own
// (TempDataDir::SmallFileSystem, root only) filled up by a file in a folder
// of its own.
enum class WriteFault { FileSizeLimit, ReadOnlyDirectory, FullFileSystem };

// Makes every save fail the given way while the object lives; then the
// limit, the signal handling and the directory are put back. Under the
// limit SIGXFSZ is ignored, so a write beyond it fails (EFBIG) instead of
// ending the process. A higher limit lets the smaller files through.
class InjectedWriteFault {
public:
    static constexpr rlim_t kSizeLimit = 8; // bytes: every file fails midway

    InjectedWriteFault(WriteFault fault, const QString& directory, rlim_t sizeLimit = kSizeLimit);
    ~InjectedWriteFault();
    InjectedWriteFault(const InjectedWriteFault&) = delete;
    InjectedWriteFault& operator=(const InjectedWriteFault&) = delete;

private:
    std::unique_ptr<ReadOnlyDirectory> m_readOnly;
    QString m_filler;
    bool m_limited = false;
    rlimit m_previousLimit{};
    struct sigaction m_previousAction {};
};

// The error a save meets under the fault: a write past the limit is a
// device error, a refused file a permission error, a full file system a
// full disk.
int faultErrorNumber(WriteFault fault);
QString faultErrorText(WriteFault fault);
// The start of the error report such a save shows: the message, then the
// error's text and number.
QString faultReportStart(const QString& message, WriteFault fault);

// Every file of a directory with its bytes, hidden and temporary ones
// included.
QMap<QString, QByteArray> directoryContents(const QString& path);

} // namespace odova::test

Q_DECLARE_METATYPE(odova::test::WriteFault)
