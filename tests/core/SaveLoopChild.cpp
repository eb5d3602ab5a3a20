// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "SaveLoopVersions.h"
#include "core/AppState.h"
#include "exchange/ExportFiles.h"
#include "import/PendingImport.h"

#include <QDir>
#include <cstdio>
#include <functional>

using namespace odova;

namespace {

// Saves one data file, one version after another.
void saveFile(const QString& name, std::size_t i)
{
    static const std::vector<RecordWriter> versions = test::saveLoopVersions();
    versions[i % versions.size()].save(name);
}

// Commits an import's files together, as an import run ends.
void commitImport(std::size_t i)
{
    PendingImport pending;
    const auto files = test::importVersion(int(i % test::kImportVersions));
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (file.value())
            pending.save(ImportStep::VehicleData, file.key(), *file.value());
        else
            pending.remove(ImportStep::VehicleData, file.key());
    }
    AppState state;
    pending.apply(state);
}

// Exports the vehicle's tables into the folder, one form after another.
void exportTables(const QString& folder, std::size_t i)
{
    static const std::vector<exchange::CsvForm> forms = test::exportForms();
    QString file;
    exchange::exportTables(test::exportedVehicle(), folder, forms[i % forms.size()], test::kExportDay, file);
}

} // namespace

// Saves over and over, each save another version, until it is killed:
// "save_loop_child DIR file NAME" one data file, "DIR import" an import's
// commit of several files, "DIR export FOLDER" an export of the vehicle
// "CAR". Prints a line once the first save is done, so that the files exist
// whole before the first kill.
int main(int argc, char** argv)
{
    if (argc < 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QString argument = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    std::function<void(std::size_t)> save;
    if (kind == QLatin1String("file") && argc == 4)
        save = [&](std::size_t i) { saveFile(argument, i); };
    else if (kind == QLatin1String("import") && argc == 3)
        save = commitImport;
    else if (kind == QLatin1String("export") && argc == 4)
        save = [&](std::size_t i) { exportTables(argument, i); };
    else
        return 2;
    for (std::size_t i = 0;; ++i) {
        save(i);
        if (i == 0) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
