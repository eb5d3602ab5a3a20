// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace odova::test {

class TempDataDir;

// Records joined with CR LF line ends, as every data file holds them.
QByteArray records(const QStringList& lines);
// A settings file of one text item per record: count records, the given
// entries filled, the others empty.
QByteArray settingsRecords(const QMap<int, QString>& entries, int count);

// The files a version 2 user kept: settings, column widths, a list of three
// vehicles (My Car "MYCAR", Tractor "TRACT", Van "VAN") and the Fuel file
// of My Car with three fill-ups.
void writeVersion2Files(const TempDataDir& dir);
// The version 2 settings of My Car's user.
QMap<int, QString> version2Settings();

} // namespace odova::test
