// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

// The floor under the main program's memory: a bare Qt Widgets program
// showing one table view over a plain model holding the texts of the rows of
// the data file named on the command line (no rows without one), in a window
// of the main window's size, until it is stopped.
#include <QAbstractTableModel>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <vector>

namespace {

constexpr int kColumns = 9;

// The items of each line, their quotes dropped, as the table's rows.
std::vector<QStringList> readRows(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<QStringList> rows;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList row;
        for (const QStringView item : line.trimmed().split(u','))
            row << item.mid(1, item.size() - 2).toString();
        while (row.size() < kColumns)
            row << QString();
        rows.push_back(row);
    }
    return rows;
}

class PlainModel : public QAbstractTableModel {
public:
    explicit PlainModel(std::vector<QStringList> rows) : m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows[std::size_t(index.row())][index.column()];
    }

private:
    std::vector<QStringList> m_rows;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PlainModel model(readRows(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    QTableView view;
    view.setModel(&model);
    // The main window's design size, 9156 by 5568 twips, at 96 dots per inch.
    view.resize(610, 371);
    view.show();
    return app.exec();
}
