#pragma once

#include <QString>

namespace odova {

// Builds the records of a data file and saves them in one piece. Text items
// go between double quotes with no escaping, number items in plain decimal
// notation, records end with CR LF.
class RecordWriter {
public:
    // A double quote cannot be stored inside a text item: it becomes an
    // apostrophe so that the items after it still read back in place.
    void text(QStringView value);
    void number(double value);
    // An item never given a value: nothing between the commas.
    void empty();
    void endRecord();

    const QString& contents() const { return m_contents; }

    // Writes the records to a temporary file, flushes it to disk and renames
    // it over the target, so a failed save leaves the previous file whole;
    // then syncs the directory, so the rename is on disk too. Throws
    // OdovaError when the file cannot be written or synced.
    void save(const QString& path) const;

private:
    void separate();

    QString m_contents;
    bool m_recordStarted = false;
};

} // namespace odova
