// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace odova::exchange {

// What a reader makes of a source file before its records are turned into
// rows: dates read, numbers still in the file's units.

// The units a file counts in; Native: the vehicle's own (the file does not
// say, or an hours vehicle's readings).
enum class DistanceUnit { Native, Kilometre, Mile };
enum class VolumeUnit { Native, Litre, UsGallon, ImperialGallon };

struct SourceUnits {
    DistanceUnit distance = DistanceUnit::Native;
    VolumeUnit volume = VolumeUnit::Native;
};

struct FillupRecord {
    int line = 0;
    QDate date;
    std::optional<double> odometer; // none when the file gives no reading
    std::optional<double> start;    // only when the file gives the start readings
    std::optional<double> quantity;
    std::optional<double> cost;
    std::optional<double> price; // per unit of quantity
    QString notes;
    bool partial = false;
    bool missedBefore = false; // a fill-up before this one was not recorded
};

// A row of any other table: a maintenance or repair job (date, reading,
// description, mechanic, cost, notes), an expense (date, description, cost,
// notes), an alert (due date, due reading, description).
struct CostRecord {
    int line = 0;
    int category = 0; // the table the file's type of cost goes to unless the user chooses another
    QString kind;     // that type as the file names it; empty when the file names none
    QDate date;       // invalid: an alert without a due date
    std::optional<double> reading;
    QString description;
    QString mechanic;
    QString notes;
    std::optional<double> cost;
};

struct SourceRecords {
    QString file;
    SourceUnits units;
    bool startsGiven = false; // the file has a start reading column
    std::vector<FillupRecord> fillups;
    std::vector<CostRecord> costs;
    std::vector<LineNote> refused;
    std::vector<LineNote> warnings;

    void refuse(int category, int line, const QString& reason)
    {
        refused.push_back({file, line, reason, category});
    }
    void warn(int category, int line, const QString& reason)
    {
        warnings.push_back({file, line, reason, category});
    }
};

} // namespace odova::exchange
