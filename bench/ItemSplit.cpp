// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ItemSplit.h"

#include <QFile>

namespace odova::bench {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Stores the next item, over the one a previous split left in its place, as
// a load writes over the previous table.
void store(QStringList& items, qsizetype& count, QString item)
{
    if (count < items.size())
        items[count] = std::move(item);
    else
        items.append(std::move(item));
    ++count;
}

// The items of well-formed records: a quoted item up to its closing quote,
// any other up to the next comma or line end.
void splitItems(const QString& text, QStringList& items)
{
    qsizetype count = 0;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        if (text[pos] == u'"') {
            end = text.indexOf(u'"', pos + 1);
            store(items, count, text.mid(pos + 1, end - pos - 1));
            ++end;
        } else {
            while (end < size && text[end] != u',' && !isLineEnd(text[end]))
                ++end;
            store(items, count, text.mid(pos, end - pos));
        }
        if (end < size && text[end] == u',') {
            pos = end + 1;
            continue;
        }
        while (end < size && isLineEnd(text[end]))
            ++end;
        pos = end;
    }
    items.resize(count);
}

} // namespace

void readAndSplit(const QString& fileName, QStringList& items)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly))
        splitItems(QString::fromUtf8(file.readAll()), items);
    else
        items.clear();
}

} // namespace odova::bench
