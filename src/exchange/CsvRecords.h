// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace odova::exchange {

// One record of a CSV file and the 1-based line it starts on.
struct CsvRecord {
    QStringList fields;
    int line = 0;
    bool openQuote = false; // the text ended inside a quoted item of it
};

// The records of a CSV text as RFC 4180 writes them: items between
// separators, a quoted item running to its closing quote with doubled
// quotes inside it (separators and line breaks inside belong to it); lines
// ending in CR LF, LF or CR. A line of nothing but empty items gives no
// record. A text not quite in that form is read as far as it goes: a quote
// inside an unquoted item is kept in it, text after a closing quote joins
// the item, and an item left open at the end runs to the end (its record
// marked). Reading stops after `most` records.
std::vector<CsvRecord> readCsvRecords(QStringView text, QChar separator, std::size_t most = SIZE_MAX);

// The separator of a CSV text: the one of ",", ";" and tab that its first
// line holding any of them (outside quotes) holds most often; "," when none.
QChar guessSeparator(QStringView text);

} // namespace odova::exchange
