// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/FileFingerprint.h"
#include "core/RecordWriter.h"

#include <QDate>
#include <QString>
#include <array>

namespace odova {

// The partial fill-ups sheet: rows 1 to 7 partial fill-ups, row 8 the
// completing one; columns 1 date, 2 cost, 3 price per fuel unit.
struct PfcSheet {
    static constexpr int Rows = 8;
    static constexpr int Columns = 3;
    static constexpr int CompleteRow = 8;

    QString& cell(int row, int column) { return cells[std::size_t(row - 1)][std::size_t(column - 1)]; }
    const QString& cell(int row, int column) const
    {
        return cells[std::size_t(row - 1)][std::size_t(column - 1)];
    }
    bool operator==(const PfcSheet&) const = default;

    std::array<std::array<QString, Columns>, Rows> cells;
};

// What the sheet derives: the fuel of each row and the row to enter.
struct PfcTotals {
    std::array<QString, PfcSheet::Rows> fuel; // "" nothing, "---" cost or price missing
    QString date;                             // of the completing fill-up
    QString cost;
    QString pricePerUnit;
    QString fuelTotal;
};

PfcTotals RecalculatePfc(const PfcSheet& sheet);

// A number as the fill-ups file writes it: a blank before a value that is
// not negative and no zero before the point (" 10", " .5", "-1.25").
QString pfcNumberText(double value);

// The sheet as the vehicle's fill-ups file holds it (base name + ".PFC"),
// dates in the user's date form and numbers formatted. A file that breaks off
// gives the rows read before; complete tells whether all eight were read.
struct PfcLoad {
    PfcSheet sheet;
    bool complete = false;
    FileFingerprint file; // as it was when loaded
};
PfcLoad LoadPfcData(const QString& fileName, QDate today);
// The ten lines of the file, as SavePfcData writes them, for a save staged
// with others.
RecordWriter pfcRecords(const PfcSheet& sheet, QDate today);
// Writes the ten lines of the file anew; throws OdovaError when it cannot.
// A file changed on disk since it was loaded (as `loaded` tells) is not
// written without asking (resolveChangedFile); reloading writes nothing.
void SavePfcData(const QString& fileName, const PfcSheet& sheet, QDate today,
                 const FileFingerprint& loaded = {});

} // namespace odova
