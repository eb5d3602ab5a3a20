// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFuzzChecks.h"

// The input as a CSV with a header row, in the layout guessed from it, for
// one of the nine tables and one of three vehicles (by its length), read,
// converted and planned.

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
    checkImport(source, settings);
    return 0;
}
