// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "graphs/GraphLoader.h"

#include "core/Categories.h"
#include "core/CategoryColumns.h"
#include "core/DataFiles.h"
#include "core/FileExists.h"
#include "core/Hourglass.h"
#include "core/Operation.h"
#include "core/RecordReader.h"
#include "core/SafeBaseName.h"
#include "graphs/GraphState.h"

namespace odova {

namespace {

// Fills the state's graph table from a vehicle's category file and notes in loadedCategory which
// category it holds. The existence test and the load both take the file name from fileOf, so they
// look at the same file. The load runs inside an Operation, whose result goes back to the caller.
constexpr int kLastCategory = 8;

QString fileOf(const GraphState& state, int category)
{
    return vehicleFileName(state.settings.entry(entry::BaseName), category);
}

} // namespace

bool graphFileExists(const GraphState& state, int category)
{
    return FileExists(fileOf(state, category));
}

bool LoadCategoryForGraph(GraphState& state, int category)
{
    // A number outside 1 to 8 counts as success, but the table and loadedCategory stay as they
    // were.
    if (category < 1 || category > kLastCategory)
        return true;
    int row = 0;
    Operation load(QStringLiteral("Error loading data from disk for graphing."));
    load.naming(row, category);
    return load.run([&] {
        load.at(1);
        const QString fileName = fileOf(state, category);
        if (!DataFileExists(fileName)) {
            state.table.setRowCount(0);
            state.table.clear();
            // Noted for a missing file too: the emptied table now stands for this category.
            state.loadedCategory = category;
            return;
        }
        Hourglass hourglass;
        load.at(2);
        RecordReader reader = RecordReader::fromFile(fileName);
        load.at(3);
        readCategoryHeader(reader);
        load.at(4);
        readCategoryRows(state.table, reader, row, figureColumns(category));
        state.loadedCategory = category;
    });
}

} // namespace odova
