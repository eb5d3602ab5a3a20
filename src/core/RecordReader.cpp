// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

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
    return RecordReader(decodeFileText(fileStart(path, -1)));
}

QByteArray RecordReader::fileStart(const QString& path, qsizetype count)
{
    // Opening a pipe would wait for a writer, and a device is no data file.
    // Its kind, looked at first, tells whether it exists too.
    const QFileInfo info(path);
    if (!info.isFile())
        throw info.exists() ? OdovaError::notAFile(path) : OdovaError(OdovaError::FileNotFound);

    QFile file(path);
    errno = 0;
    // A start is read as asked, not a buffer's worth.
    if (!file.open(count < 0 ? QIODevice::ReadOnly : QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw OdovaError(openFailure(errno));
    const QByteArray bytes = count < 0 ? file.readAll() : file.read(count);
    if (file.error() != QFileDevice::NoError)
        throw OdovaError(OdovaError::DeviceIO);
    return bytes;
}

bool RecordReader::atEnd() const
{
    if (m_afterComma)
        return false;
    const QChar* const text = m_text.constData();
    for (qsizetype pos = m_pos; pos < m_text.size(); ++pos) {
        if (!isBlank(text[pos]) && !isLineEnd(text[pos]))
            return false;
    }
    return true;
}

RecordItemView RecordReader::nextView(ItemKind kind)
{
    const QChar* const text = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    // Between records, blanks and blank lines are skipped; directly after a
    // comma only blanks are, so a line end there closes an empty item.
    while (pos < size && (isBlank(text[pos]) || (!m_afterComma && isLineEnd(text[pos]))))
        ++pos;
    if (pos == size && !m_afterComma)
        throw OdovaError(OdovaError::PastEndOfFile);

    const auto endOfItem = [&](qsizetype from) {
        while (from < size && text[from] != u',' && !isLineEnd(text[from]))
            ++from;
        return from;
    };
    RecordItemView item;
    if (pos < size && text[pos] == u'"') {
        // Items are short: a plain scan finds the quote sooner than a search
        // set up for long texts.
        qsizetype end = pos + 1;
        while (end < size && text[end] != u'"')
            ++end;
        item.text = QStringView(text + pos + 1, end - pos - 1);
        item.quoted = true;
        // Whatever follows the closing quote up to the item's end is ignored.
        pos = end < size ? endOfItem(end + 1) : size;
    } else {
        const qsizetype start = pos;
        pos = endOfItem(pos);
        qsizetype end = pos;
        while (end > start && isBlank(text[end - 1]))
            --end;
        item.text = QStringView(text + start, end - start);
    }

    if (item.text.size() > longestItem(kind))
        throw OdovaError(OdovaError::ItemTooLong);

    // Consume the comma or line end that closes the item.
    m_afterComma = false;
    if (pos < size) {
        if (text[pos] == u',') {
            m_afterComma = true;
            ++pos;
        } else {
            const bool crlf = text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n';
            pos += crlf ? 2 : 1;
        }
    }
    m_pos = pos;
    return item;
}

} // namespace odova
