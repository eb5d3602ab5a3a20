// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QString>

namespace odova {

// One item of a record: its text and whether it stood between double quotes.
struct RecordItem {
    QString text;
    bool quoted = false;
};

// An item as it lies in the reader's text, valid while the reader lives.
struct RecordItemView {
    QStringView text;
    bool quoted = false;
};

// Reads the items of a data file in sequence. Commas and line ends both end
// an item, so where the lines break does not matter, only the count of items.
// A quoted item runs to its closing quote (commas inside belong to it); an
// unquoted item runs to the next comma or line end, surrounding blanks
// dropped. Reading past the last item throws OdovaError 62.
class RecordReader {
public:
    explicit RecordReader(QString text);
    // Reads and decodes a whole file; throws OdovaError (53 when missing,
    // 75 when it cannot be read).
    static RecordReader fromFile(const QString& path);

    // True when no item is left.
    bool atEnd() const;
    RecordItem next()
    {
        const RecordItemView item = nextView();
        return {item.text.toString(), item.quoted};
    }
    QString nextText() { return next().text; }
    // The next item without a copy of its text.
    RecordItemView nextView();
    void skip() { nextView(); }

private:
    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};

} // namespace odova
