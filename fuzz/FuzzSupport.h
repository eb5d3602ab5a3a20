// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "core/MessageService.h"
#include "core/OdovaError.h"
#include "core/RecordReader.h"
#include "core/Regional.h"
#include "core/TextCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace odova::fuzz {

// Ends the run when a property does not hold; the fuzzer keeps the input.
inline void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

// The loaders read their files from the current directory: the whole run
// works in a temporary data directory (put TMPDIR on a RAM disk, saves
// sync). Error reports are counted instead of shown; dates and numbers are
// those of the en_US settings.
class FuzzDataDir {
public:
    static FuzzDataDir& instance()
    {
        static FuzzDataDir dir;
        return dir;
    }

    int takeReports()
    {
        const int reports = m_reports;
        m_reports = 0;
        return reports;
    }
    // The text of the last report.
    const QString& lastReport() const { return m_lastReport; }

private:
    FuzzDataDir()
    {
        require(m_dir.isValid() && QDir::setCurrent(m_dir.path()), "a temporary data directory");
        MessageService::setResponder([this](const QString& text, int style, const QString&) {
            ++m_reports;
            m_lastReport = text;
            return MessageService::defaultAnswer(style);
        });
    }

    QTemporaryDir m_dir;
    int m_reports = 0;
    QString m_lastReport;
};

inline void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the input is written to its file");
}

// The input as a data file; an empty input stands for no file at all (an
// empty file is still read from an input of blanks and line ends only,
// which holds no item either).
inline void placeFile(const QString& name, const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        writeFile(name, bytes);
    else if (QFile::exists(name))
        require(QFile::remove(name), "the file of an earlier input is removed");
}

inline QByteArray readFile(const QString& name)
{
    QFile file(name);
    require(file.open(QIODevice::ReadOnly), "a saved file can be read");
    return file.readAll();
}

// Whether a reader takes the item as one of the kind: a longer one is an
// error of its file.
inline bool fits(const RecordItem& item, ItemKind kind)
{
    return item.text.size() <= longestItem(kind);
}

// The first of the items from..to (as far as there are any) too long for
// the kind, or -1 when none is.
inline qsizetype firstTooLong(const QList<RecordItem>& items, qsizetype from, qsizetype to, ItemKind kind)
{
    for (qsizetype k = from; k < std::min(to, items.size()); ++k)
        if (!fits(items[k], kind))
            return k;
    return -1;
}

// Whether a vehicle data file's header reads: three items, two numbers and
// a date no longer than those kinds allow.
inline bool headerReads(const QList<RecordItem>& items)
{
    return items.size() >= 3 && fits(items[0], ItemKind::Number) && fits(items[1], ItemKind::Number) &&
           fits(items[2], ItemKind::Date);
}

// Every item of a file, as the record reader gives them, up to one too long
// for a text: whether there is one is told, when asked; any other input
// holds none.
inline QList<RecordItem> itemsOf(const QByteArray& bytes, bool* textTooLong = nullptr)
{
    RecordReader reader(decodeFileText(bytes));
    QList<RecordItem> items;
    try {
        while (!reader.atEnd())
            items << reader.next();
    } catch (const OdovaError& error) {
        require(error.number() == OdovaError::ItemTooLong && textTooLong, "no item is too long for a text");
        *textTooLong = true;
    }
    return items;
}

// A text as a save writes it back: double quotes become apostrophes.
inline QString asSaved(QString text)
{
    return text.replace(u'"', u'\'');
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// An input of up to 10 bytes that starts with "R" and a count byte stands
// for the rest repeated 16 times that count, so that data files beyond the
// 2000-row limit come up; any other input is the file itself. Only short
// inputs are repeated: long files cost the fuzzer dearly.
inline QByteArray dataFileBytes(const QByteArray& input)
{
    if (input.size() < 2 || input.size() > 10 || input[0] != 'R')
        return input;
    return input.mid(2).repeated(16 * static_cast<unsigned char>(input[1]));
}

} // namespace odova::fuzz
