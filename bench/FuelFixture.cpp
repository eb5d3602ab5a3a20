// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "FuelFixture.h"

#include "core/DataFiles.h"
#include "core/RecordWriter.h"
#include "core/SettingsFiles.h"

#include <QDir>
#include <QFile>

namespace odova::bench {

namespace {

// The six stored cells of one Fuel row.
QStringList fuelRowTexts(int row)
{
    return {QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1),
            QString::number(10000 + row * 310),
            QString::number(10310 + row * 310),
            "38.45",
            "3.199",
            "Shell, Main St. - full tank"};
}

// A Fuel file of the rows given, at most every row the table holds (a save
// writes at most 1998).
void writeFuelFile(const QString& fileName, int rows)
{
    RecordWriter writer;
    for (int header = 0; header < 3; ++header)
        writer.text(QString());
    writer.endRecord();
    for (int row = 1; row <= rows; ++row) {
        for (const QString& text : fuelRowTexts(row))
            writer.text(text);
        writer.endRecord();
    }
    writer.save(fileName);
}

} // namespace

FuelFixture::FuelFixture(int rows) : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
    Settings& settings = state.settings;
    settings.setEntry(entry::BaseName, "CAR");
    settings.setEntry(entry::VehicleName, "Bench car");
    settings.setEntry(entry::VehicleType, "Mile");
    // The program starts with the last vehicle, its Fuel table, no About box.
    settings.setEntry(entry::LastBaseName, "CAR");
    settings.setEntry(entry::LastBaseName + 1, "Bench car");
    settings.setEntry(entry::LastBaseName + 4, "Mile");
    settings.setEntry(entry::StartVehicle, "1");
    settings.setEntry(entry::StartCategory, "1");
    settings.setEntry(entry::HideAboutAtStart, "1");
    SaveSettings(state);
    writeFuelFile("CAR.V-1", rows);
    LoadCategory(state, 1);
    LoadColumnWidths(state);
}

FuelFixture::~FuelFixture()
{
    QDir::setCurrent(previous);
}

QStringList FuelFixture::startArguments() const
{
    return {"odova60", "--data-dir", dir.path()};
}

QByteArray FuelFixture::bytes() const
{
    QFile file("CAR.V-1");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace odova::bench
