#pragma once

#include <QString>

namespace odova {

// One item of a record: its text and whether it stood between double quotes.
struct RecordItem {
    QString text;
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
    RecordItem next() { return read(true); }
    QString nextText() { return next().text; }
    // Reads past the next item without making its text.
    void skip() { read(false); }

private:
    RecordItem read(bool keepText);

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};

} // namespace odova
