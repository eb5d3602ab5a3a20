// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ExportFiles.h"

#include "core/AtomicSave.h"
#include "core/Categories.h"
#include "core/CategoryTable.h"
#include "core/DataFiles.h"
#include "core/SafeBaseName.h"
#include "core/Settings.h"
#include "exchange/TableExport.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace odova::exchange {

// Names and writes the export files of the current vehicle, one for each category from 1 to
// category::Count. Both functions build the names with exportFileName, so the files the user is
// asked about are the ones the export replaces. The export reads into a table of its own and
// stages every file before it commits the first.
QStringList existingExportFiles(const Settings& settings, const QString& folder)
{
    QStringList existing;
    for (int category = 1; category <= category::Count; ++category) {
        const QString name = exportFileName(settings, category);
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            existing << name;
    }
    return existing;
}

int exportTables(const Settings& settings, const QString& folder, const CsvForm& form, QDate today,
                 QString& file)
{
    const QString& baseName = settings.entry(entry::BaseName);
    std::vector<StagedSave> pending;
    CategoryTable table;
    for (int category = 1; category <= category::Count; ++category) {
        // `file` is set before each step that can fail: first the data file being read, then the
        // export file being written.
        file = vehicleFileName(baseName, category);
        readCategoryFile(file, table);
        file = QDir(folder).filePath(exportFileName(settings, category));
        pending.push_back(stageAtomicSave(file, exportTableBytes(settings, category, table, form, today)));
    }
    for (StagedSave& save : pending) {
        file = save.path();
        save.commit();
    }
    // All the files lie in one folder, so the last path serves for the whole set.
    syncDirectoryOf(file);
    return int(pending.size());
}

} // namespace odova::exchange
