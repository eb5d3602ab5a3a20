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
    // A double quote is stored as an apostrophe (storableChar).
    void text(QStringView value);
    void number(double value);
    // An item never given a value: nothing between the commas.
    void empty();
    void endRecord();

    const QString& contents() const { return m_contents; }

    // The records saved in one piece (saveAtomically), encoded as data files
    // are. Throws OdovaError when the file cannot be written or synced.
    void save(const QString& path) const;
    // The writing half of save() (stageAtomicSave).
    StagedSave prepareSave(const QString& path) const;

private:
    void separate();

    QString m_contents;
    bool m_recordStarted = false;
};

} // namespace odova
