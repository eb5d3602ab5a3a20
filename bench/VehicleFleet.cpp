// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "VehicleFleet.h"

#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"

#include <QDir>

namespace odova::bench {

namespace {

// Builds a temporary data directory for a fleet of vehicles. The constructor makes it current,
// fills the vehicle list and writes a fuel and an alerts file for each vehicle through writeFile;
// the destructor restores the earlier directory.
constexpr int kFuelRows = 500;
constexpr int kAlertRows = 20;

void writeFile(const QString& fileName, const QStringList& header, int rows, bool fuel)
{
    RecordWriter writer;
    for (const QString& item : header)
        writer.text(item);
    writer.endRecord();
    for (int row = 1; row <= rows; ++row) {
        // The day stays within 1 to 28, so it exists in every month.
        writer.text(QStringLiteral("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1));
        writer.number(10000 + row * 310);
        if (fuel) {
            // Each row ends where the next begins: row 1 runs from 10310 to 10620.
            writer.number(10310 + row * 310);
            writer.text(u"38.45");
            writer.text(u"3.199");
            writer.text(u"Shell, Main St. - full tank");
        } else {
            writer.text(u"Timing belt");
            for (int item = 0; item < 3; ++item)
                writer.text(QString());
        }
        writer.endRecord();
    }
    writer.save(fileName);
}

} // namespace

VehicleFleet::VehicleFleet(int vehicles) : previous(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
    Settings& settings = state.settings;
    settings.setEntry(entry::WarningDays, "30");
    settings.setEntry(entry::WarningDistance, "500");
    for (int row = 1; row <= vehicles; ++row) {
        const QString base = QStringLiteral("V%1").arg(row);
        list.setCell(row, VehicleList::Name, QStringLiteral("Vehicle %1").arg(row));
        list.setCell(row, VehicleList::Type, "Mile");
        list.setCell(row, VehicleList::FileName, base);
        const QString highest = QString::number(10310 + kFuelRows * 310);
        // Rows divisible by 3 get a past date. A remainder of 1 gets a reading of 165510, 200
        // above the highest and within the warning distance of 500. The rest get a date far ahead.
        const QString due = row % 3 == 0 ? "1/1/2020" : row % 3 == 1 ? QString() : "12/31/2999";
        const QString dueReading = row % 3 == 1 ? QString::number(10310 + kFuelRows * 310 + 200) : QString();
        writeFile(vehicleFileName(base, 1), {highest, QString(), QString()}, kFuelRows, true);
        writeFile(vehicleFileName(base, 9), {QString(), dueReading, due}, kAlertRows, false);
    }
    settings.setEntry(entry::LastBaseName, "V1");
    settings.setEntry(entry::BaseName, "V1");
}

VehicleFleet::~VehicleFleet()
{
    // Runs before the member dir is destroyed, so its directory is no longer the current one when
    // it is removed.
    QDir::setCurrent(previous);
}

} // namespace odova::bench
