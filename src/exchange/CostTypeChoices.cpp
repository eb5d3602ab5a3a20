// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/CostTypeChoices.h"

#include "core/Categories.h"
#include "core/ui/UnboundGridModel.h"
#include "exchange/ImportWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace odova::exchange {

namespace {

// Lists the types of cost in a read-only grid and lets a combo box pick the table for the selected
// one. showTypes fills the grid and showSelected brings the box in line with the selected row.
// tableChosen records the pick in m_chosen and emits changed but leaves m_types alone, so the grid
// shows the new table only once showTypes is given types that carry it.
enum Column { TypeName = 1, Rows, Table };

// The tables a cost may go to.
constexpr int kFirstTable = category::Maintenance;
constexpr int kLastTable = category::LastExpense;

} // namespace

// The settings are kept by reference and read for each cell of the Table column, so they must
// outlive this object.
CostTypeChoices::CostTypeChoices(const Settings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_widget(new QWidget)
{
    UnboundGridModel::Source source;
    source.cellText = [this](int row, int column) { return cell(row, column); };
    source.editable = [](int, int) { return false; };
    m_model = new UnboundGridModel(std::move(source), this);
    m_grid = importGrid(m_model, QStringLiteral("CostTypeGrid"),
                        {QStringLiteral("Type of Cost"), QStringLiteral("Rows"), QStringLiteral("Table")});
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CostTypeChoices::showSelected);

    QStringList tables;
    // Entry 0 of the box is kFirstTable and the rest follow without a gap: showSelected subtracts
    // kFirstTable to get an index, and tableChosen adds it back.
    for (int category = kFirstTable; category <= kLastTable; ++category)
        tables << categoryTitle(settings, category);
    m_tableBox = choiceBox(QStringLiteral("CostTypeTableBox"), tables);
    connect(m_tableBox, &QComboBox::activated, this, &CostTypeChoices::tableChosen);

    auto* choice = new QHBoxLayout;
    choice->addWidget(buddyLabel(QStringLiteral("Goes to ta&ble:"), m_tableBox));
    choice->addWidget(m_tableBox);
    choice->addStretch();
    auto* layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buddyLabel(QStringLiteral("T&ypes of cost:"), m_grid));
    layout->addWidget(m_grid, 1);
    layout->addLayout(choice);
    showSelected();
}

void CostTypeChoices::showTypes(const std::vector<CostType>& types)
{
    // Taken now because a change in the number of types resets the model and loses the selection.
    // It is a row number, not a type, that is restored.
    const int selected = selectedType();
    m_types = types;
    m_model->setShape(int(m_types.size()), Table);
    m_model->refresh();
    if (selected >= 0 && selected < int(m_types.size()))
        m_grid->selectRow(selected);
    // The same row may now hold a type with another table, which no selection signal would tell.
    showSelected();
}

int CostTypeChoices::selectedType() const
{
    return selectedRow(m_grid);
}

void CostTypeChoices::showSelected()
{
    const int selected = selectedType();
    const bool shown = selected >= 0 && selected < int(m_types.size());
    m_tableBox->setEnabled(shown);
    if (shown)
        m_tableBox->setCurrentIndex(m_types[std::size_t(selected)].table - kFirstTable);
}

void CostTypeChoices::tableChosen()
{
    const int selected = selectedType();
    if (selected < 0 || selected >= int(m_types.size()))
        return;
    // Stored by key and not by row, so the choice stays when showTypes replaces the list.
    m_chosen.insert(m_types[std::size_t(selected)].key, m_tableBox->currentIndex() + kFirstTable);
    emit changed();
}

QString CostTypeChoices::cell(int row, int column) const
{
    // The row must be from 1 to the number of types, as it is not checked here; showTypes gives
    // the model just that many rows.
    const CostType& type = m_types[std::size_t(row - 1)];
    switch (column) {
    case TypeName:
        return type.name;
    case Rows:
        return QString::number(type.rows);
    case Table:
        return categoryTitle(m_settings, type.table);
    }
    return QString();
}

} // namespace odova::exchange
