// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CsvWriter.h"

#include <algorithm>

namespace odova::exchange {

// Builds CSV text in one growing string: item puts a separator before each item but a record's
// first and quotes only text that needs it, and endRecord ends the line and makes the next item a
// first one.
bool CsvWriter::needsQuotes(QStringView text) const
{
    return std::any_of(text.begin(), text.end(),
                       [this](QChar c) { return c == m_separator || c == u'"' || c == u'\r' || c == u'\n'; });
}

void CsvWriter::item(QStringView text)
{
    if (m_recordStarted)
        m_text += m_separator;
    // Set for empty text too, so an empty first item still gets its separator.
    m_recordStarted = true;
    if (!needsQuotes(text)) {
        m_text += text;
        return;
    }
    m_text += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            m_text += u'"';
        m_text += c;
    }
    m_text += u'"';
}

void CsvWriter::endRecord()
{
    m_text += QLatin1String("\r\n");
    m_recordStarted = false;
}

} // namespace odova::exchange
