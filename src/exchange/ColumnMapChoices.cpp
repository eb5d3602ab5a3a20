// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#include "exchange/ColumnMapChoices.h"

#include "core/ui/UnboundGridModel.h"
#include "exchange/ExchangeMemory.h"
#include "exchange/ImportWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace odova::exchange {

namespace {

// Shows the columns in a read-only grid and lets a combo box set how the selected one is read.
// Names, first items and choices are parallel lists counted from 0, which the grid model reads
// through cell() with rows counted from 1. Selecting a row runs showSelected, which sets the box;
// picking in the box runs choiceMade, which stores the choice, redraws the row and emits changed.
// showColumns replaces all three lists.
enum Column { Name = 1, FirstRow, ReadAs };

// The index in columnChoices() is also the index in the combo box. A choice missing from the list
// gives the list's size, one past the last entry.
int choiceIndex(const ColumnChoice& choice)
{
    const std::vector<ColumnChoice>& all = columnChoices();
    return int(std::find(all.begin(), all.end(), choice) - all.begin());
}

} // namespace

ColumnMapChoices::ColumnMapChoices(QObject* parent) : QObject(parent), m_widget(new QWidget)
{
    UnboundGridModel::Source source;
    source.cellText = [this](int row, int column) { return cell(row, column); };
    source.editable = [](int, int) { return false; };
    m_model = new UnboundGridModel(std::move(source), this);
    m_grid = importGrid(m_model, QStringLiteral("ColumnMapGrid"),
                        {QStringLiteral("Column"), QStringLiteral("First Row"), QStringLiteral("Read As")});
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ColumnMapChoices::showSelected);

    // The box must list the choices in the order of columnChoices(), since choiceIndex and
    // choiceMade use one index for both.
    QStringList names;
    for (const ColumnChoice& choice : columnChoices())
        names << columnChoiceName(choice);
    m_choiceBox = choiceBox(QStringLiteral("ColumnChoiceBox"), names);
    // activated comes only from the user, so setCurrentIndex in showSelected does not run
    // choiceMade.
    connect(m_choiceBox, &QComboBox::activated, this, &ColumnMapChoices::choiceMade);

    auto* choice = new QHBoxLayout;
    choice->addWidget(buddyLabel(QStringLiteral("R&ead the column as:"), m_choiceBox));
    choice->addWidget(m_choiceBox);
    choice->addStretch();
    auto* layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buddyLabel(QStringLiteral("C&olumns of a header not known:"), m_grid));
    layout->addWidget(m_grid, 1);
    layout->addLayout(choice);
    showSelected();
}

void ColumnMapChoices::showColumns(const QStringList& names, const QStringList& firstRow,
                                   const std::vector<ColumnChoice>& choices)
{
    // Read before setShape, whose reset clears the selection.
    const int selected = selectedColumn();
    m_names = names;
    m_firstRow = firstRow;
    m_choices = choices;
    m_model->setShape(int(m_names.size()), ReadAs);
    // setShape does nothing when the size is the same, so the new texts need a refresh of their
    // own.
    m_model->refresh();
    m_widget->setEnabled(!m_names.isEmpty());
    if (selected >= 0 && selected < m_names.size())
        m_grid->selectRow(selected);
    // Selecting a row that is already selected sends no signal, yet its choice may be new.
    showSelected();
}

int ColumnMapChoices::selectedColumn() const
{
    return selectedRow(m_grid);
}

void ColumnMapChoices::showSelected()
{
    const int selected = selectedColumn();
    const bool shown = selected >= 0 && selected < int(m_choices.size());
    m_choiceBox->setEnabled(shown);
    if (shown)
        m_choiceBox->setCurrentIndex(choiceIndex(m_choices[std::size_t(selected)]));
}

void ColumnMapChoices::choiceMade()
{
    const int selected = selectedColumn();
    if (selected < 0 || selected >= int(m_choices.size()))
        return;
    m_choices[std::size_t(selected)] = columnChoices()[std::size_t(m_choiceBox->currentIndex())];
    m_model->refreshRow(selected + 1);
    emit changed();
}

QString ColumnMapChoices::cell(int row, int column) const
{
    switch (column) {
    case Name:
        return m_names.value(row - 1);
    case FirstRow:
        return m_firstRow.value(row - 1);
    case ReadAs:
        // There may be fewer choices than names; a row without one reads empty.
        return std::size_t(row - 1) < m_choices.size() ? columnChoiceName(m_choices[std::size_t(row - 1)])
                                                       : QString();
    }
    return QString();
}

} // namespace odova::exchange
