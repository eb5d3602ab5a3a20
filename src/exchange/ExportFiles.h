// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace odova {
class Settings;
}

namespace odova::exchange {

struct CsvForm;

// The export files of the current vehicle (entry 16) that already lie in
// the folder, by name.
QStringList existingExportFiles(const Settings& settings, const QString& folder);

// Exports all nine tables of the current vehicle into the folder, read from
// its data files (the program's category table is left alone); an empty
// table gives its header line, so every table has its file. Each file is
// written whole to a temporary file first, and all are renamed into place
// only when all are written. Returns the number of files. Throws
// OdovaError; `file` then names the file that failed.
int exportTables(const Settings& settings, const QString& folder, const CsvForm& form, QDate today,
                 QString& file);

} // namespace odova::exchange
