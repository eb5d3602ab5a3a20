// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvFields.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace odova::exchange {

// The file of the data folder that holds what the export and the import
// remember between runs.
inline const QString kExchangeMemoryFile = QStringLiteral("ODOVA-EX.DAT");

// What the export and the import remember between runs, in a file of their
// own in the data folder (kExchangeMemoryFile, the program's record form
// and staged save): the folder each of their file dialogs used last, and
// the column mapping chosen for each header the import does not know.
// Records: "Folder", the dialog ("export", "import"), its folder; or
// "Columns", the header's key (csvHeaderKey), the number of its columns,
// then each column's choice by name (columnChoiceName).
class ExchangeMemory {
public:
    // Nothing is remembered when the file is missing or cannot be read.
    static ExchangeMemory load();
    // Throws OdovaError when the file cannot be written.
    void save() const;

    QString folder(const QString& dialog) const { return m_folders.value(dialog); }
    void setFolder(const QString& dialog, const QString& folder) { m_folders.insert(dialog, folder); }

    std::optional<std::vector<ColumnChoice>> columns(const QString& headerKey) const;
    void setColumns(const QString& headerKey, const std::vector<ColumnChoice>& columns);

private:
    QHash<QString, QString> m_folders;
    QHash<QString, std::vector<ColumnChoice>> m_columns;
};

// The dialogs that remember their folders.
inline const QString kExportDialog = QStringLiteral("export");
inline const QString kImportDialog = QStringLiteral("import");

// The folder a dialog used last while it still exists, else the home folder.
QString rememberedFolder(const QString& dialog);
// Keep in the memory's file the folder a dialog used, or the columns chosen
// for a header; a failure to save is reported and changes nothing else.
void rememberFolder(const QString& dialog, const QString& folder);
void rememberColumns(const QString& headerKey, const std::vector<ColumnChoice>& columns);

// A header as the memory knows it: its names, folded, between separators.
QString csvHeaderKey(const QStringList& names);

// The choices a column of an unknown header offers, in the order shown,
// and their names: "date", "reading", "quantity", "price", "cost",
// "description", "vendor", "notes", "ignore".
const std::vector<ColumnChoice>& columnChoices();
QString columnChoiceName(const ColumnChoice& choice);

} // namespace odova::exchange
