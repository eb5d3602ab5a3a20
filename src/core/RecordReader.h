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

// What a reader expects of an item, for the longest it takes: a text (a
// cell, a name, a setting), or a number or date that the program writes
// itself (column widths, the alert summary of a header).
enum class ItemKind { Text, Number, Date };

// The longest item of a kind, well beyond any the program writes: a longer
// one is damage, an error of its file, so that a damaged file never carries
// a huge item on into the settings or another file.
constexpr qsizetype longestItem(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Number:
        return 32; // a plain number is at most 22 characters
    case ItemKind::Date:
        return 40; // "September 30, 2024" is 18
    case ItemKind::Text:
        break;
    }
    return 65536; // the grid's editor takes 32767
}

// Reads the items of a data file in sequence. Commas and line ends both end
// an item, so where the lines break does not matter, only the count of items.
// A quoted item runs to its closing quote (commas inside belong to it); an
// unquoted item runs to the next comma or line end, surrounding blanks
// dropped. Reading past the last item throws OdovaError 62, an item longer
// than its kind allows OdovaError 59.
class RecordReader {
public:
    explicit RecordReader(QString text);
    // Reads and decodes a whole file; throws OdovaError (53 when missing,
    // 54 when not a file, 75 when it cannot be read).
    static RecordReader fromFile(const QString& path);
    // The first `count` bytes of a file, all of it when shorter, with the
    // checks and errors of fromFile.
    static QByteArray fileStart(const QString& path, qsizetype count);

    // True when no item is left.
    bool atEnd() const;
    RecordItem next(ItemKind kind = ItemKind::Text)
    {
        const RecordItemView item = nextView(kind);
        return {item.text.toString(), item.quoted};
    }
    QString nextText(ItemKind kind = ItemKind::Text) { return next(kind).text; }
    // The next item without a copy of its text.
    RecordItemView nextView(ItemKind kind = ItemKind::Text);
    void skip(ItemKind kind = ItemKind::Text) { nextView(kind); }

private:
    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};

} // namespace odova
