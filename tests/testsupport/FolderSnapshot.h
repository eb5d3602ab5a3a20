// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace odova::test {

// Every entry of a folder, hidden ones included: a file with its bytes, a
// link, directory, FIFO or device by what it is ("<link to TARGET>",
// "<directory>", "<fifo>", "<device>"), never opened, so that a FIFO does
// not block the test. Two snapshots are equal when nothing in the folder
// changed.
QMap<QString, QByteArray> folderSnapshot(const QString& path);

} // namespace odova::test
