// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/AtomicSave.h"

#include <QString>

namespace odova {

// A double quote cannot be stored inside a text item: it becomes an
// apostrophe so that the items after it still read back in place.
inline QChar storableChar(QChar c)
{
    return c == u'"' ? QChar(u'\'') : c;
}

// Builds the records of a data file and saves them in one piece. Text items
// go between double quotes with no escaping, number items in plain decimal
// notation, records end with CR LF.
class RecordWriter {
public:
    RecordWriter() = default;
    // Only copies, which share the contents until one writes: a moved-from
    // writer would keep a size without contents.
    RecordWriter(const RecordWriter&) = default;
    RecordWriter& operator=(const RecordWriter&) = default;

    // A double quote is stored as an apostrophe (storableChar). Throws
    // OdovaError for a text longer than the readers take.
    void text(QStringView value);
    void number(double value);
    // An item never given a value: nothing between the commas.
    void empty();
    void endRecord();
    // Room for this many more characters, so that a writer that knows its
    // size ahead does not grow and copy its contents on the way.
    void reserve(qsizetype characters);

    QStringView contents() const { return QStringView(m_contents).first(m_size); }

    // The records saved in one piece (saveAtomically), encoded as data files
    // are. Throws OdovaError when the file cannot be written or synced, or
    // the data folder is open read-only. Returns the bytes written, for the
    // file's fingerprint as saved.
    QByteArray save(const QString& path) const;
    // The writing half of save() (stageAtomicSave).
    StagedSave prepareSave(const QString& path) const;

private:
    // Where the next `count` characters go: the contents keep spare room
    // beyond their size, so an item is copied in with no resize of its own.
    char16_t* append(qsizetype count)
    {
        if (m_size + count > m_contents.size())
            grow(m_size + count);
        // data() parts a copy's shared contents from this writer's.
        char16_t* out = reinterpret_cast<char16_t*>(m_contents.data()) + m_size;
        m_size += count;
        return out;
    }
    void grow(qsizetype size);
    void separate();

    QString m_contents; // its first m_size characters are the records
    qsizetype m_size = 0;
    bool m_recordStarted = false;
};

} // namespace odova
