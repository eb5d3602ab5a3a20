// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QString>

namespace odova {

// Character encoding of data files. A file that is valid UTF-8 is read as
// UTF-8, any other as Windows-1252. Text is written in Windows-1252 when that
// round-trips exactly and cannot be mistaken for UTF-8 when read back, else
// in UTF-8, so no typed character is ever lost.
QString decodeFileText(const QByteArray& bytes);
QByteArray encodeFileText(QStringView text);

} // namespace odova
