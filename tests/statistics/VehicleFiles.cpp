// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleFiles.h"

#include "core/RecordWriter.h"
#include "core/Regional.h"
#include "core/SafeBaseName.h"

#include <QFile>

namespace odova::test {

VehicleFiles::VehicleFiles(const QMap<int, QString>& entries)
{
    Settings& settings = state.settings;
    settings.setEntry(entry::BaseName, "CAR");
    settings.setEntry(entry::VehicleName, "My Car");
    settings.setEntry(entry::VehicleType, "Mile");
    settings.setEntry(entry::AccentColour, "8388608"); // dark blue
    // Applied after the defaults, so a given entry replaces the one above with the same key.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        settings.setEntry(it.key(), it.value());
    // Titles derive from the settings, so they are built last, once the overrides are in.
    BuildColumnTitles(settings, state.titles);
}

void writeVehicleFile(int category, const QList<QStringList>& rows)
{
    RecordWriter writer;
    // The header record has three items, unlike the six of a row.
    for (int item = 0; item < 3; ++item)
        writer.text(QString());
    writer.endRecord();
    // Each row is copied because the padding changes it; a row longer than six items is written
    // whole.
    for (QStringList row : rows) {
        while (row.size() < 6)
            row << QString();
        for (const QString& text : row)
            writer.text(text);
        writer.endRecord();
    }
    // The name must agree with the BaseName entry set by the constructor, or the vehicle would not
    // find its files.
    writer.save(vehicleFileName("CAR", category));
}

void VehicleFiles::remove(int category) const
{
    QFile::remove(vehicleFileName("CAR", category));
}

} // namespace odova::test
