// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/RecordWriter.h"
#include "core/Settings.h"
#include "exchange/TableExport.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace odova::test {

// Three complete versions of one data file, each of another length, that the
// interrupted-save test and its child process both know.
inline std::vector<RecordWriter> saveLoopVersions()
{
    std::vector<RecordWriter> versions(3);
    for (int v = 0; v < int(versions.size()); ++v) {
        RecordWriter& writer = versions[std::size_t(v)];
        for (int row = 0; row < 600 * (v + 1); ++row) {
            writer.text(QStringLiteral("row %1 of version %2").arg(row).arg(v));
            writer.number(row);
            writer.endRecord();
        }
    }
    return versions;
}

// The files version v of an import leaves, by name; a file without
// contents is one the import removes (the odd versions remove CAR.V-5).
inline QMap<QString, std::optional<RecordWriter>> importVersion(int v)
{
    QMap<QString, std::optional<RecordWriter>> files;
    for (const char* name : {"CAR.V-1", "CAR.V-2", "CAR.V-5", "CAR.V-9"}) {
        if (v % 2 == 1 && QString(name) == QLatin1String("CAR.V-5")) {
            files.insert(name, std::nullopt);
            continue;
        }
        RecordWriter writer;
        for (int row = 0; row < 200 * (v + 1); ++row) {
            writer.text(QStringLiteral("%1, row %2 of import %3").arg(name).arg(row).arg(v));
            writer.endRecord();
        }
        files.insert(name, writer);
    }
    return files;
}
constexpr int kImportVersions = 3;

// The three forms an export is written in, in turn, of the vehicle "CAR"
// on one fixed day.
inline std::vector<exchange::CsvForm> exportForms()
{
    return {exchange::CsvForm(), exchange::localSpreadsheetForm(), exchange::CsvForm{u'\t', u'.'}};
}
inline Settings exportedVehicle()
{
    Settings settings;
    settings.setEntry(entry::BaseName, QStringLiteral("CAR"));
    return settings;
}
inline const QDate kExportDay(2026, 1, 15);

} // namespace odova::test
