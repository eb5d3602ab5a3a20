// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvRecords.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace odova::exchange {

// A file's text as the import reads it: UTF-16 after its byte order mark,
// else in the data files' encoding (UTF-8, else Windows-1252), the bytes
// of a character cut off at the very end left out rather than the whole
// file read as Windows-1252.
struct ImportText {
    QString text;
    bool endsInsideCharacter = false;
};
ImportText decodeImportText(const QByteArray& bytes);

// Why the last record of a damaged file gives no row.
inline const QString kSeemsCut = QStringLiteral("the file seems cut here");

// The records of a file another program wrote.
struct CsvFile {
    std::vector<CsvRecord> records;
    bool endsInsideCharacter = false;

    // A record seems cut when it is the file's last and ends inside a
    // quoted item or a character, or holds fewer items than its header
    // names (empty names at the header's end not counted).
    bool seemsCut(const CsvRecord& record, const CsvRecord& header) const;
};

// Items separated by `separator`, else by the one the text holds most.
CsvFile readCsvFile(const QByteArray& bytes, std::optional<QChar> separator = std::nullopt);

} // namespace odova::exchange
