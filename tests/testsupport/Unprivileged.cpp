// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "testsupport/Unprivileged.h"

#include <QFile>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace odova::test {

namespace {
constexpr uid_t kNobody = 65534;
}

// The user change holds for the whole process, so files made meanwhile elsewhere belong to the
// unprivileged user too.
ReadOnlyDirectory::ReadOnlyDirectory(const QString& path) : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    // Everyone may enter and read, nobody may write.
    if (::chmod(native.constData(), 0555) != 0)
        throw std::runtime_error("chmod failed");
    if (::geteuid() == 0) {
        // The group goes first, as it takes root to change it freely. Only the effective ids
        // change, which lets the destructor return to root.
        if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)
            throw std::runtime_error("cannot drop root privileges");
        m_droppedRoot = true;
    }
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (m_droppedRoot) {
        // The user comes back first, so the group and the mode are restored with root's rights.
        [[maybe_unused]] const int restoredUser = ::seteuid(0);
        [[maybe_unused]] const int restoredGroup = ::setegid(0);
    }
    ::chmod(QFile::encodeName(m_path).constData(), 0755);
}

} // namespace odova::test
