// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/TextCodec.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Decodes the input as a data file and reads all of its items. Beyond
// crashes, it stops on a reader that makes no progress, on a read past the
// end that does not throw, and on text that changes through encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = odova::decodeFileText(bytes);
    if (odova::decodeFileText(odova::encodeFileText(text)) != text)
        std::abort();

    odova::RecordReader reader(text);
    qsizetype items = 0;
    while (!reader.atEnd()) {
        // Every item but a last empty one after a trailing comma consumes
        // at least one character.
        if (++items > text.size() + 1)
            std::abort();
        reader.next();
    }
    try {
        reader.next();
    } catch (const odova::OdovaError& error) {
        if (error.number() == odova::OdovaError::PastEndOfFile)
            return 0;
    }
    std::abort();
}
