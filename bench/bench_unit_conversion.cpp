// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Converting one vehicle of nine full tables to the other unit system
// against the work beneath it: loading and saving the same nine tables,
// timed alternately with the conversion (both sync to disk).
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/Categories.h"
#include "core/DataFiles.h"
#include "setup/UnitConversion.h"
#include "vehicles/VehicleList.h"

#include <QDir>
#include <QTemporaryDir>

using namespace odova;

static const QDate kToday(2027, 1, 3);

namespace {

constexpr int kRows = 2000;

// Six cells a row: a date, then readings, costs, prices and text as the
// category's columns hold them.
void fillTable(CategoryTable& table)
{
    for (int row = 1; row <= kRows; ++row) {
        table.setCell(1, row, CellValue::fromText(QString("%1/%2/2024").arg(row % 12 + 1).arg(row % 28 + 1)));
        table.setCell(2, row, CellValue::fromText(QString::number(10000 + row * 310)));
        table.setCell(3, row, CellValue::fromText(QString::number(10310 + row * 310)));
        table.setCell(4, row, CellValue::fromText("12.02"));
        table.setCell(5, row, CellValue::fromText("3.199"));
        table.setCell(6, row, CellValue::fromText("Shell, Main St. - full tank"));
    }
}

// A data directory with the vehicle list of one vehicle, CAR, and its nine
// full tables; the current directory while alive.
struct ConversionFixture {
    ConversionFixture() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        VehicleList list;
        list.setCell(1, VehicleList::Name, "Car");
        list.setCell(1, VehicleList::StartReading, "10000");
        list.setCell(1, VehicleList::Type, "Mile");
        list.setCell(1, VehicleList::FileName, "CAR");
        SaveVehicleList(list, VehicleColumnWidths{10, 10, 10, 10, 10}, kToday);
        state.settings.setEntry(entry::BaseName, "CAR");
        for (int category = 1; category <= category::Count; ++category) {
            state.currentCategory = category;
            fillTable(state.table);
            SaveCategory(state);
        }
    }
    ~ConversionFixture() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

void ConvertNineTables(benchmark::State& bench)
{
    ConversionFixture fixture;
    bool metric = false;
    timeAlternately(
        bench,
        [&] {
            metric = !metric;
            convertAllRecords(fixture.state, metric, kToday);
            return true;
        },
        [&] {
            for (int category = 1; category <= category::Count; ++category) {
                LoadCategory(fixture.state, category);
                SaveCategory(fixture.state);
            }
            return true;
        });
}

const bool registered = [] {
    registerPaired("ConvertNineTables", ConvertNineTables, 40);
    addPairedRatio("Conversion to other units", "ConvertNineTables", "LoadSaveNineTables", 1.5,
                   "the nine tables loaded and saved by the program's own load and save.");
    return true;
}();

} // namespace
