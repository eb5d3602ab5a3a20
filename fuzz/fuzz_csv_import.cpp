// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFuzzChecks.h"
#include "exchange/ExchangeMemory.h"

// The input as a CSV with a header row, in the layout guessed from it, for
// one of the nine tables and one of three vehicles (by its length), read,
// converted and planned; every other input with its columns chosen by its
// bytes, as a user maps a header the import does not know, and in units
// it does not name.

using namespace odova;
using namespace odova::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzDataDir::instance();
    ImportSource source;
    source.fileName = QStringLiteral("fz.csv");
    source.bytes = bytesOf(data, size);
    const Settings settings = importVehicle(int(size / category::Count));
    require(detectSourceFormat(source.bytes) == SourceFormat::Csv || source.bytes.contains("##"),
            "only a section line makes a file another program's");
    source.layout = guessCsvLayout(source.bytes);
    require(QStringView(u",;\t").contains(source.layout.separator) &&
                (source.layout.decimalMark == u'.' || source.layout.decimalMark == u','),
            "the guessed layout is one the window offers");
    const int guessed = guessCsvCategory(source.bytes, source.fileName, settings);
    require(guessed >= 1 && guessed <= category::Count, "the guessed table is one of the nine");
    source.category = 1 + int(size % category::Count);
    if (size % 2 == 1) {
        const qsizetype columns = firstCsvRecords(source.bytes, source.layout, 1).value(0).size();
        const std::vector<ColumnChoice>& choices = columnChoices();
        for (qsizetype column = 0; column < columns; ++column)
            source.columns.push_back(choices[std::size_t(data[std::size_t(column) % size]) % choices.size()]);
        source.units = SourceUnits{DistanceUnit(size % 3), VolumeUnit(size % 4)};
    }
    checkImport(source, settings);
    return 0;
}
