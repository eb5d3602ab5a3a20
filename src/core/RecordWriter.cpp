#include "core/RecordWriter.h"

#include "core/Numbers.h"
#include "core/TextCodec.h"

namespace odova {

void RecordWriter::separate()
{
    if (m_recordStarted)
        m_contents += u',';
    m_recordStarted = true;
}

void RecordWriter::text(QStringView value)
{
    // The separator, the quotes and the text go in at once (the contents
    // grow geometrically). Items are not escaped: a double quote would end
    // the item early and shift every item after it, so it is stored as an
    // apostrophe instead.
    const qsizetype start = m_contents.size();
    const bool separated = m_recordStarted;
    m_recordStarted = true;
    m_contents.resize(start + (separated ? 1 : 0) + value.size() + 2);
    QChar* out = m_contents.data() + start;
    if (separated)
        *out++ = u',';
    *out++ = u'"';
    for (const QChar c : value)
        *out++ = storableChar(c);
    *out = u'"';
}

void RecordWriter::number(double value)
{
    separate();
    m_contents += plainNumber(value);
}

void RecordWriter::empty()
{
    separate();
}

void RecordWriter::endRecord()
{
    m_contents += QLatin1String("\r\n");
    m_recordStarted = false;
}

void RecordWriter::save(const QString& path) const
{
    saveAtomically(path, encodeFileText(m_contents));
}

StagedSave RecordWriter::prepareSave(const QString& path) const
{
    return stageAtomicSave(path, encodeFileText(m_contents));
}

} // namespace odova
