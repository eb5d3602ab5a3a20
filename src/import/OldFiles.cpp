// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "import/OldFiles.h"

#include "core/FileExists.h"
#include "core/OdovaError.h"
#include "core/SafeBaseName.h"

#include <QDir>

namespace odova {

namespace {

// One name per version, versions 2 to 4.
QString byVersion(int version, const char* v2, const char* v3, const char* v4)
{
    switch (version) {
    case 2:
        return QString::fromLatin1(v2);
    case 3:
        return QString::fromLatin1(v3);
    case 4:
        return QString::fromLatin1(v4);
    }
    // Any version outside 2 to 4 ends here, so no caller goes on with an empty name.
    throw OdovaError(OdovaError::OutOfRange);
}

} // namespace

QString versionTag(int version)
{
    return byVersion(version, "V2", "V3", "V4");
}

QString oldSettingsFile(int version)
{
    return byVersion(version, "ODOVADF.DAT", "ODOVA3DF.DAT", "ODOVA_DF.DAT");
}

QString oldColumnWidthFile(int version)
{
    return byVersion(version, "ODOVA2CW.DAT", "ODOVA3CW.DAT", "ODOVA_CW.DAT");
}

QString oldVehicleListFile(int version)
{
    return byVersion(version, "Odova2VS.DAT", "Odova3VS.DAT", "Odova_VL.DAT");
}

QString oldDataFile(int version, const QString& baseName, int oldCategory)
{
    const QString digit = QString::number(oldCategory);
    // The digit is filled in after the version's pattern is chosen: category 3 gives ".3DT",
    // ".DT3" or ".VC3".
    const QString ending = byVersion(version, ".%1DT", ".DT%1", ".VC%1").arg(digit);
    return vehicleFileName(baseName, ending);
}

OldFileFinder::OldFileFinder()
{
    // Hidden and system files are listed too, so an old file carrying such an attribute is still
    // found.
    const QStringList names = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Of two names that differ only in case, the one listed later replaces the other under their
    // common key.
    for (const QString& name : names)
        m_byFoldedName.insert(name.toCaseFolded(), name);
}

QString OldFileFinder::find(const QString& name) const
{
    // The exact spelling goes first, so the folded list cannot answer with a differently spelled
    // file when the one asked for exists.
    if (FileExists(name))
        return name;
    // A name not in the list gives the hash's default value, an empty string.
    return m_byFoldedName.value(name.toCaseFolded());
}

QString earlierVersionSettingsFile()
{
    const OldFileFinder files;
    for (int version = kLastOldVersion; version >= kFirstOldVersion; --version) {
        const QString found = files.find(oldSettingsFile(version));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace odova
