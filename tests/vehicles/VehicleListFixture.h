#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace odova::test {

// The bytes of a vehicle list file: the width record, the rows given (text
// items quoted, empty ones left out) and empty rows up to row 200.
inline QByteArray vehicleListFile(const QList<QStringList>& rows,
                                  const QByteArray& widths = "\"20\",\"10\",\"10\",\"7\",\"10\"",
                                  int rowCount = 200)
{
    QByteArray bytes = widths + "\r\n";
    for (int row = 0; row < rowCount; ++row) {
        QByteArrayList items;
        for (int column = 0; column < 5; ++column) {
            const QString text = row < rows.size() ? rows[row].value(column) : QString();
            items << (text.isEmpty() ? QByteArray() : '"' + text.toUtf8() + '"');
        }
        bytes += items.join(',') + "\r\n";
    }
    return bytes;
}

} // namespace odova::test
