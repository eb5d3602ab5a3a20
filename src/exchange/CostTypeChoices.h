// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include "exchange/ImportPlan.h"

#include <QObject>
#include <vector>

class QComboBox;
class QTableView;
class QWidget;

namespace odova {
class Settings;
class UnboundGridModel;
} // namespace odova

namespace odova::exchange {

// The types of cost the files name, each with the table its rows go to,
// which the user may change before importing (CostTypeGrid,
// CostTypeTableBox): any table of the costs, Maint. to Misc. Its widgets
// go into the window that holds it.
class CostTypeChoices : public QObject {
    Q_OBJECT
public:
    CostTypeChoices(const Settings& settings, QObject* parent);

    QWidget* widget() const { return m_widget; }

    // The tables the user chose, by type.
    const CostTypeTables& chosen() const { return m_chosen; }
    void showTypes(const std::vector<CostType>& types);

signals:
    void changed();

private:
    int selectedType() const;
    void showSelected();
    void tableChosen();
    QString cell(int row, int column) const;

    const Settings& m_settings;
    QWidget* m_widget = nullptr;
    std::vector<CostType> m_types;
    CostTypeTables m_chosen;
    UnboundGridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QComboBox* m_tableBox = nullptr;
};

} // namespace odova::exchange
