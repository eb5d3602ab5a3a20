// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/Categories.h"
#include "core/CategoryTable.h"
#include "tools/PfcRules.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace odova::exchange {

// What the importer makes of a file from another program (or of a table
// this program exported), before anything is written.

// The six stored cells of one new row, as the grid would store them when
// typed: dates in the data files' form, numbers as plain number text.
using StoredRow = std::array<QString, CategoryTable::StoredColumns>;

// A source line that gave no row and why ("no valid date"), or one that
// gave a row with a loss the user is told of before anything is written.
struct LineNote {
    QString file; // the file's name without its folder
    int line = 0; // 1-based line of the source file
    QString reason;
    int category = 0; // the table the line's row was meant for, 1 to 9; 0 none
};

// A new row and the source line it came from.
struct CandidateRow {
    StoredRow cells;
    QString file;
    int line = 0;
    // A Fuel row whose start reading (cells[1]) the import derives from the
    // fill-up before it rather than reads from the file.
    bool startDerived = false;
};

// A partial fill-up with no full one after it in its file, for the
// vehicle's partial fill-ups sheet: its cost and price per unit in the
// vehicle's units.
struct LeftPartial {
    QString file;
    int line = 0;
    QDate date;
    double cost = 0;
    std::optional<double> price;
};

// A type of cost the files name ("Insurance", "Техосмотр"), and the table
// its rows go to.
struct CostType {
    QString key;       // costTypeKey of the name
    QString name;      // as the first file names it
    int fileTable = 0; // the one the import would choose
    int table = 0;     // the one its rows go to
    int rows = 0;
};
// The tables the user chose, by costTypeKey.
using CostTypeTables = QHash<QString, int>;

// Every row a set of files gives, per category 1 to 9 (index 0 unused).
struct ConvertedImport {
    std::array<std::vector<CandidateRow>, category::Count + 1> rows;
    std::vector<LeftPartial> leftPartials;
    std::vector<CostType> costTypes; // in the order the files name them
    std::vector<LineNote> refused;
    std::vector<LineNote> warnings;
};

// One table's part of an import.
struct TablePlan {
    static constexpr int MostRows = 1998; // a table keeps at most these across a save

    std::vector<StoredRow> rowsToAdd;
    int duplicatesSkipped = 0; // every stored cell the same as a row already there
    std::vector<LineNote> refused;
    int existingRows = 0;   // rows the table holds before the import
    bool overLimit = false; // existingRows + rowsToAdd would pass 1998
};

struct ImportPlan {
    std::array<TablePlan, category::Count + 1> tables; // index 1 to 9
    // The partial fill-ups sheet with the partial fill-ups left over put in
    // its empty rows; unchanged when none was.
    PfcSheet partials;
    int partialsAdded = 0;
    int partialsSkipped = 0;        // the sheet holds them already
    std::vector<LineNote> warnings; // of the files and of the plan

    bool empty() const; // no table gains a row, nor the sheet
    bool anyOverLimit() const;
};

// The stored rows a category already has (the rows its file holds).
using ExistingRows = std::function<std::vector<StoredRow>(int category)>;

} // namespace odova::exchange
