// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvSections.h"

namespace odova::exchange {

namespace {

bool isSectionStart(const CsvRecord& record)
{
    return record.fields.front().trimmed().startsWith(QLatin1String("##"));
}

} // namespace

std::vector<CsvSection> csvSections(const std::vector<CsvRecord>& records)
{
    std::vector<CsvSection> sections;
    for (const CsvRecord& record : records) {
        // Tested first, so a "##" record right after another opens a new section and leaves the
        // earlier one's header null.
        if (isSectionStart(record))
            sections.push_back({record.fields.front().trimmed().mid(2).trimmed(), nullptr, {}});
        else if (sections.empty())
            continue; // before the first section: no table of the file
        else if (!sections.back().header)
            sections.back().header = &record;
        else
            sections.back().rows.push_back(&record);
    }
    return sections;
}

} // namespace odova::exchange
