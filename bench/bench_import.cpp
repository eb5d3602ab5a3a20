// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Importing one version 2 vehicle of seven full category files against the
// work beneath it: loading and saving the same seven tables in today's
// format, timed alternately with the import (both sync to disk).
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/RecordWriter.h"
#include "import/ImportRun.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

using namespace odova;

namespace {

constexpr int kRows = 2000;
constexpr int kOldCategories = 7;

QStringList oldRow(int category, int row)
{
    const QString date = QString("%1/%2/95").arg(row % 12 + 1).arg(row % 28 + 1);
    if (category == 1)
        return {date,    QString::number(10000 + row * 310), QString::number(10310 + row * 310), "12.02",
                "3.199", "Shell, Main St. - full tank"};
    return {date,       QString::number(10000 + row * 310), "Oil change and filter", "Joe's Garage", "25.50",
            "synthetic"};
}

// A data directory with a version 2 list of one vehicle, CAR, and its seven
// category files; the current directory while alive. One import has made
// today's files of the vehicle.
struct ImportFixture {
    ImportFixture() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        RecordWriter list;
        for (const char* item : {"Car", "CAR", "1/1/95", "10000", "MILES"})
            list.text(QString::fromLatin1(item));
        list.endRecord();
        list.save("Odova2VS.DAT");
        for (int category = 1; category <= kOldCategories; ++category) {
            RecordWriter writer;
            for (int header = 0; header < 3; ++header)
                writer.text(QString());
            writer.endRecord();
            for (int row = 1; row <= kRows; ++row) {
                for (const QString& text : oldRow(category, row))
                    writer.text(text);
                writer.endRecord();
            }
            writer.save(QString("CAR.%1DT").arg(category));
        }
        RunImport(state, {2, false}, today, {});
        state.settings.setEntry(entry::BaseName, "CAR");
    }
    ~ImportFixture() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
    QDate today = QDate::currentDate();
};

void ImportV2Vehicle(benchmark::State& bench)
{
    ImportFixture fixture;
    timeAlternately(
        bench,
        [&] {
            RunImport(fixture.state, {2, false}, fixture.today, {});
            return true;
        },
        [&] {
            // The import takes the earlier version's settings: the vehicle is named again.
            fixture.state.settings.setEntry(entry::BaseName, "CAR");
            for (int category = 1; category <= kOldCategories; ++category) {
                LoadCategory(fixture.state, category);
                SaveCategory(fixture.state);
            }
            return true;
        });
}

const bool registered = [] {
    registerPaired("ImportV2Vehicle", ImportV2Vehicle, 40);
    addPairedRatio("Import of an earlier version", "ImportV2Vehicle", "LoadAndSaveSevenTables", 1.3,
                   "the vehicle's seven tables in today's files loaded and saved by the program's own load "
                   "and save.");
    return true;
}();

} // namespace
