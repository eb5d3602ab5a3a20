// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QHash>
#include <QString>

namespace odova {

// The earlier data versions of the program whose files can be imported.
constexpr int kFirstOldVersion = 2;
constexpr int kLastOldVersion = 4;

// "V2", "V3" or "V4": how texts and messages name a version.
QString versionTag(int version);

// The file names each earlier version used.
QString oldSettingsFile(int version);    // "ODOVADF.DAT", "ODOVA3DF.DAT", "ODOVA_DF.DAT"
QString oldColumnWidthFile(int version); // "ODOVA2CW.DAT", "ODOVA3CW.DAT", "ODOVA_CW.DAT"
QString oldVehicleListFile(int version); // "Odova2VS.DAT", "Odova3VS.DAT", "Odova_VL.DAT"
// One category file of a vehicle: base + ".1DT" (version 2), base + ".DT1"
// (version 3), base + ".VC1" (version 4). Throws OdovaError 52 when the base
// name is not a safe file name.
QString oldDataFile(int version, const QString& baseName, int oldCategory);

// The files of the data directory, found whatever the case of their names:
// earlier versions ran on a file system blind to case, so their files may
// have been copied in any mixture of capitals.
class OldFileFinder {
public:
    // Lists the data directory once; the old files do not change while an
    // import runs.
    OldFileFinder();
    // The name of the file as it lies in the directory (the name itself when
    // it exists so spelled); empty when there is none.
    QString find(const QString& name) const;

private:
    QHash<QString, QString> m_byFoldedName;
};

// The settings file of the newest earlier version present, empty when there
// is none.
QString earlierVersionSettingsFile();

} // namespace odova
