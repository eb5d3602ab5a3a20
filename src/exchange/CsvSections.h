// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvRecords.h"

#include <QString>
#include <vector>

namespace odova::exchange {

// One table of a file that holds several (Fuelio, Drivvo): it opens
// with a record whose first item starts with "##" and names it ("## Log",
// "##Refuelling"); the record after that is its header, the rest up to the
// next section its rows. Points into the records it was made from.
struct CsvSection {
    QString name; // without the "##" and blanks
    const CsvRecord* header = nullptr;
    std::vector<const CsvRecord*> rows;
};

std::vector<CsvSection> csvSections(const std::vector<CsvRecord>& records);

} // namespace odova::exchange
