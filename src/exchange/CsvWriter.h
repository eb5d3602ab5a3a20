// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace odova::exchange {

// Builds CSV text as spreadsheets and other programs read it: items between
// separators, an item holding the separator, a double quote, CR or LF put
// between double quotes with its double quotes doubled, records ending with
// CR LF.
class CsvWriter {
public:
    explicit CsvWriter(QChar separator = u',') : m_separator(separator) {}

    void item(QStringView text);
    void endRecord();

    const QString& text() const { return m_text; }

private:
    bool needsQuotes(QStringView text) const;

    QChar m_separator;
    QString m_text;
    bool m_recordStarted = false;
};

} // namespace odova::exchange
