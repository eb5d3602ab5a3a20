// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// Exporting every table of a vehicle, 2000 rows in each of the nine, into a
// folder of CSV files, against loading and saving the same nine tables; and
// reading those files back for an import against splitting and converting
// the same CSV files bare.
#include "CsvSplitConvert.h"
#include "RatioReporter.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/RecordWriter.h"
#include "core/SafeBaseName.h"
#include "exchange/ExportFiles.h"
#include "exchange/ImportSources.h"
#include "exchange/TableExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace odova;

namespace {

constexpr int kRows = 2000;

// The six stored cells of one row of a category.
QStringList rowTexts(int category, int row)
{
    const QString date = QString("%1/%2/%3").arg(row % 12 + 1).arg(row % 28 + 1).arg(1995 + row / 70);
    const QString cost = QString::number(10 + row % 97 + 0.25 * (row % 4), 'f', 2);
    const QString reading = QString::number(10000 + row * 310);
    switch (category) {
    case 1:
        return {date, reading, QString::number(10310 + row * 310), cost, "3.199", "Shell, Main St."};
    case 2:
    case 3:
        return {date, reading, "Oil and filter", "Joe's Garage", cost, "synthetic 5W-30"};
    case 9:
        return {date, reading, "Timing belt", "", "", ""};
    default:
        return {date, "Half-yearly premium", cost, "", "", ""};
    }
}

// A data directory, the current directory while alive, holding the nine
// tables of vehicle CAR with 2000 rows each.
struct NineTables {
    NineTables() : previous(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
        state.settings.setEntry(entry::BaseName, "CAR");
        state.settings.setEntry(entry::VehicleType, "Mile");
        for (int category = 1; category <= 9; ++category) {
            RecordWriter writer;
            for (int header = 0; header < 3; ++header)
                writer.text(QString());
            writer.endRecord();
            for (int row = 1; row <= kRows; ++row) {
                for (const QString& text : rowTexts(category, row))
                    writer.text(text);
                writer.endRecord();
            }
            writer.save(vehicleFileName("CAR", category));
        }
    }
    ~NineTables() { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    AppState state;
};

void loadSaveNineTables(AppState& state)
{
    for (int category = 1; category <= 9; ++category) {
        LoadCategory(state, category);
        SaveCategory(state);
    }
}

// The export alternately with the load and save of the nine tables.
void ExportNineTables(benchmark::State& bench)
{
    NineTables tables;
    QTemporaryDir out;
    const QDate today = QDate::currentDate();
    QString file;
    timeAlternately(
        bench,
        [&] {
            return exchange::exportTables(tables.state.settings, out.path(), exchange::CsvForm(), today,
                                          file) == 9;
        },
        [&] {
            loadSaveNineTables(tables.state);
            return true;
        });
}

// The nine tables exported into the folder, as the import reads them.
std::vector<exchange::ImportSource> exportedSources(const NineTables& tables, const QString& folder)
{
    QString failed;
    exchange::exportTables(tables.state.settings, folder, exchange::CsvForm(), QDate::currentDate(), failed);
    std::vector<exchange::ImportSource> sources;
    for (int category = 1; category <= 9; ++category) {
        exchange::ImportSource source;
        source.fileName = exchange::exportFileName(tables.state.settings, category);
        QFile file(QDir(folder).filePath(source.fileName));
        if (file.open(QIODevice::ReadOnly))
            source.bytes = file.readAll();
        source.layout = exchange::guessCsvLayout(source.bytes);
        source.category = exchange::guessCsvCategory(source.bytes, source.fileName, tables.state.settings);
        sources.push_back(source);
    }
    return sources;
}

// The exported tables read back: their rows converted and planned into an
// empty vehicle.
void ImportNineTables(benchmark::State& bench)
{
    NineTables tables;
    QTemporaryDir out;
    const std::vector<exchange::ImportSource> sources = exportedSources(tables, out.path());
    const exchange::ExistingRows emptyVehicle = [](int) { return std::vector<exchange::StoredRow>(); };
    const QDate today = QDate::currentDate();
    for (auto _ : bench) {
        const exchange::ImportPlan plan = exchange::planImport(
            exchange::convertSources(sources, tables.state.settings), emptyVehicle, today);
        // The export writes the rows the writer keeps: 1998 of the 2000.
        for (int category = 1; category <= 9; ++category) {
            if (plan.tables[std::size_t(category)].rowsToAdd.size() !=
                std::size_t(exchange::TablePlan::MostRows)) {
                bench.SkipWithError("not every row planned");
                return;
            }
        }
    }
}

// A log of 20 000 fill-ups read, converted and planned into an empty
// vehicle: its Fuel table would pass the limit, which the plan marks.
void PlanTwentyThousandFillups(benchmark::State& bench)
{
    QByteArray csv = "Date,Odometer,Gallons,Cost,Notes\r\n";
    for (int row = 0; row < 20000; ++row)
        csv += QString("%1-%2-%3,%4,12.5,41.25,Shell\r\n")
                   .arg(1990 + row / 365)
                   .arg(row % 12 + 1, 2, 10, QChar(u'0'))
                   .arg(row % 28 + 1, 2, 10, QChar(u'0'))
                   .arg(10000 + row * 300)
                   .toUtf8();
    NineTables tables;
    exchange::ImportSource source;
    source.fileName = "log.csv";
    source.bytes = csv;
    source.layout = exchange::guessCsvLayout(csv);
    source.category = 1;
    const exchange::ExistingRows emptyVehicle = [](int) { return std::vector<exchange::StoredRow>(); };
    timeAlternately(
        bench,
        [&] {
            return exchange::planImport(exchange::convertSources({source}, tables.state.settings),
                                        emptyVehicle, QDate::currentDate())
                .anyOverLimit();
        },
        [&] {
            loadSaveNineTables(tables.state);
            return true;
        });
}

// The exported CSV files split and converted bare.
void SplitConvertNineCsv(benchmark::State& bench)
{
    NineTables tables;
    QTemporaryDir out;
    const std::vector<exchange::ImportSource> sources = exportedSources(tables, out.path());
    for (auto _ : bench) {
        for (const exchange::ImportSource& source : sources) {
            if (bench::splitConvertCsv(source.bytes).size() != std::size_t(exchange::TablePlan::MostRows)) {
                bench.SkipWithError("not every row converted");
                return;
            }
        }
    }
}

const bool registered = [] {
    registerPaired("ExportNineTables", ExportNineTables, 40);
    benchmark::RegisterBenchmark("ImportNineTables", ImportNineTables)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SplitConvertNineCsv", SplitConvertNineCsv)->Unit(benchmark::kMillisecond);
    registerPaired("PlanTwentyThousandFillups", PlanTwentyThousandFillups, 20);
    const std::string loadSave = "the nine tables loaded and saved by the program's own load and save.";
    addPairedRatio("Export nine 2000-row tables", "ExportNineTables", "LoadSaveNineTables", 1.3, loadSave);
    addRatio("Import nine 2000-row tables", "ImportNineTables", "SplitConvertNineCsv", 1.5,
             "the same nine CSV files decoded and split into rows and fields, each date and number "
             "parsed and written in the data files' form, texts trimmed, and a row dropped whose key of "
             "parsed values came before; no program state, no reports.");
    addPairedRatio("Refuse 20 000 fill-ups over the limit", "PlanTwentyThousandFillups", "LoadSaveNineTables",
                   3, loadSave);
    return true;
}();

} // namespace
