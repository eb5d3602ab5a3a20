// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "ItemSplit.h"

#include <QFile>
#include <algorithm>

namespace odova::bench {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The item written over the string in its place, as CellValue::setText does.
void storeInPlace(QString& kept, QStringView item)
{
    if (item.isEmpty() || kept.capacity() < item.size()) {
        kept = item.toString();
        return;
    }
    kept.resize(item.size());
    std::copy(item.begin(), item.end(), kept.data());
}

// The items of well-formed records: a quoted item up to its closing quote,
// any other up to the next comma or line end.
template <typename Store> void splitItems(const QString& text, QStringList& items, Store store)
{
    qsizetype count = 0;
    const auto keep = [&](QStringView item) {
        if (count < items.size())
            store(items[count], item);
        else
            items.append(item.toString());
        ++count;
    };
    const QStringView all(text);
    const qsizetype size = all.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        if (all[pos] == u'"') {
            end = all.indexOf(u'"', pos + 1);
            keep(all.sliced(pos + 1, end - pos - 1));
            ++end;
        } else {
            while (end < size && all[end] != u',' && !isLineEnd(all[end]))
                ++end;
            keep(all.sliced(pos, end - pos));
        }
        if (end < size && all[end] == u',') {
            pos = end + 1;
            continue;
        }
        while (end < size && isLineEnd(all[end]))
            ++end;
        pos = end;
    }
    items.resize(count);
}

QString fileText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void readSplitInPlace(const QString& fileName, QStringList& items)
{
    splitItems(fileText(fileName), items, storeInPlace);
}

void readSplitAllocating(const QString& fileName, QStringList& items)
{
    splitItems(fileText(fileName), items, [](QString& kept, QStringView item) { kept = item.toString(); });
}

} // namespace odova::bench
