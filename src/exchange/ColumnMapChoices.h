// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/CsvFields.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QComboBox;
class QTableView;
class QWidget;

namespace odova {
class UnboundGridModel;
}

namespace odova::exchange {

// The columns of a CSV whose header the import does not know, each with
// what it is read as (ColumnMapGrid: the column's name, its first row's
// item, the choice), which the user sets one column at a time
// (ColumnChoiceBox: date, reading, quantity, price, cost, description,
// vendor, notes or ignore). Its widgets go into the window that holds it.
class ColumnMapChoices : public QObject {
    Q_OBJECT
public:
    explicit ColumnMapChoices(QObject* parent);

    QWidget* widget() const { return m_widget; }
    // A file's columns, or none (names empty) when it has no choices.
    void showColumns(const QStringList& names, const QStringList& firstRow,
                     const std::vector<ColumnChoice>& choices);
    const std::vector<ColumnChoice>& choices() const { return m_choices; }

signals:
    void changed();

private:
    int selectedColumn() const;
    void showSelected();
    void choiceMade();
    QString cell(int row, int column) const;

    QWidget* m_widget = nullptr;
    QStringList m_names;
    QStringList m_firstRow;
    std::vector<ColumnChoice> m_choices;
    UnboundGridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QComboBox* m_choiceBox = nullptr;
};

} // namespace odova::exchange
