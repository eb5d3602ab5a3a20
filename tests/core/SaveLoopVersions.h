// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/RecordWriter.h"

#include <QString>
#include <vector>

namespace odova::test {

// Three complete versions of one data file, each of another length, that the
// interrupted-save test and its child process both know.
inline std::vector<RecordWriter> saveLoopVersions()
{
    std::vector<RecordWriter> versions(3);
    for (int v = 0; v < int(versions.size()); ++v) {
        RecordWriter& writer = versions[std::size_t(v)];
        for (int row = 0; row < 600 * (v + 1); ++row) {
            writer.text(QStringLiteral("row %1 of version %2").arg(row).arg(v));
            writer.number(row);
            writer.endRecord();
        }
    }
    return versions;
}

} // namespace odova::test
