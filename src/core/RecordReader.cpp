#include "core/RecordReader.h"

#include "core/OdovaError.h"
#include "core/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace odova {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Number for a failed open, from the errno the open left behind.
OdovaError::Number openFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return OdovaError::FileNotFound;
    case EACCES:
    case EPERM:
        return OdovaError::PermissionDenied;
    default:
        return OdovaError::FileAccess;
    }
}

} // namespace

RecordReader::RecordReader(QString text) : m_text(std::move(text)) {}

RecordReader RecordReader::fromFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw OdovaError(OdovaError::FileNotFound);
    if (info.isDir())
        throw OdovaError(OdovaError::FileAccess);

    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw OdovaError(openFailure(errno));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw OdovaError(OdovaError::DeviceIO);
    return RecordReader(decodeFileText(bytes));
}

bool RecordReader::atEnd() const
{
    if (m_afterComma)
        return false;
    for (qsizetype pos = m_pos; pos < m_text.size(); ++pos) {
        if (!isBlank(m_text[pos]) && !isLineEnd(m_text[pos]))
            return false;
    }
    return true;
}

RecordItem RecordReader::next()
{
    const qsizetype size = m_text.size();
    // Between records, blanks and blank lines are skipped; directly after a
    // comma only blanks are, so a line end there closes an empty item.
    while (m_pos < size && (isBlank(m_text[m_pos]) || (!m_afterComma && isLineEnd(m_text[m_pos]))))
        ++m_pos;
    if (m_pos == size && !m_afterComma)
        throw OdovaError(OdovaError::PastEndOfFile);

    RecordItem item;
    if (m_pos < size && m_text[m_pos] == u'"') {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        const qsizetype end = close < 0 ? size : close;
        item.text = m_text.mid(m_pos + 1, end - m_pos - 1);
        item.quoted = true;
        m_pos = close < 0 ? size : close + 1;
        // Whatever follows the closing quote up to the item's end is ignored.
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        item.text = m_text.mid(start, end - start);
    }

    // Consume the comma or line end that closes the item.
    m_afterComma = false;
    if (m_pos < size) {
        if (m_text[m_pos] == u',') {
            m_afterComma = true;
            ++m_pos;
        } else {
            const bool crlf = m_text[m_pos] == u'\r' && m_pos + 1 < size && m_text[m_pos + 1] == u'\n';
            m_pos += crlf ? 2 : 1;
        }
    }
    return item;
}

} // namespace odova
