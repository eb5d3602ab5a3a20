// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ImportFuzzChecks.h"

// The input as a Fuelio backup, read, converted and planned for one of three
// vehicles (by its length).

using namespace odova;
using namespace odova::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ImportSource source;
    source.fileName = QStringLiteral("fz-fuelio.csv");
    source.format = SourceFormat::Fuelio;
    source.bytes = bytesOf(data, size);
    checkImport(source, importVehicle(int(size)));
    return 0;
}
