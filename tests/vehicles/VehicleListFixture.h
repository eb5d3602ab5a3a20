// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "testsupport/GridTyping.h"
#include "vehicles/ChooseVehicle.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTableView>

namespace odova::test {

// The bytes of a vehicle list file: the width record, the rows given (text
// items quoted, empty ones left out) and empty rows up to row 200.
inline QByteArray vehicleListFile(const QList<QStringList>& rows,
                                  const QByteArray& widths = "\"20\",\"10\",\"10\",\"7\",\"10\"",
                                  int rowCount = 200)
{
    QByteArray bytes = widths + "\r\n";
    for (int row = 0; row < rowCount; ++row) {
        QByteArrayList items;
        for (int column = 0; column < 5; ++column) {
            const QString text = row < rows.size() ? rows[row].value(column) : QString();
            items << (text.isEmpty() ? QByteArray() : '"' + text.toUtf8() + '"');
        }
        bytes += items.join(',') + "\r\n";
    }
    return bytes;
}

// Types a vehicle into a row of the vehicle list: name, start date
// 1/1/2024, start reading, type Mile and base name.
inline void addVehicle(ChooseVehicle& list, int row, const QString& name, const QString& start,
                       const QString& file)
{
    auto* grid = list.findChild<QTableView*>("VehicleGrid");
    typeIntoGrid(grid, row, 1, name);
    typeIntoGrid(grid, row, 2, "1/1/2024");
    typeIntoGrid(grid, row, 3, start);
    list.toggleType(row); // empty -> Mile
    typeIntoGrid(grid, row, 5, file);
}

// Drives the vehicle list: two vehicles ("Blue Van", VAN, from 12000 and
// "Red Car", CAR, from 500), saved, the first one selected.
inline void useVehicleList(QDialog& dialog)
{
    auto& list = static_cast<ChooseVehicle&>(dialog);
    addVehicle(list, 1, "Blue Van", "12000", "van");
    addVehicle(list, 2, "Red Car", "500", "car");
    list.save();
    auto* grid = list.findChild<QTableView*>("VehicleGrid");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    list.selectVehicle();
    list.reject();
}

} // namespace odova::test
